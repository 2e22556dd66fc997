#include "platform/qt/qt_runtime.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <malloc.h>

#include <algorithm>
#include <optional>
#include <set>

#include "platform/qt/boxes.h"
#include "platform/qt/combo_box.h"
#include "platform/qt/menus.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/screen.h"
#include "platform/qt/widgets.h"

namespace tv::qt {

namespace f = tv::forms;

struct QtRuntime::View {
    f::Form* form = nullptr;
    FormWindow* window = nullptr;
    QVBoxLayout* layout = nullptr;
    ClientArea* client = nullptr;
    std::map<const f::Control*, QWidget*> widgets;
    std::map<const QWidget*, f::Control*> controlOf;
    MenuBar menus;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    QEventLoop* modalLoop = nullptr;
    bool noActivate = false;  // shown without taking the focus (the tip window)
    // A sizable border with a title bar: the operator may resize the window,
    // and the form's size follows; the controls keep their places.
    bool resizable = false;
    bool resizedByUser = false;  // the form is taking the window's new size
    int updating = 0;                       // writing widgets from the model
    const f::Control* fromWidget = nullptr;  // taking a widget's change into the model
    const f::Control* takingEdits = nullptr;  // taking a large box's pending edits
    // Lists, combo boxes and outlines whose entries changed: their widgets are
    // refilled once, when the handler that changed them has returned, not once
    // per entry (a list of thousands would otherwise be refilled thousands of
    // times).
    std::set<f::Control*> itemsDirty;
    bool itemsFlushQueued = false;
    bool flushingItems = false;
    // Boxes for large texts still being filled: the text and how much of it
    // the widget holds so far.
    struct LargeText {
        QString text;
        qsizetype done = 0;
    };
    std::map<const f::Control*, LargeText> largeTexts;
};

namespace {

struct Guard {
    int& counter;
    explicit Guard(int& c) : counter(c) { ++counter; }
    ~Guard() { --counter; }
};

struct FromWidget {
    const f::Control*& slot;
    const f::Control* saved;
    FromWidget(const f::Control*& s, const f::Control* c) : slot(s), saved(s) { slot = c; }
    ~FromWidget() { slot = saved; }
};

std::string shortcutOf(const QKeyEvent& e) {
    const int key = e.key();
    std::string name;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) name = "F" + std::to_string(key - Qt::Key_F1 + 1);
    else if (key >= Qt::Key_A && key <= Qt::Key_Z) name = std::string(1, static_cast<char>('A' + (key - Qt::Key_A)));
    else return {};
    const Qt::KeyboardModifiers mods = e.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier) return "Ctrl+" + name;
    if (mods == Qt::NoModifier && name.size() > 1) return name;  // function keys alone
    return {};
}

class TrimWhenDeleted : public QObject {
public:
    ~TrimWhenDeleted() override { malloc_trim(0); }
};

}  // namespace

// ---- set-up ------------------------------------------------------------------------

QtRuntime::QtRuntime() : clipboard_(makeClipboard()), timers_(*this, quitting_) {
    Q_ASSERT(qApp != nullptr);
    // The forms decide when the program ends, not the windows' closing.
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The focus moved in a form: its active control follows.
        for (QWidget* w = now; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
            for (auto& [form, view] : views_) {
                auto it = view->controlOf.find(w);
                if (it == view->controlOf.end()) continue;
                FromWidget fw(view->fromWidget, it->second);
                view->form->setActiveControl(it->second);
                return;
            }
        }
    });
}

QtRuntime::~QtRuntime() {
    qApp->removeEventFilter(this);
    for (auto& [form, view] : views_) {
        *view->alive = false;
        delete view->window;
    }
    views_.clear();
    if (waitCursor_) QApplication::restoreOverrideCursor();
}

int QtRuntime::exec() {
    if (quitting_) {
        overlays_.finish();
        return 0;
    }
    const int code = QApplication::exec();
    overlays_.finish();
    return code;
}

void QtRuntime::setPictureProvider(std::function<QPixmap(const std::string&)> provider) {
    pictures_.setProvider(std::move(provider));
}

QtRuntime::View* QtRuntime::viewOf(const f::Form& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second.get();
}

QWidget* QtRuntime::windowFor(const f::Form& form) const {
    View* v = viewOf(form);
    return v ? v->window : nullptr;
}

QWidget* QtRuntime::widgetFor(const f::Control& control) const {
    View* v = viewOf(control.form());
    if (v == nullptr) return nullptr;
    auto it = v->widgets.find(&control);
    return it == v->widgets.end() ? nullptr : it->second;
}

// ---- building a form's window ---------------------------------------------------

