// The help window: a page browser beside the contents, the index and the word
// search of the help file, all read through Qt Help.
#include "platform/help/qt_help_system.h"

#include <optional>
#include <string>

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeView>
#include <utility>
#include <QVBoxLayout>

#include "platform/help/help_folder.h"
#include "platform/qt/qt_text.h"
#include "resources/texts.h"

namespace tv::help {

namespace {

using qt::qs;

bool english(const std::string& language) { return language == "ENGLISH"; }

// The help file's filters, one per language (the custom filters of
// quenlo.qhp): each passes its language's contents, index and pages.
QString filterFor(const std::string& language) { return english(language) ? "English" : QString::fromUtf8("Español"); }

// Makes `filter` the engine's current one; the contents, the index and the
// word search follow it. Qt Help's newer filters take whole help files, and
// ours holds both languages in one, told apart by the attributes of its
// sections: only this older call filters by those.
void useFilter(QHelpEngine& engine, const QString& filter) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    engine.setCurrentFilter(filter);
    QT_WARNING_POP
}

// Pages come out of the help file, not off the disk.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngineCore& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
        setOpenLinks(true);
        setOpenExternalLinks(false);
    }

    QVariant loadResource(int type, const QUrl& url) override {
        if (url.scheme() == "qthelp") return engine_.fileData(url);
        return QTextBrowser::loadResource(type, url);
    }

private:
    QHelpEngineCore& engine_;
};

// When the modal window that holds the help window is hidden, the help window
// goes back to being a window of its own, so it does not vanish with it.
class ModalWatch : public QObject {
public:
    std::function<void()> onHidden;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && onHidden) onHidden();
        return false;
    }
};

}  // namespace

struct QtHelpSystem::Impl {
    // Nothing of the help engine is built until help is first shown.
    explicit Impl(WindowFinder finder) : windowFor(std::move(finder)) {}
    ~Impl() {
        dropWindow();
        engine.reset();
        folder.reset();
    }

    WindowFinder windowFor;
    // The collection and word index of the help file, made at the first help
    // shown; one collection at a time.
    std::unique_ptr<HelpFolder> folder;
    int generation = 0;
    std::unique_ptr<QHelpEngine> engine;
    QString file;
    QDateTime fileModified;
    QString filter;        // the engine's current filter
    QString searchFilter;  // the filter of the search running

    QPointer<QWidget> window;
    QPointer<HelpBrowser> popup;
    QSplitter* splitter = nullptr;
    HelpBrowser* browser = nullptr;
    QTabWidget* tabs = nullptr;
    QTreeView* contents = nullptr;
    QLineEdit* indexEdit = nullptr;
    QListView* index = nullptr;
    QLabel* searchLabel = nullptr;
    QLineEdit* searchEdit = nullptr;
    QPushButton* searchButton = nullptr;
    QPointer<QListWidget> results;
    bool indexing = false;
    bool searching = false;
    QString pendingSearch;
    ModalWatch watch;
    QPointer<QWidget> watched;

    // Until the program places it, the help window takes three quarters of
    // the screen's width and most of its height, centred.
    HelpWinInfo place{26, 128, 64, 768, 896, 0, std::string(2, '\0')};
    std::string language = "ENGLISH";

    void dropWindow() {
        if (watched) watched->removeEventFilter(&watch);
        delete popup.data();
        delete window.data();
        window = nullptr;
        results = nullptr;
    }

    HelpResult load(const QString& path) {
        const QFileInfo info(path);
        if (!info.exists()) return HelpResult::Missing;
        if (!info.isFile()) return HelpResult::Unreadable;
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) return HelpResult::Unreadable;
        probe.close();
        if (engine && path == file && info.lastModified() == fileModified) return HelpResult::Done;