QtRuntime::View& QtRuntime::build(f::Form& form) {
    if (View* existing = viewOf(form)) return *existing;
    auto owned = std::make_unique<View>();
    View& v = *owned;
    views_[&form] = std::move(owned);
    v.form = &form;
    v.window = new FormWindow;
    v.window->setObjectName(qs(form.name()));
    v.layout = new QVBoxLayout(v.window);
    v.layout->setContentsMargins(0, 0, 0, 0);
    v.layout->setSpacing(0);
    v.layout->setSizeConstraint(QLayout::SetFixedSize);
    v.client = new ClientArea;
    v.client->setObjectName(QStringLiteral("client"));
    v.layout->addWidget(v.client);

    auto alive = v.alive;
    v.window->onClose = [this, &form, alive] {
        if (*alive && !quitting_) form.requestClose();
    };
    View* vp = &v;
    v.client->onResize = [this, &form, alive, vp] {
        if (!*alive || !vp->resizable || !vp->window->isVisible()) return;
        // Only a size the form does not have yet: the window's answer to the
        // form's own size changes nothing. The window stays where it is.
        const int px = kTwipsPerPixel;
        const QSize now = vp->client->size();
        const f::Size had = form.clientSize();
        if (now.width() == had.width / px && now.height() == had.height / px) return;
        vp->resizedByUser = true;
        form.setClientSize(now.width() * px, now.height() * px);
        vp->resizedByUser = false;
    };
    v.client->onPress = [this, &form, alive](QMouseEvent* e) {
        if (!*alive) return;
        if (auto b = buttonOf(e->button())) {
            const QPoint p = e->position().toPoint();
            form.mouseDown(*b, p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
        }
    };

    for (auto& c : form.controls()) ensureWidget(v, *c);
    // Keyboard order by tab index.
    std::vector<f::Control*> order;
    for (auto& c : form.controls())
        if (c->canFocus()) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const f::Control* a, const f::Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(v.widgets[order[i - 1]], v.widgets[order[i]]);

    v.menus.rebuild(form, v.window, v.layout, v.alive);
    for (f::Property p : {f::Property::Options, f::Property::Caption, f::Property::Place, f::Property::Look,
                          f::Property::Picture, f::Property::MousePointer})
        applyForm(v, p);
    return v;
}

QWidget* QtRuntime::ensureWidget(View& v, f::Control& control) {
    auto it = v.widgets.find(&control);
    if (it != v.widgets.end()) return it->second;
    if (control.container() != nullptr) ensureWidget(v, *control.container());
    createWidget(v, control);
    return v.widgets[&control];
}

void QtRuntime::createWidget(View& v, f::Control& control) {
    QWidget* parent = v.client;
    if (f::Control* box = control.container()) {
        QWidget* boxWidget = v.widgets[box];
        if (auto* tabs = dynamic_cast<TabHost*>(boxWidget)) {
            const int page = control.containerPage();
            if (page >= 0 && page < static_cast<int>(tabs->pages.size())) parent = tabs->pages[static_cast<std::size_t>(page)];
            else parent = tabs;
        } else {
            parent = boxWidget;
        }
    }

    auto alive = v.alive;
    View* vp = &v;
    // Runs a widget's action on the model unless the widget is being written
    // from the model (no feedback) or the form is gone.
    auto live = [alive, vp] { return *alive && vp->updating == 0; };
    QWidget* w = nullptr;

    switch (control.kind()) {
        case f::ControlKind::Label:
        case f::ControlKind::Panel3D: {
            auto* label = new ClickLabel;
            label->setTextFormat(Qt::PlainText);
            if (control.kind() == f::ControlKind::Panel3D) {
                label->setFrameStyle(QFrame::Panel | QFrame::Raised);
                label->setAutoFillBackground(true);
                auto* panel = static_cast<f::Panel3D*>(&control);
                label->onClick = [live, panel] {
                    if (live()) panel->click();
                };
            } else {
                auto* l = static_cast<f::Label*>(&control);
                label->onClick = [live, l] {
                    if (live()) l->click();
                };
            }
            w = label;
            break;
        }
        case f::ControlKind::Command3D:
        case f::ControlKind::Button: {
            auto* button = new BevelButton;
            button->setAutoDefault(false);
            auto* cmd = static_cast<f::CommandButton*>(&control);
            QObject::connect(button, &QPushButton::clicked, button, [live, cmd] {
                if (live()) cmd->click();
            });
            w = button;
            break;
        }
        case f::ControlKind::TextBox: {
            auto* tb = static_cast<f::TextBox*>(&control);
            auto syncSelection = [vp, tb](std::size_t start, std::size_t length) {
                FromWidget fw(vp->fromWidget, tb);
                tb->setSelStart(start);
                tb->setSelLength(length);
            };
            if (tb->multiLine()) {
                auto* edit = new QPlainTextEdit;
                edit->setTabChangesFocus(true);
                // A box for a large text tells the model of an edit or a
                // caret move only when the model is next read: each would
                // copy the whole text.
                QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, live, vp, tb, edit] {
                    if (!live()) return;
                    if (tb->largeText()) {
                        editsPending(*vp, *tb);
                        return;
                    }
                    FromWidget fw(vp->fromWidget, tb);
                    tb->userEdit(fromWidget(edit->toPlainText(), true));
                });
                auto caret = [this, live, vp, tb, edit, syncSelection] {
                    if (!live()) return;
                    if (tb->largeText()) {
                        editsPending(*vp, *tb);
                        return;
                    }
                    const QTextCursor c = edit->textCursor();
                    const QString text = edit->toPlainText();
                    const std::size_t a = modelPos(text, c.selectionStart(), true);
                    const std::size_t b = modelPos(text, c.selectionEnd(), true);
                    syncSelection(a, b - a);
                };
                QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, caret);
                QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, caret);
                w = edit;
            } else {
                auto* edit = new QLineEdit;
                QObject::connect(edit, &QLineEdit::textEdited, edit, [live, vp, tb](const QString& text) {
                    if (!live()) return;
                    FromWidget fw(vp->fromWidget, tb);
                    tb->userEdit(ss(text));
                });
                auto selection = [live, edit, syncSelection] {
                    if (!live()) return;
                    const QString text = edit->text();
                    if (edit->hasSelectedText()) {
                        const std::size_t a = modelPos(text, edit->selectionStart(), false);
                        const std::size_t b =
                            modelPos(text, edit->selectionStart() + static_cast<int>(edit->selectedText().size()), false);
                        syncSelection(a, b - a);
                    } else {
                        syncSelection(modelPos(text, edit->cursorPosition(), false), 0);
                    }
                };
                QObject::connect(edit, &QLineEdit::selectionChanged, edit, selection);
                QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, selection);
                w = edit;
            }
            break;
        }
        case f::ControlKind::ComboBox: {
            auto* cb = static_cast<f::ComboBox*>(&control);
            auto* combo = new ComboBox(cb->style() == f::ComboStyle::DropdownCombo);
            combo->setModel(new EntryModel(combo));
            // The control's place sets the size: no measuring every entry for a size hint.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            // Thousands of rows of one height: the view need not measure each.
            if (auto* view = qobject_cast<QListView*>(combo->view())) view->setUniformItemSizes(true);
            QObject::connect(combo, &QComboBox::activated, combo, [this, live, vp, cb, combo](int index) {
                if (!live()) return;
                if (combo->picking()) {
                    cb->choose(index);
                    apply(*vp, *cb, f::Property::ListIndex);  // the model may have refused
                } else {
                    // Qt matched a typed text to an entry: not a pick. The box
                    // shows again what was typed.
                    apply(*vp, *cb, f::Property::ListIndex);
                    apply(*vp, *cb, f::Property::Text);
                }
            });
            if (QLineEdit* edit = combo->lineEdit()) {
                QObject::connect(edit, &QLineEdit::textEdited, edit, [live, vp, cb](const QString& text) {
                    if (!live()) return;
                    FromWidget fw(vp->fromWidget, cb);
                    cb->userEdit(ss(text));
                });
                QObject::connect(edit, &QLineEdit::selectionChanged, edit, [live, vp, cb, edit] {
                    if (!live()) return;
                    FromWidget fw(vp->fromWidget, cb);
                    const QString text = edit->text();
                    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                    const int end = start + static_cast<int>(edit->selectedText().size());
                    cb->setSelStart(modelPos(text, start, false));
                    cb->setSelLength(modelPos(text, end, false) - modelPos(text, start, false));
                });
            }
            w = combo;
            break;
        }
        case f::ControlKind::ListBox: {
            auto* lb = static_cast<f::ListBox*>(&control);
            auto* list = new QListView;
            list->setUniformItemSizes(true);
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list->setModel(new EntryModel(list));
            QObject::connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, list,
                             [this, live, vp, lb](const QModelIndex& now, const QModelIndex&) {
                                 if (!live()) return;
                                 lb->choose(now.row());
                                 apply(*vp, *lb, f::Property::ListIndex);  // the model may have refused
                             });
            w = list;
            break;
        }
        case f::ControlKind::CheckBox: {
            auto* chk = static_cast<f::CheckBox*>(&control);
            auto* box = new QCheckBox;
            QObject::connect(box, &QCheckBox::clicked, box, [this, live, vp, chk] {
                if (!live()) return;
                chk->toggle();
                apply(*vp, *chk, f::Property::Value);
            });
            w = box;
            break;
        }
        case f::ControlKind::Picture: {
            auto* pic = static_cast<f::Picture*>(&control);
            auto* pw = new PictureWidget;
            pw->onPress = [this, live, pic](QMouseEvent* e) {
                if (!live()) return;
                if (auto b = buttonOf(e->button())) {
                    const QPoint p = e->position().toPoint();
                    pic->mouseDown(*b, p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
                }
            };
            pw->onClick = [live, pic] {
                if (live()) pic->click();
            };
            w = pw;
            break;
        }
        case f::ControlKind::Frame:
            w = new QGroupBox;
            break;
        case f::ControlKind::TabControl: {
            auto* tc = static_cast<f::TabControl*>(&control);
            auto* host = new TabHost(nullptr);
            QObject::connect(host->bar(), &QTabBar::currentChanged, host, [this, live, vp, tc](int index) {
                if (!live()) return;
                tc->selectTab(index);
                apply(*vp, *tc, f::Property::CurrentTab);
            });
            w = host;
            break;
        }
        case f::ControlKind::Outline: {
            auto* ol = static_cast<f::Outline*>(&control);
            auto* tree = new QTreeView;
            tree->setHeaderHidden(true);
            // Thousands of rows of one height: the view need not measure each.
            tree->setUniformRowHeights(true);
            auto* model = new OutlineModel([this](int type) -> const QIcon& { return pictures_.outlineIcon(type); }, tree);
            tree->setModel(model);
            QObject::connect(tree, &QTreeView::expanded, tree, [live, ol](const QModelIndex& i) {
                if (live()) ol->expand(OutlineModel::itemOf(i));
            });
            QObject::connect(tree, &QTreeView::collapsed, tree, [live, ol](const QModelIndex& i) {
                if (live()) ol->collapse(OutlineModel::itemOf(i));
            });
            QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, tree,
                             [live, ol](const QModelIndex& i, const QModelIndex&) {
                                 if (live() && i.isValid()) ol->choose(OutlineModel::itemOf(i));
                             });
            w = tree;
            break;
        }
    }

    w->setParent(parent);
    w->setObjectName(qs(control.name()));
    v.widgets[&control] = w;
    v.controlOf[w] = &control;
    for (f::Property p : {f::Property::Options, f::Property::Items, f::Property::Caption, f::Property::Text,
                          f::Property::ListIndex, f::Property::Value, f::Property::CurrentTab, f::Property::Look,
                          f::Property::Picture, f::Property::Place, f::Property::Enabled, f::Property::Visible}) {
        // A new widget is filled at once; only later changes are gathered.
        const bool wasFlushing = v.flushingItems;
        v.flushingItems = true;
        apply(v, control, p);
        v.flushingItems = wasFlushing;
    }
}

// ---- model -> widgets -------------------------------------------------------------

void QtRuntime::apply(View& v, f::Control& control, f::Property what) {
    auto it = v.widgets.find(&control);
    if (it == v.widgets.end()) return;
    const bool list = control.kind() == f::ControlKind::ComboBox || control.kind() == f::ControlKind::ListBox ||
                      control.kind() == f::ControlKind::Outline;
    if (list && !v.flushingItems) {
        if (what == f::Property::Items) {
            v.itemsDirty.insert(&control);
            queueItemsFlush(v);
            return;
        }
        // The refill sets these from the model as it then stands.
        if (v.itemsDirty.count(&control) &&
            (what == f::Property::ListIndex || what == f::Property::Text || what == f::Property::Selection ||
             what == f::Property::Redraw))
            return;
    }
    QWidget* w = it->second;
    Guard guard(v.updating);
    const int px = kTwipsPerPixel;

    switch (what) {
        case f::Property::Place: {
            const f::Rect& r = control.place();
            w->setGeometry(r.left / px, r.top / px, r.width / px, r.height / px);
            return;
        }
        case f::Property::Visible:
            w->setVisible(control.visible());
            return;
        case f::Property::Enabled:
            w->setEnabled(control.enabled());
            return;
        case f::Property::Look: {
            const f::Look& look = control.look();
            QPalette pal = w->palette();
            if (look.foreColor)
                for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    pal.setColor(role, qc(*look.foreColor));
            if (look.backColor)
                for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                    pal.setColor(role, qc(*look.backColor));
            w->setPalette(pal);
            // Labels and picture boxes paint a back colour they are given.
            if (control.kind() == f::ControlKind::Label || control.kind() == f::ControlKind::Picture)
                w->setAutoFillBackground(look.backColor.has_value() && !look.transparent);
            w->setFont(fontFor(qs(look.fontName), look.fontSize, look.bold));
            if (auto* label = dynamic_cast<QLabel*>(w)) {
                label->setAlignment(alignmentOf(look.alignment) |
                                    (control.kind() == f::ControlKind::Panel3D ? Qt::AlignVCenter : Qt::AlignTop));
                if (control.kind() == f::ControlKind::Label)
                    label->setFrameStyle(look.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
            }
            if (auto* edit = dynamic_cast<QLineEdit*>(w)) edit->setAlignment(alignmentOf(look.alignment));
            if (auto* pic = dynamic_cast<PictureWidget*>(w)) {
                pic->border = look.border;
                pic->update();
            }
            return;
        }
        default:
            break;
    }

    switch (control.kind()) {
        case f::ControlKind::Label: {
            auto& c = static_cast<f::Label&>(control);
            auto* label = static_cast<QLabel*>(w);
            if (what == f::Property::Caption) label->setText(qs(c.caption()));
            if (what == f::Property::Options) label->setWordWrap(c.wordWrap());
            break;
        }
        case f::ControlKind::Panel3D:
            if (what == f::Property::Caption)
                static_cast<QLabel*>(w)->setText(qs(static_cast<f::Panel3D&>(control).caption()));
            break;
        case f::ControlKind::Command3D:
        case f::ControlKind::Button: {
            auto& c = static_cast<f::CommandButton&>(control);
            auto* button = static_cast<QPushButton*>(w);
            if (what == f::Property::Caption) button->setText(qs(c.caption()));
            if (what == f::Property::Picture) {
                const QPixmap pm = pictures_.picture(c.picture());
                static_cast<BevelButton*>(button)->setFace(pm);
            }
            break;
        }
        case f::ControlKind::TextBox: {
            auto& c = static_cast<f::TextBox&>(control);
            const bool multi = c.multiLine();
            if (what == f::Property::Options && multi != (dynamic_cast<QPlainTextEdit*>(w) != nullptr)) {
                // Single- and multi-line boxes are different widgets.
                c.takePendingEdits();
                v.largeTexts.erase(&control);
                v.widgets.erase(&control);
                v.controlOf.erase(w);
                w->deleteLater();
                createWidget(v, control);
                return;
            }
            if (auto* edit = dynamic_cast<QLineEdit*>(w)) {
                if (what == f::Property::Options) {
                    edit->setEchoMode(c.passwordChar() != 0 ? QLineEdit::Password : QLineEdit::Normal);
                    edit->setMaxLength(c.maxLength() > 0 ? static_cast<int>(c.maxLength()) : 32767);
                    edit->setReadOnly(c.locked());
                }
                if (what == f::Property::Text && edit->text() != qs(c.text())) {
                    edit->setText(qs(c.text()));
                    edit->setCursorPosition(widgetPos(c.text(), c.selStart(), false));
                }
                if ((what == f::Property::Selection || what == f::Property::Text) && v.fromWidget != &control) {
                    const int a = widgetPos(c.text(), c.selStart(), false);
                    const int b = widgetPos(c.text(), c.selStart() + c.selLength(), false);
                    edit->setSelection(a, b - a);
                    if (b == a) edit->setCursorPosition(a);
                }
            } else if (auto* edit = dynamic_cast<QPlainTextEdit*>(w)) {
                if (what == f::Property::Options) {
                    const bool vertical = c.scrollBars() == f::ScrollBars::Vertical || c.scrollBars() == f::ScrollBars::Both;
                    const bool horizontal =
                        c.scrollBars() == f::ScrollBars::Horizontal || c.scrollBars() == f::ScrollBars::Both;
                    edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                    edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
                    edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
                    edit->setReadOnly(c.locked());
                    if (c.locked())
                        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
                }
                // Edits being taken are the widget's own text.
                if (what == f::Property::Text && v.takingEdits != &control) {
                    const QString shown = toWidget(c.text(), true);
                    auto filling = v.largeTexts.find(&control);
                    const bool same =
                        filling != v.largeTexts.end() ? filling->second.text == shown
                                                   : edit->document()->characterCount() - 1 == shown.size() &&
                                                         edit->toPlainText() == shown;
                    if (!same) {
                        v.largeTexts.erase(&control);
                        if (c.largeText()) fillInSlices(v, control, shown);
                        else edit->setPlainText(shown);
                    }
                }
                if ((what == f::Property::Selection || what == f::Property::Text) && v.fromWidget != &control) {
                    // A text still arriving holds only its first part so far.
                    const int last = edit->document()->characterCount() - 1;
                    QTextCursor cur = edit->textCursor();
                    cur.setPosition(std::min(last, widgetPos(c.text(), c.selStart(), true)));
                    cur.setPosition(std::min(last, widgetPos(c.text(), c.selStart() + c.selLength(), true)),
                                    QTextCursor::KeepAnchor);
                    edit->setTextCursor(cur);
                }
            }
            break;
        }
        case f::ControlKind::ComboBox: {
            auto& c = static_cast<f::ComboBox&>(control);
            auto* combo = static_cast<QComboBox*>(w);
            const QSignalBlocker block(combo);
            if (what == f::Property::Items) static_cast<EntryModel*>(combo->model())->show(c.items());
            if (what == f::Property::Items || what == f::Property::ListIndex || what == f::Property::Text) {
                if (combo->currentIndex() != c.listIndex()) combo->setCurrentIndex(c.listIndex());
                if (combo->isEditable() && combo->currentText() != qs(c.text())) combo->setEditText(qs(c.text()));
            }
            if (what == f::Property::Selection && v.fromWidget != &control && combo->lineEdit() != nullptr) {
                const int a = widgetPos(c.text(), c.selStart(), false);
                const int b = widgetPos(c.text(), c.selStart() + c.selLength(), false);
                combo->lineEdit()->setSelection(a, b - a);
            }
            break;
        }
        case f::ControlKind::ListBox: {
            auto& c = static_cast<f::ListBox&>(control);
            auto* list = static_cast<QListView*>(w);
            const QSignalBlocker block(list);
            auto* entries = static_cast<EntryModel*>(list->model());
            if (what == f::Property::Items) entries->show(c.items());
            if (what == f::Property::Items || what == f::Property::ListIndex) {
                const QModelIndex now = c.listIndex() >= 0 ? entries->index(c.listIndex()) : QModelIndex();
                if (list->currentIndex() != now) list->setCurrentIndex(now);
                if (!now.isValid()) list->clearSelection();
            }
            break;
        }
        case f::ControlKind::CheckBox: {
            auto& c = static_cast<f::CheckBox&>(control);
            auto* box = static_cast<QCheckBox*>(w);
            if (what == f::Property::Caption) box->setText(qs(c.caption()));
            if (what == f::Property::Value) box->setChecked(c.value() != 0);
            break;
        }
        case f::ControlKind::Picture: {
            auto& c = static_cast<f::Picture&>(control);
            auto* pic = static_cast<PictureWidget*>(w);
            if (what == f::Property::Picture) {
                pic->pixmap = pictures_.picture(c.picture());
                pic->stretch = c.stretch();
                pic->update();
            }
            break;
        }
        case f::ControlKind::Frame:
            if (what == f::Property::Caption)
                static_cast<QGroupBox*>(w)->setTitle(qs(static_cast<f::Frame&>(control).caption()));
            break;
        case f::ControlKind::TabControl: {
            auto& c = static_cast<f::TabControl&>(control);
            auto* host = static_cast<TabHost*>(w);
            const QSignalBlocker block(host->bar());
            if (what == f::Property::Items || what == f::Property::Caption) {
                while (host->bar()->count() < c.tabCount()) host->bar()->addTab(QString());
                while (host->bar()->count() > c.tabCount()) host->bar()->removeTab(host->bar()->count() - 1);
                for (int i = 0; i < c.tabCount(); ++i) host->bar()->setTabText(i, qs(c.tabCaption(i)));
                host->setPageCount(c.tabCount());
            }
            if (what == f::Property::Items || what == f::Property::CurrentTab) {
                if (c.tabCount() > 0) host->bar()->setCurrentIndex(c.currentTab());
                host->showPage(c.currentTab());
            }
            break;
        }
        case f::ControlKind::Outline: {
            auto& c = static_cast<f::Outline&>(control);
            auto* tree = static_cast<QTreeView*>(w);
            auto* model = static_cast<OutlineModel*>(tree->model());
            const QSignalBlocker block(tree);
            const QSignalBlocker blockCurrent(tree->selectionModel());
            if (what == f::Property::Redraw) {
                tree->setUpdatesEnabled(c.redraw());
                if (c.redraw()) apply(v, control, f::Property::Items);
                break;
            }
            if (what == f::Property::Items && c.redraw()) {
                const auto& items = c.items();
                const auto& shown = model->items();
                bool sameShape = shown.size() == items.size();
                for (std::size_t i = 0; i < items.size() && sameShape; ++i)
                    sameShape = shown[i].text == items[i].text && shown[i].level == items[i].level;
                if (sameShape) {
                    // An expand, a collapse or a new picture: those rows alone.
                    for (std::size_t i = 0; i < items.size(); ++i) {
                        if (shown[i] == items[i]) continue;
                        const bool expand = shown[i].expanded != items[i].expanded;
                        model->restyle(i, items[i]);
                        if (expand) tree->setExpanded(model->indexOfItem(static_cast<int>(i)), items[i].expanded);
                    }
                } else {
                    // Rebuilt: the rows are made again as drawn; the scroll
                    // place is kept so a refill after an edit does not jump.
                    const int scrolled = tree->verticalScrollBar()->value();
                    model->show(items);
                    for (std::size_t i = 0; i < items.size(); ++i)
                        if (items[i].expanded) tree->setExpanded(model->indexOfItem(static_cast<int>(i)), true);
                    if (scrolled > 0) {
                        tree->doItemsLayout();
                        tree->verticalScrollBar()->setValue(scrolled);
                    }
                }
            }
            if ((what == f::Property::Items || what == f::Property::ListIndex) && c.redraw()) {
                // An item under a collapsed parent is not made current in the
                // view: the view would expand its parents to show it, which
                // is the user's choice, not the program's.
                QModelIndex current;
                if (c.listIndex() >= 0 && c.isItemShown(c.listIndex())) current = model->indexOfItem(c.listIndex());
                tree->setCurrentIndex(current);
            }
            break;
        }
    }
}

void QtRuntime::applyForm(View& v, f::Property what) {
    f::Form& form = *v.form;
    FormWindow* w = v.window;
    const int px = kTwipsPerPixel;
    switch (what) {
        case f::Property::Caption:
            w->setWindowTitle(qs(form.caption()));
            applyForm(v, f::Property::Options);  // a caption may bring the title bar back
            break;
        case f::Property::Options: {
            const bool titled = form.borderStyle() != f::BorderStyle::None && (!form.caption().empty() || form.controlBox());
            Qt::WindowFlags flags;
            if (!titled) {
                flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
            } else {
                flags = (form.showInTaskbar() ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
                if (form.controlBox()) {
                    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
                    if (form.minButton()) flags |= Qt::WindowMinimizeButtonHint;
                    if (form.maxButton() && form.borderStyle() == f::BorderStyle::Sizable)
                        flags |= Qt::WindowMaximizeButtonHint;
                }
            }
            // A window shown without taking the focus is a tip: the window
            // system never activates it and places it exactly where asked.
            // Clicks pass through it to the window below: the pointer comes
            // onto a tip when it moves down to the next control, and a click
            // there before the tip goes is meant for that control.
            if (v.noActivate)
                flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                        Qt::WindowTransparentForInput;
            // Without a title bar, a fixed single border is a thin black line.
            const int line = !titled && form.borderStyle() == f::BorderStyle::FixedSingle ? 1 : 0;
            w->thinBorder = line == 1;
            v.layout->setContentsMargins(line, line, line, line);
            if (w->windowFlags() != flags) {
                const bool wasVisible = w->isVisible();
                w->setWindowFlags(flags);
                if (wasVisible) w->show();
            }
            const bool resizable = titled && !v.noActivate && form.borderStyle() == f::BorderStyle::Sizable;
            if (resizable != v.resizable) {
                v.resizable = resizable;
                v.layout->setSizeConstraint(resizable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
                applyForm(v, f::Property::Place);
            }
            break;
        }
        case f::Property::Place: {
            if (v.resizedByUser) break;  // the window has that size already
            const f::Size client = form.clientSize();
            const QSize size(std::max(1, client.width / px), std::max(1, client.height / px));
            if (v.resizable) {
                v.client->setMinimumSize(1, 1);
                v.client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                int menu = 0;
                if (v.menus.bar() != nullptr) {
                    menu = v.menus.bar()->heightForWidth(size.width());
                    if (menu < 0) menu = v.menus.bar()->sizeHint().height();
                }
                w->resize(size.width(), size.height() + menu);
            } else {
                v.client->setFixedSize(size);
            }
            w->move(form.place().left / px, form.place().top / px);
            break;
        }
        case f::Property::Look: {
            const f::Rgb back = form.backColor().value_or(windowBackColor());
            QPalette pal = v.client->palette();
            pal.setColor(QPalette::Window, qc(back));
            v.client->setPalette(pal);
            v.client->setAutoFillBackground(form.backColor().has_value());
            break;
        }
        case f::Property::Picture:
            v.client->background = pictures_.picture(form.picture());
            v.client->update();
            break;
        case f::Property::MousePointer:
            updateCursor();
            break;
        case f::Property::Focus:
            if (f::Control* c = form.activeControl(); c != nullptr && v.fromWidget != c) {
                if (QWidget* target = v.widgets[c]) target->setFocus(Qt::OtherFocusReason);
            }
            break;
        default:
            break;
    }
}

void QtRuntime::updateCursor() {
    bool wait = false;
    for (f::Form* form : loaded_) wait = wait || form->mousePointer() == f::MousePointer::Hourglass;
    if (wait && !waitCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!wait && waitCursor_) QApplication::restoreOverrideCursor();
    waitCursor_ = wait;
}

// ---- menus -----------------------------------------------------------------------

void QtRuntime::menuChanged(f::Form& form, f::MenuItem&) {
    View* v = viewOf(form);
    if (v == nullptr) return;
    v->menus.changed(form, v->window, v->layout, v->alive);
}

void QtRuntime::popupMenu(f::Form& form, f::MenuItem& menu, int x, int y) {
    View* v = viewOf(form);
    if (v == nullptr || quitting_) return;
    qt::popupMenu(v->window, menu, v->alive, v->client->mapToGlobal(QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel)));
}

// ---- timers and boxes ------------------------------------------------------------

void QtRuntime::timerChanged(f::Timer& timer) { timers_.changed(timer); }

f::Answer QtRuntime::messageBox(const f::MessageBoxSpec& request) {
    if (quitting_) return f::defaultAnswer(request);
    return showMessageBox(request);
}

std::optional<std::string> QtRuntime::inputBox(const f::InputBoxSpec& request) {
    if (quitting_) return std::nullopt;
    return showInputBox(request);
}

// ---- forms -----------------------------------------------------------------------

void QtRuntime::formLoaded(f::Form& form) {
    if (std::find(loaded_.begin(), loaded_.end(), &form) == loaded_.end()) loaded_.push_back(&form);
    build(form);
    updateCursor();
}

void QtRuntime::formShown(f::Form& form, bool activate) {
    if (quitting_) return;
    View& v = build(form);
    if (v.noActivate != !activate) {
        v.noActivate = !activate;
        applyForm(v, f::Property::Options);
    }
    v.window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    v.window->show();
    v.window->raise();
    if (activate) v.window->activateWindow();
    // The window effects stay over the window they open (with no window
    // manager to keep them on top).
    overlays_.raise();
}

void QtRuntime::runModal(f::Form& form) {
    if (quitting_) return;
    View& v = build(form);
    if (v.window->isVisible()) v.window->hide();
    v.window->setWindowModality(Qt::ApplicationModal);
    formShown(form, true);
    QEventLoop loop;
    v.modalLoop = &loop;
    auto alive = v.alive;
    if (form.isShown() && !quitting_) loop.exec(QEventLoop::DialogExec);
    if (*alive) {
        v.modalLoop = nullptr;
        v.window->setWindowModality(Qt::NonModal);
    }
}

void QtRuntime::formHidden(f::Form& form) {
    View* v = viewOf(form);
    if (v == nullptr) return;
    v->window->hide();
    if (v->modalLoop) v->modalLoop->quit();
}

void QtRuntime::queueItemsFlush(View& v) {
    if (v.itemsFlushQueued) return;
    v.itemsFlushQueued = true;
    f::Form* form = v.form;
    std::weak_ptr<bool> alive = v.alive;
    QMetaObject::invokeMethod(
        this,
        [this, form, alive] {
            auto live = alive.lock();
            if (!live || !*live) return;
            if (View* view = viewOf(*form)) flushItems(*view);
        },
        Qt::QueuedConnection);
}

void QtRuntime::flushItems(View& v) {
    v.itemsFlushQueued = false;
    const std::set<f::Control*> dirty = std::move(v.itemsDirty);
    v.itemsDirty.clear();
    v.flushingItems = true;
    for (f::Control* c : dirty) {
        if (c->kind() == f::ControlKind::Outline) {
            apply(v, *c, f::Property::Redraw);  // refills when redraw is on
            apply(v, *c, f::Property::ListIndex);
            continue;
        }
        apply(v, *c, f::Property::Items);
        apply(v, *c, f::Property::ListIndex);
        if (c->kind() == f::ControlKind::ComboBox) {
            apply(v, *c, f::Property::Text);
            apply(v, *c, f::Property::Selection);
        }
    }
    v.flushingItems = false;
}

namespace {

// A slice of a large text, in UTF-16 units: about a
// twentieth of a second of the text document's work, so the window shows the
// first lines at once and answers the operator between slices.
constexpr qsizetype kLargeTextSlice = 512 * 1024;

// Where the slice from `from` ends: after a line break when there is one.
qsizetype sliceEnd(const QString& text, qsizetype from) {
    if (text.size() - from <= kLargeTextSlice) return text.size();
    const qsizetype lineEnd = text.lastIndexOf(QLatin1Char('\n'), from + kLargeTextSlice - 1);
    if (lineEnd >= from) return lineEnd + 1;
    // One long line: cut it, though not inside a character's two halves.
    const qsizetype end = from + kLargeTextSlice;
    return text.at(end - 1).isHighSurrogate() ? end - 1 : end;
}

}  // namespace

void QtRuntime::fillInSlices(View& v, f::Control& control, const QString& text) {
    auto* edit = qobject_cast<QPlainTextEdit*>(v.widgets[&control]);
    if (edit == nullptr) return;
    const qsizetype end = sliceEnd(text, 0);
    edit->setPlainText(text.first(end));
    // The slices are no edit of the operator's to undo.
    const bool whole = end == text.size();
    edit->document()->setUndoRedoEnabled(whole);
    if (whole) return;
    v.largeTexts[&control] = View::LargeText{text, end};
    queueLargeTextSlice(v, control);
}

void QtRuntime::editsPending(View& v, f::TextBox& box) {
    if (box.hasPendingEdits()) return;
    f::Form* form = v.form;
    f::TextBox* target = &box;
    std::weak_ptr<bool> alive = v.alive;
    box.setPendingEdits([this, form, target, alive] {
        auto live = alive.lock();
        if (!live || !*live) return;
        if (View* view = viewOf(*form)) takeEdits(*view, *target);
    });
}

void QtRuntime::takeEdits(View& v, f::TextBox& box) {
    auto* edit = qobject_cast<QPlainTextEdit*>(v.widgets[&box]);
    if (edit == nullptr) return;
    // What the widget holds, and the rest of a text still arriving, which
    // goes in at the end.
    QString text = edit->toPlainText();
    auto filling = v.largeTexts.find(&box);
    if (filling != v.largeTexts.end()) text += filling->second.text.sliced(filling->second.done);
    const std::string edited = fromWidget(text, true);
    const QTextCursor c = edit->textCursor();
    const std::size_t a = modelPos(text, c.selectionStart(), true);
    const std::size_t b = modelPos(text, c.selectionEnd(), true);
    {
        FromWidget fw(v.fromWidget, &box);
        const f::Control* wasTaking = v.takingEdits;
        v.takingEdits = &box;
        box.userEdit(edited);
        v.takingEdits = wasTaking;
        if (box.text() == edited) {
            box.setSelStart(a);
            box.setSelLength(b - a);
            return;
        }
    }
    // Refused or cut by the limit: the widget shows the model's text again.
    v.largeTexts.erase(&box);
    apply(v, box, f::Property::Text);
}

void QtRuntime::queueLargeTextSlice(View& v, f::Control& control) {
    f::Form* form = v.form;
    f::Control* target = &control;
    std::weak_ptr<bool> alive = v.alive;
    QTimer::singleShot(0, this, [this, form, target, alive] {
        auto live = alive.lock();
        if (!live || !*live || quitting_) return;
        View* view = viewOf(*form);
        if (view == nullptr) return;
        auto filling = view->largeTexts.find(target);
        auto* edit = qobject_cast<QPlainTextEdit*>(view->widgets[target]);
        if (filling == view->largeTexts.end() || edit == nullptr) return;
        View::LargeText& large = filling->second;
        const qsizetype end = sliceEnd(large.text, large.done);
        {
            Guard guard(view->updating);
            QTextCursor cursor(edit->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(large.text.sliced(large.done, end - large.done));
        }
        large.done = end;
        if (end == large.text.size()) {
            view->largeTexts.erase(filling);
            edit->document()->setUndoRedoEnabled(true);
        } else {
            queueLargeTextSlice(*view, *target);
        }
    });
}

void QtRuntime::destroyView(f::Form& form) {
    auto it = views_.find(&form);
    if (it == views_.end()) return;
    std::unique_ptr<View> v = std::move(it->second);
    views_.erase(it);
    *v->alive = false;
    if (v->modalLoop) v->modalLoop->quit();
    v->window->hide();
    // Later: this may run inside one of the window's own event handlers. The
    // widgets' callbacks check `alive`, so they no longer reach the model.
    v->window->deleteLater();
    // Once the widgets are gone (deferred deletions run in the order they
    // were asked for), the memory their many small pieces took goes back to
    // the system, so a big window opened again and again does not keep the
    // process large.
    (new TrimWhenDeleted)->deleteLater();
}

void QtRuntime::formUnloaded(f::Form& form) {
    std::erase(loaded_, &form);
    // The form keeps its controls' state: what the widgets still hold goes in.
    for (auto& c : form.controls())
        if (c->kind() == f::ControlKind::TextBox) static_cast<const f::TextBox&>(*c).takePendingEdits();
    destroyView(form);
    updateCursor();
    // With no form left loaded the program has ended.
    // (Only with a loop running: an exit with none would stop the next loop.)
    if (loaded_.empty() && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtRuntime::formDestroyed(f::Form& form) {
    std::erase(loaded_, &form);
    destroyView(form);
    timers_.forget(form);
    updateCursor();
}

void QtRuntime::formChanged(f::Form& form, f::Property what) {
    if (View* v = viewOf(form)) applyForm(*v, what);
    else if (what == f::Property::MousePointer) updateCursor();
}

void QtRuntime::controlChanged(f::Control& control, f::Property what) {
    View* v = viewOf(control.form());
    if (v == nullptr) return;
    if (v->widgets.find(&control) == v->widgets.end()) {
        ensureWidget(*v, control);  // added after the form was loaded
        return;
    }
    if (what == f::Property::Place && control.container() != nullptr) {
        // Possibly a new container: place the widget under it.
        QWidget* w = v->widgets[&control];
        QWidget* box = v->widgets[control.container()];
        QWidget* parent = box;
        if (auto* tabs = dynamic_cast<TabHost*>(box)) {
            const int page = control.containerPage();
            parent = page >= 0 && page < static_cast<int>(tabs->pages.size()) ? tabs->pages[static_cast<std::size_t>(page)] : tabs;
        }
        if (parent != nullptr && w->parentWidget() != parent) {
            w->setParent(parent);
            w->setVisible(control.visible());
        }
    }
    apply(*v, control, what);
}

f::Form* QtRuntime::activeForm() const {
    QWidget* active = QApplication::activeWindow();
    for (auto& [form, view] : views_)
        if (view->window == active) return view->form;
    return nullptr;
}

// ---- the rest of the window system ------------------------------------------------

f::Clipboard& QtRuntime::clipboard() { return *clipboard_; }

f::ScreenInfo QtRuntime::screen() const { return screenInfo(); }

f::PointerReading QtRuntime::pointer() const {
    const QPoint at = QCursor::pos();
    return f::PointerReading{f::Point{at.x(), at.y()}, windowAt(at)};
}

bool QtRuntime::programActive() const { return QApplication::activeWindow() != nullptr; }

f::WindowHit QtRuntime::windowAt(const QPoint& at) const {
    // A tip lets input through, so the window system looks past it; the tips
    // still see it where it lies (on top of everything), so that one the
    // pointer has come onto is taken away rather than left under it.
    for (const auto& [form, view] : views_) {
        if (view->noActivate && view->window->isVisible() && view->window->frameGeometry().contains(at))
            return f::WindowHit{true, view->form, nullptr, false};
    }
    QWidget* w = QApplication::widgetAt(at);
    if (w == nullptr) return f::WindowHit{};  // another program's window, or none
    f::WindowHit hit;
    hit.ownProgram = true;
    QWidget* top = w->window();
    for (auto& [form, view] : views_) {
        if (view->window != top) continue;
        hit.form = view->form;
        for (QWidget* x = w; x != nullptr && x != top; x = x->parentWidget()) {
            auto it = view->controlOf.find(x);
            if (it != view->controlOf.end() && it->second->hasWindow()) {
                hit.control = it->second;
                // An editable combo box's edit field is a window of its own.
                if (auto* combo = qobject_cast<QComboBox*>(x); combo != nullptr && combo->lineEdit() != nullptr)
                    hit.comboEdit = w == combo->lineEdit() || combo->lineEdit()->isAncestorOf(w);
                break;
            }
        }
        break;
    }
    return hit;
}

f::Size QtRuntime::measureText(const std::string& text, const std::string& fontName, double fontSize, bool bold,
                               int wrapWidth) const {
    return qt::measureText(text, fontName, fontSize, bold, wrapWidth);
}

f::Rgb QtRuntime::windowBackColor() const { return windowColor(); }

void QtRuntime::drawScreenRectangles(const std::vector<f::Rect>& rects, f::Rgb fill) {
    if (quitting_) return;
    overlays_.draw(rects, fill);
}

void QtRuntime::quit() {
    if (quitting_) return;
    quitting_ = true;
    timers_.stopAll();
    for (auto& [form, view] : views_) {
        if (view->modalLoop) view->modalLoop->quit();
        view->window->hide();
    }
    QCoreApplication::exit(0);
}

// ---- events that reach the forms from anywhere ------------------------------------

bool QtRuntime::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease) return false;
    if (quitting_) return false;

    if (type == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        const auto button = buttonOf(e->button());
        if (!button) return false;
        for (auto& [form, view] : views_) {
            f::Control* capture = view->form->mouseCapture();
            if (capture == nullptr) continue;
            auto it = view->widgets.find(capture);
            if (it == view->widgets.end()) continue;
            const QPoint p = it->second->mapFromGlobal(e->globalPosition().toPoint());
            view->form->mouseUp(*button, p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
            break;  // one release, one capture; the map may change under us
        }
        return false;
    }

    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* top = widget->window();
    for (auto& [form, view] : views_) {
        if (view->window != top) continue;
        const std::string key = shortcutOf(*static_cast<QKeyEvent*>(event));
        if (key.empty()) return false;
        return view->form->keyPress(key);
    }
    return false;
}

}  // namespace tv::qt