        dropWindow();
        engine.reset();
        file.clear();
        filter.clear();
        if (QHelpEngineCore::namespaceName(path).isEmpty()) return HelpResult::Unreadable;
        if (!folder) folder = HelpFolder::make(temporaryFolder());
        if (!folder) return HelpResult::Unreadable;
        // A fresh collection for each help file: it only lists that file. The
        // last one and its word index go first.
        folder->clear();
        const std::string name = "help-" + std::to_string(++generation) + ".qhc";
        auto fresh = std::make_unique<QHelpEngine>(qs((folder->path() / name).string()));
        // Filtered by the attributes of the file's sections (a language each).
        fresh->setUsesFilterEngine(false);
        // The word search reads the current filter out of the collection.
        fresh->setAutoSaveFilter(true);
        fresh->setReadOnly(false);  // the collection lives in our own temporary folder
        if (!fresh->setupData() || !fresh->registerDocumentation(path) || !fresh->setupData())
            return HelpResult::Unreadable;
        engine = std::move(fresh);
        file = path;
        fileModified = info.lastModified();
        // The word index is built on a worker thread once the engine is set
        // up; a search runs only once it is built and no other search runs
        // (a search in the middle of either finds nothing or worse).
        QHelpSearchEngine* search = engine->searchEngine();
        QObject::connect(search, &QHelpSearchEngine::indexingFinished, search, [this] {
            indexing = false;
            runPendingSearch();
        });
        QObject::connect(search, &QHelpSearchEngine::searchingStarted, search, [this] { searching = true; });
        QObject::connect(search, &QHelpSearchEngine::searchingFinished, search, [this](int count) {
            searching = false;
            // A search begun before the language changed found the pages of
            // the other one.
            if (results && searchFilter == filter) showResults(count);
            runPendingSearch();
        });
        QObject::connect(search, &QHelpSearchEngine::indexingStarted, search, [this] { indexing = true; });
        // Under section filters the search engine does not build its index
        // by itself once the engine is set up.
        indexing = true;
        searching = false;
        pendingSearch.clear();
        search->reindexDocumentation();
        return HelpResult::Done;
    }

    QString prefix() const { return english(language) ? "en" : "es"; }

    QUrl pageFor(std::int32_t context) const {
        const QList<QHelpLink> links =
            engine->documentsForIdentifier(QString("%1-%2").arg(prefix()).arg(context), filter);
        return links.isEmpty() ? QUrl() : links.first().url;
    }

    // The interface language's filter, at every opening: the language may
    // have changed since the last one.
    void applyLanguage() {
        const QString wanted = filterFor(language);
        if (wanted == filter) return;
        filter = wanted;
        useFilter(*engine, filter);
        if (results) results->clear();
    }

    void build(QWidget* parent) {
        window = new QWidget(parent, Qt::Window);
        window->setObjectName("helpWindow");
        auto* split = new QSplitter(window);
        auto* layout = new QHBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(split);

        tabs = new QTabWidget(split);
        browser = new HelpBrowser(*engine, split);
        browser->setObjectName("helpBrowser");
        split->setStretchFactor(0, 1);
        split->setStretchFactor(1, 3);
        splitter = split;

        contents = new QTreeView;
        contents->setObjectName("helpContents");
        contents->header()->hide();
        contents->setModel(engine->contentModel());
        QObject::connect(contents, &QTreeView::activated, window, [this](const QModelIndex& i) { openContentsItem(i); });
        QObject::connect(contents, &QTreeView::clicked, window, [this](const QModelIndex& i) { openContentsItem(i); });
        QObject::connect(engine->contentModel(), &QHelpContentModel::contentsCreated, window, [this] { rootContents(); });
        tabs->addTab(contents, {});

        auto* indexPage = new QWidget;
        auto* indexLayout = new QVBoxLayout(indexPage);
        indexEdit = new QLineEdit(indexPage);
        indexEdit->setObjectName("helpIndexKey");
        index = new QListView(indexPage);
        index->setObjectName("helpIndex");
        index->setModel(engine->indexModel());
        index->setEditTriggers(QAbstractItemView::NoEditTriggers);
        indexLayout->addWidget(indexEdit);
        indexLayout->addWidget(index);
        QObject::connect(indexEdit, &QLineEdit::textChanged, window, [this](const QString& key) { filterIndex(key); });
        QObject::connect(indexEdit, &QLineEdit::returnPressed, window, [this] { openIndexItem(index->currentIndex()); });
        QObject::connect(index, &QListView::activated, window, [this](const QModelIndex& i) { openIndexItem(i); });
        QObject::connect(engine->indexModel(), &QHelpIndexModel::indexCreated, window,
                         [this] { filterIndex(indexEdit->text()); });
        tabs->addTab(indexPage, {});

        auto* searchPage = new QWidget;
        auto* searchLayout = new QVBoxLayout(searchPage);
        searchLabel = new QLabel(searchPage);
        auto* row = new QHBoxLayout;
        searchEdit = new QLineEdit(searchPage);
        searchEdit->setObjectName("helpSearchWords");
        searchButton = new QPushButton(searchPage);
        row->addWidget(searchEdit);
        row->addWidget(searchButton);
        results = new QListWidget(searchPage);
        results->setObjectName("helpSearchResults");
        searchLayout->addWidget(searchLabel);
        searchLayout->addLayout(row);
        searchLayout->addWidget(results);
        QObject::connect(searchButton, &QPushButton::clicked, window, [this] { runSearch(); });
        QObject::connect(searchEdit, &QLineEdit::returnPressed, window, [this] { runSearch(); });
        QObject::connect(results, &QListWidget::itemActivated, window,
                         [this](QListWidgetItem* item) { browser->setSource(item->data(Qt::UserRole).toUrl()); });
        tabs->addTab(searchPage, {});

        QObject::connect(browser, &QTextBrowser::sourceChanged, window, [this] { retitle(); });
        applyPlace();
    }

    // The help window above the window that asked: a modal window blocks
    // every window that is not its own.
    void ensureWindow(const HelpRequest& request) {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* owner = request.owner && windowFor ? windowFor(*request.owner) : nullptr;
        QWidget* parent = modal ? modal : owner;
        if (!window) build(parent);
        if (window->parentWidget() != parent) {
            window->setParent(parent, Qt::Window);
            applyPlace();
        }
        if (watched != modal) {
            if (watched) watched->removeEventFilter(&watch);
            watched = modal;
            if (modal) {
                modal->installEventFilter(&watch);
                watch.onHidden = [this, owner = QPointer<QWidget>(owner)] {
                    if (!window || window->parentWidget() != watched) return;
                    const bool shown = window->isVisible();
                    watched->removeEventFilter(&watch);
                    watched = nullptr;
                    window->setParent(owner.data(), Qt::Window);
                    applyPlace();
                    if (shown) window->show();
                };
            }
        }
        language = request.language;
        applyLanguage();
        tabs->setTabText(0, qs(res::pick(res::help::Contents, language)));
        tabs->setTabText(1, qs(res::pick(res::help::Index, language)));
        tabs->setTabText(2, qs(res::pick(res::help::Search, language)));
        searchLabel->setText(qs(res::pick(res::help::LookFor, language)));
        searchButton->setText(qs(res::pick(res::help::SearchButton, language)));
        rootContents();
    }

    void retitle() {
        QString title = qs(res::pick(res::help::Title, language));
        if (!browser->documentTitle().isEmpty()) title += " - " + browser->documentTitle();
        window->setWindowTitle(title);
    }

    void present() {
        retitle();
        window->show();
        window->raise();
        window->activateWindow();
    }

    // The contents show the book of the interface language, the one the
    // filter passes.
    void rootContents() {
        if (!contents) return;
        QHelpContentModel* model = engine->contentModel();
        if (model->rowCount() > 0) {
            const QModelIndex book = model->index(0, 0);
            contents->setRootIndex(book);
            contents->expand(book);
        }
    }

    void openContentsItem(const QModelIndex& i) {
        if (QHelpContentItem* item = engine->contentModel()->contentItemAt(i)) browser->setSource(item->url());
    }

    void filterIndex(const QString& key) {
        const QModelIndex best = engine->indexModel()->filter(key);
        if (best.isValid()) index->setCurrentIndex(best);
    }

    void openIndexItem(const QModelIndex& i) {
        if (!i.isValid()) return;
        const QList<QHelpLink> links = engine->documentsForKeyword(i.data().toString(), filter);
        if (!links.isEmpty()) browser->setSource(links.first().url);
    }

    void runSearch() {
        if (searchEdit->text().trimmed().isEmpty()) return;
        pendingSearch = searchEdit->text();
        runPendingSearch();
    }

    void runPendingSearch() {
        if (indexing || searching || pendingSearch.isEmpty()) return;
        searching = true;
        searchFilter = filter;
        engine->searchEngine()->search(std::exchange(pendingSearch, QString()));
    }

    void showResults(int count) {
        results->clear();
        for (const QHelpSearchResult& r : engine->searchEngine()->searchResults(0, count)) {
            auto* item = new QListWidgetItem(r.title(), results);
            item->setData(Qt::UserRole, r.url());
        }
    }

    // Place and size in 1024ths of the screen.
    void applyPlace() {
        if (!window) return;
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect s = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        const int w = std::max(200, s.width() * place.dx / 1024);
        const int h = std::max(150, s.height() * place.dy / 1024);
        window->setGeometry(s.x() + s.width() * place.x / 1024, s.y() + s.height() * place.y / 1024, w, h);
        // Two fifths for the contents, index and search; the rest for the page.
        splitter->setSizes({w * 2 / 5, w - w * 2 / 5});
    }

    HelpResult showContext(std::int32_t context) {
        const QUrl page = pageFor(context);
        if (page.isEmpty()) return HelpResult::NoTopic;
        browser->setSource(page);
        present();
        return HelpResult::Done;
    }

    // A topic as a pop-up at the pointer, gone at the next click anywhere.
    HelpResult showPopup(std::int32_t context) {
        const QUrl page = pageFor(context);
        if (page.isEmpty()) return HelpResult::NoTopic;
        delete popup.data();
        popup = new HelpBrowser(*engine, window->parentWidget());
        popup->setWindowFlags(Qt::Popup);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->setObjectName("helpPopup");
        popup->setSource(page);
        popup->resize(360, 240);
        popup->move(QCursor::pos());
        popup->show();
        return HelpResult::Done;
    }

    HelpResult showContents() {
        tabs->setCurrentIndex(0);
        const QUrl page("qthelp://" + QHelpEngineCore::namespaceName(file) + "/doc/" + prefix() + "/contents.html");
        browser->setSource(page);
        present();
        return HelpResult::Done;
    }

    HelpResult showKey(const QString& key) {
        tabs->setCurrentIndex(1);
        indexEdit->setText(key);
        filterIndex(key);
        // A key that is a keyword opens its page at once.
        if (!key.isEmpty()) {
            const QList<QHelpLink> links = engine->documentsForKeyword(key, filter);
            if (!links.isEmpty()) browser->setSource(links.first().url);
        }
        present();
        indexEdit->setFocus();
        return HelpResult::Done;
    }

    // The help macros this help window knows; others are left alone.
    HelpResult runMacro(const QString& macro) {
        static const QRegularExpression call(R"(^\s*(\w+)\s*\(\s*([^)]*)\)\s*$)");
        const QRegularExpressionMatch m = call.match(macro);
        if (!m.hasMatch()) return HelpResult::Done;
        const QString name = m.captured(1).toLower();
        if (name == "contents") return showContents();
        if (name == "search") return showKey({});
        if (name == "jumpcontext" || name == "jc") {
            bool ok = false;
            const int context = m.captured(2).split(',').last().trimmed().toInt(&ok);
            return ok ? showContext(context) : HelpResult::NoTopic;
        }
        if (name == "exit" || name == "closewindow") window->hide();
        return HelpResult::Done;
    }
};

QtHelpSystem::QtHelpSystem(WindowFinder windowFor) : d_(std::make_unique<Impl>(std::move(windowFor))) {}

QtHelpSystem::~QtHelpSystem() = default;

QWidget* QtHelpSystem::window() const { return d_->window.data(); }

HelpResult QtHelpSystem::request(const HelpRequest& request) {
    Impl& d = *d_;
    if (request.command == HelpCommand::Quit) {
        if (d.popup) d.popup->close();
        if (d.window) d.window->hide();
        return HelpResult::Done;
    }
    if (request.command == HelpCommand::SetWinPos) {
        d.place = request.window;
        d.applyPlace();
        return HelpResult::Done;
    }
    // The help file's path, without the name of a help window after it (a
    // '>' after the last separator; a folder's name may hold one too).
    std::string path = request.file;
    if (const auto mark = path.rfind('>'); mark != std::string::npos) {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos || mark > slash) path.erase(mark);
    }
    if (const HelpResult loaded = d.load(qs(path)); loaded != HelpResult::Done) return loaded;
    d.ensureWindow(request);
    switch (request.command) {
        case HelpCommand::Context:
            return d.showContext(request.context);
        case HelpCommand::ContextPopup:
            return d.showPopup(request.context);
        case HelpCommand::Contents:
            return d.showContents();
        case HelpCommand::PartialKey:
            return d.showKey(qs(request.text));
        case HelpCommand::Command:
            return d.runMacro(qs(request.text));
        default:
            return HelpResult::Done;
    }
}

}  // namespace tv::help
