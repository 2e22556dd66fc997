// The Qt backend, offscreen: forms become widgets, widget actions reach the
// forms, timers run on QTimer, boxes and modal forms run nested event loops.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <functional>
#include <map>

#include "platform/forms/form.h"
#include "platform/qt/qt_runtime.h"
#include "support/qt_app.h"
#include "platform/qt/termination_signals.h"

#include <csignal>

using namespace tv::forms;
using tv::qt::QtRuntime;
using tv::test::processUntil;

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new tv::test::QtEnvironment);

// Windows of unloaded forms are deleted later: flush them after each test.
struct FlushDeletes {
    ~FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

struct QtRuntimeTest : ::testing::Test, FlushDeletes {
    QtRuntime rt;
};

TEST_F(QtRuntimeTest, AButtonClickedThroughQtRunsTheHandlerAndTheLabelWidgetFollows) {
    Form form(rt, "frmQuenlo");
    form.setCaption("Tessivar v1.1");
    form.setClientSize(9000, 5000);
    auto& status = form.add<Label>("SSPanel1", Rect{720, 5040, 3135, 255});
    auto& cancel = form.add<Command3D>("SSCommand2", Rect{720, 2280, 3135, 375});
    cancel.setCaption("&Cancel Operation");
    cancel.onClick = [&] { status.setCaption("Disconnected - Thank you"); };
    form.show();

    auto* window = rt.windowFor(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Tessivar v1.1");
    auto* button = window->findChild<QPushButton*>("SSCommand2");
    auto* label = window->findChild<QLabel*>("SSPanel1");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(button->text(), "&Cancel Operation");
    EXPECT_EQ(button->geometry(), QRect(48, 152, 209, 25));  // twips / 15

    button->click();
    EXPECT_EQ(status.caption(), "Disconnected - Thank you");
    EXPECT_EQ(label->text(), "Disconnected - Thank you");

    cancel.setEnabled(false);  // the model's state reaches the widget
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(QtRuntimeTest, TypingIntoAMultiLineBoxKeepsTheLimitAndTheWidgetShowsTheModel) {
    Form form(rt, "frmQuenlo");
    auto& msg = form.add<TextBox>("txtMessage", Rect{720, 1440, 3135, 735});
    msg.setMultiLine(true);
    msg.setScrollBars(ScrollBars::Vertical);
    msg.setMaxLength(12);
    form.show();
    auto* edit = rt.windowFor(form)->findChild<QPlainTextEdit*>("txtMessage");
    ASSERT_NE(edit, nullptr);

    edit->insertPlainText("Call me\nback at once");
    EXPECT_EQ(msg.text(), "Call me\r\nbac");  // 12 characters, CR LF counting two
    EXPECT_EQ(edit->toPlainText(), "Call me\nbac");

    msg.setText("Set in code, longer than twelve");
    EXPECT_EQ(edit->toPlainText(), "Set in code, longer than twelve");
}

TEST_F(QtRuntimeTest, ATimerFiresOnQTimerAndAMessageBoxIsAnsweredByItsDefaultButton) {
    Form form(rt, "frmQuenlo");
    Timer& t = form.addTimer("Timer3", 10, true);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    form.show();
    ASSERT_TRUE(processUntil([&] { return ticks >= 3; }));
    t.setEnabled(false);

    // Press the default button of the box once it is up.
    QMessageBox* seen = nullptr;
    QMessageBox::StandardButtons buttons;
    QTimer presser;
    presser.setInterval(10);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = box;
            buttons = box->standardButtons();
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->windowTitle(), "Tessivar 1.1");
            box->defaultButton()->click();
        }
    });
    presser.start();
    const Answer a = rt.messageBox(MessageBoxSpec{"Are you sure you want to clear all the information in the database?",
                                                  "Tessivar 1.1", BoxIcon::Question, BoxButtons::YesNo, 1});
    presser.stop();
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(a, Answer::No);
}

// The behaviour the headless runtime copies: while a timer's handler waits in
// a box, that timer does not fire again; other timers go on firing.
TEST_F(QtRuntimeTest, ATimerDoesNotFireAgainWhileItsHandlerWaitsInABox) {
    Form form(rt, "frmQuenlo");
    Timer& schedule = form.addTimer("Timer2", 10, true);
    Timer& poll = form.addTimer("Timer1", 10, true);
    int entered = 0;
    int depth = 0;
    int deepest = 0;
    int pollsUnderBox = 0;
    bool inBox = false;
    schedule.onTimer = [&] {
        ++entered;
        deepest = std::max(deepest, ++depth);
        if (entered == 1) {
            inBox = true;
            rt.messageBox(MessageBoxSpec{"Paging Company did not send ID request", "Aborting transmission",
                                         BoxIcon::Exclamation, BoxButtons::Ok, 0});
            inBox = false;
        }
        --depth;
    };
    poll.onTimer = [&] {
        if (inBox) ++pollsUnderBox;
    };
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Close the box once the other timer has fired under it many times.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && pollsUnderBox >= 10)
            box->defaultButton()->click();
    });
    closer.start();
    form.show();
    ASSERT_TRUE(processUntil([&] { return entered >= 3; }));
    closer.stop();
    schedule.setEnabled(false);
    poll.setEnabled(false);
    EXPECT_GE(pollsUnderBox, 10);
    EXPECT_EQ(deepest, 1);  // never entered again while the box was open
}

// A termination signal reaches the callback on the event loop's thread; once
// the handler is gone the signal has its default action again.
TEST(TerminationSignals, ReachTheCallbackThroughTheEventLoop) {
    std::vector<int> seen;
    {
        tv::qt::TerminationSignals handler([&](int s) { seen.push_back(s); });
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        EXPECT_TRUE(seen.empty());  // nothing ran inside the handler
        ASSERT_TRUE(processUntil([&] { return seen.size() == 2; }));
    }
    EXPECT_EQ(seen, (std::vector<int>{SIGTERM, SIGHUP}));
    struct sigaction now {};
    ::sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(QtRuntimeTest, AModalFormRunsANestedLoopUntilItsOwnButtonUnloadsIt) {
    Form main(rt, "frmQuenlo");
    Form setup(rt, "frmSetup");
    auto& back = setup.add<Command3D>("SSCommand2", Rect{0, 0, 1500, 375});
    back.onClick = [&] { setup.unload(); };
    Timer& poll = main.addTimer("Timer1", 10, true);
    int polls = 0;
    poll.onTimer = [&] { ++polls; };
    main.show();

    // Once the main window's timer has ticked under the modal window, press
    // the modal window's button.
    QTimer presser;
    presser.setInterval(10);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        QWidget* w = rt.windowFor(setup);
        if (w && w->isVisible() && polls >= 3) w->findChild<QPushButton*>("SSCommand2")->click();
    });
    presser.start();
    setup.showModal();
    presser.stop();
    EXPECT_FALSE(setup.isLoaded());
    EXPECT_GE(polls, 3);
    EXPECT_EQ(rt.windowFor(setup), nullptr);
}

TEST_F(QtRuntimeTest, AComboChosenInTheWidgetFiresClickAndAPromptShowsNoEntry) {
    Form form(rt, "frmQuenlo");
    auto& persons = form.add<ComboBox>("cboPersons", Rect{1200, 120, 2175, 315});
    persons.setSorted(true);
    persons.addItem("Zoe");
    persons.addItem("Ann");
    persons.setText("User List");
    std::string chosen;
    persons.onClick = [&] { chosen = persons.text(); };
    form.show();
    auto* combo = rt.windowFor(form)->findChild<QComboBox*>("cboPersons");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), "User List");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Ann");

    // No completer fills in what is typed.
    EXPECT_EQ(combo->completer(), nullptr);
    // Qt reports an entry matching a typed text as activated too: that is no
    // pick, and the box shows the model's text again.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1));
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(persons.listIndex(), -1);
    EXPECT_EQ(combo->currentText(), "User List");

    // A pick from the open list.
    combo->showPopup();
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1));
    combo->hidePopup();
    EXPECT_EQ(chosen, "Zoe");
    EXPECT_EQ(persons.listIndex(), 1);
}

// A handler may close its own window: the widget's action that ran it must
// not touch the window's view afterwards (AddressSanitizer sees it if so).
TEST_F(QtRuntimeTest, AHandlerThatUnloadsItsFormEndsTheWidgetsActionCleanly) {
    struct Case {
        const char* what;
        std::function<void(Form&, std::function<void()>)> build;  // the control, its handler unloading
        std::function<void(QWidget*)> act;                        // the operator's action on the window
    };
    const Case cases[] = {
        {"combo box",
         [](Form& f, std::function<void()> unload) {
             auto& c = f.add<ComboBox>("Combo1", Rect{0, 0, 2000, 315});
             c.addItem("A");
             c.addItem("B");
             c.onClick = unload;
         },
         [](QWidget* w) {
             auto* combo = w->findChild<QComboBox*>("Combo1");
             combo->showPopup();
             QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1));
         }},
        {"list box",
         [](Form& f, std::function<void()> unload) {
             auto& l = f.add<ListBox>("List1", Rect{0, 0, 2000, 1000});
             l.addItem("A");
             l.addItem("B");
             l.onClick = unload;
         },
         [](QWidget* w) {
             auto* list = w->findChild<QListView*>("List1");
             list->setCurrentIndex(list->model()->index(1, 0));
         }},
        {"check box",
         [](Form& f, std::function<void()> unload) { f.add<CheckBox>("Check1", Rect{0, 0, 2000, 315}).onClick = unload; },
         [](QWidget* w) { w->findChild<QAbstractButton*>("Check1")->click(); }},
        {"tab control",
         [](Form& f, std::function<void()> unload) {
             auto& t = f.add<TabControl>("Tabs1", Rect{0, 0, 4000, 2000});
             t.addTab("One");
             t.addTab("Two");
             t.onClick = [unload](int) { unload(); };
         },
         [](QWidget* w) { w->findChild<QTabBar*>()->setCurrentIndex(1); }},
        {"text box",
         [](Form& f, std::function<void()> unload) { f.add<TextBox>("Text1", Rect{0, 0, 2000, 315}).onChange = unload; },
         [](QWidget* w) {
             auto* edit = w->findChild<QLineEdit*>("Text1");
             QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
             QApplication::sendEvent(edit, &press);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form form(rt, "frmTest");
        int handled = 0;
        c.build(form, [&] {
            ++handled;
            form.unload();
        });
        form.show();
        QWidget* window = rt.windowFor(form);
        ASSERT_NE(window, nullptr);
        c.act(window);
        EXPECT_EQ(handled, 1);
        EXPECT_FALSE(form.isLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A frame added after the load and not yet shown as anything first becomes
// a label's container: it gets its widget then, and the label lies on it.
TEST_F(QtRuntimeTest, AContainerAddedAfterTheLoadTakesItsControlsWidgets) {
    Form form(rt, "frmTest");
    auto& label = form.add<Label>("Label1", Rect{120, 120, 1000, 255});
    form.show();
    auto& frame = form.add<Frame>("Frame1", Rect{});
    label.setContainer(&frame);
    frame.setPlace(Rect{600, 600, 3000, 2000});
    frame.setCaption("Later");
    auto* box = rt.windowFor(form)->findChild<QGroupBox*>("Frame1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "Later");
    EXPECT_EQ(rt.windowFor(form)->findChild<QWidget*>("Label1")->parentWidget(), box);
}

TEST_F(QtRuntimeTest, AListFilledEntryByEntryIsRefilledOnceAfterTheHandler) {
    Form form(rt, "frmSetup");
    auto& people = form.add<ListBox>("List1", Rect{120, 120, 2000, 2000});
    people.setSorted(true);
    form.show();
    auto* list = rt.windowFor(form)->findChild<QListView*>("List1");
    ASSERT_NE(list, nullptr);
    const auto count = [list] { return list->model()->rowCount(); };
    int inserted = 0;
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });

    // One handler adds many entries, as the setup window's load does.
    for (int i = 1999; i >= 0; --i) people.addItem("P" + std::to_string(10000 + i));
    people.setListIndex(5);
    ASSERT_TRUE(processUntil([&] { return count() == 2000; }));
    QApplication::processEvents();

    EXPECT_EQ(inserted, 2000);  // one refill, not one per entry
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "P10000");
    EXPECT_EQ(list->currentIndex().row(), 5);
}

// A refill after a change touches only what changed, and the widgets then show
// exactly what the model holds: the lists' entries, the tree's items under
// their parents with their pictures and expanded states.
TEST_F(QtRuntimeTest, RefillsShowTheModelAfterEveryKindOfChange) {
    Form form(rt, "frmSetup");
    auto& people = form.add<ListBox>("List1", Rect{120, 120, 2000, 2000});
    auto& combo = form.add<ComboBox>("cboPersons", Rect{120, 2200, 2000, 315});
    auto& tree = form.add<Outline>("Outline1", Rect{2200, 120, 3000, 3000});
    people.setSorted(true);
    combo.setSorted(true);
    // The tree's pictures told apart by their widths.
    rt.setPictureProvider([](const std::string& key) {
        QPixmap picture(key == "outline-closed" ? 16 : key == "outline-open" ? 17 : 18, 16);
        picture.fill(Qt::red);
        return picture;
    });
    form.show();
    auto* list = rt.windowFor(form)->findChild<QListView*>("List1");
    auto* box = rt.windowFor(form)->findChild<QComboBox*>("cboPersons");
    auto* view = rt.windowFor(form)->findChild<QTreeView*>("Outline1");
    ASSERT_TRUE(list && box && view);

    auto listShows = [&] {
        QApplication::processEvents();
        std::vector<std::string> shown, boxShown;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            shown.push_back(list->model()->index(i, 0).data().toString().toStdString());
        for (int i = 0; i < box->count(); ++i) boxShown.push_back(box->itemText(i).toStdString());
        EXPECT_EQ(boxShown, combo.items());
        return shown;
    };
    auto fill = [&](std::vector<std::string> names) {
        people.clear();
        combo.clear();
        for (const auto& n : names) people.addItem(n), combo.addItem(n);
    };
    fill({"Dan", "Ann", "Cy", "Bea"});
    EXPECT_EQ(listShows(), (std::vector<std::string>{"Ann", "Bea", "Cy", "Dan"}));
    fill({"Dan", "Ann", "Cy", "Bea", "Bo"});  // one more, in the middle
    EXPECT_EQ(listShows(), people.items());
    people.removeItem(0);
    combo.removeItem(0);
    EXPECT_EQ(listShows(), people.items());
    fill({"Ann", "Ann", "Zed"});  // most of it different
    EXPECT_EQ(listShows(), people.items());
    // The user's pick in the view reaches the list as the user's choosing.
    int clicks = 0;
    people.onClick = [&] { ++clicks; };
    list->setCurrentIndex(list->model()->index(2, 0));
    EXPECT_EQ(people.listIndex(), 2);
    EXPECT_EQ(clicks, 1);
    people.setListIndex(0);  // code: the view follows, no click
    QApplication::processEvents();
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(clicks, 1);
    fill({});
    EXPECT_TRUE(listShows().empty());
    EXPECT_FALSE(list->currentIndex().isValid());

    // The tree as (text, depth, picture width, expanded), in its order.
    using Row = std::tuple<std::string, int, int, bool>;
    auto treeShows = [&] {
        QApplication::processEvents();
        std::vector<Row> rows;
        const QAbstractItemModel* shown = view->model();
        std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
            for (int r = 0; r < shown->rowCount(parent); ++r) {
                const QModelIndex i = shown->index(r, 0, parent);
                EXPECT_EQ(i.parent(), parent);
                rows.emplace_back(i.data().toString().toStdString(), depth,
                                  i.data(Qt::DecorationRole).value<QIcon>().availableSizes().value(0).width(),
                                  view->isExpanded(i));
                walk(i, depth + 1);
            }
        };
        walk(QModelIndex(), 1);
        return rows;
    };
    auto modelRows = [&] {
        std::vector<Row> rows;
        for (const auto& item : tree.items()) rows.emplace_back(item.text, item.level, 16 + item.pictureType, item.expanded);
        return rows;
    };
    // Built the way the group view is: cleared, then every group again.
    auto build = [&](const std::vector<std::pair<std::string, std::vector<std::string>>>& groups) {
        tree.setRedraw(false);
        tree.clear();
        for (const auto& [group, members] : groups) {
            const int g = tree.addItem(group);
            for (const auto& m : members) {
                tree.setListIndex(g);
                tree.setListIndex(tree.addChild(m));
                tree.addChild("PIN #:" + m, Outline::Leaf);
            }
        }
        tree.setListIndex(-1);
        tree.setRedraw(true);
    };
    build({{"GROUPA", {"Ann"}}, {"GROUPB", {"Bea", "Bo"}}, {"GROUPC", {}}, {"GROUPD", {"Dan"}}});
    EXPECT_EQ(treeShows(), modelRows());
    build({{"GROUPA", {"Ann"}}, {"GROUPB", {"Bea", "Bix", "Bo"}}, {"GROUPC", {}}, {"GROUPD", {"Dan"}}});
    EXPECT_EQ(treeShows(), modelRows());
    tree.expand(0);
    tree.expand(1);
    tree.setPictureType(0, Outline::OpenFolder);
    EXPECT_EQ(treeShows(), modelRows());
    build({{"GROUPA", {"Ann"}}, {"GROUPD", {"Dan"}}});  // two groups gone
    EXPECT_EQ(treeShows(), modelRows());
    build({{"GROUPA", {"Ann"}}, {"GROUPAB", {}}, {"GROUPD", {"Dan"}}});  // a lone group in between
    EXPECT_EQ(treeShows(), modelRows());
    build({{"GROUPA", {"Ann", "Dan"}}, {"GROUPD", {}}});  // a member moved to the group above
    EXPECT_EQ(treeShows(), modelRows());

    // The user's expand, collapse and pick reach the outline with the item's
    // place in its order (Dan is item 3: GROUPA, Ann, Ann's PIN, Dan).
    std::vector<std::string> events;
    tree.onExpand = [&](int i) { events.push_back("expand " + std::to_string(i)); };
    tree.onCollapse = [&](int i) { events.push_back("collapse " + std::to_string(i)); };
    const QModelIndex groupA = view->model()->index(0, 0);
    const QModelIndex dan = view->model()->index(1, 0, groupA);
    view->expand(groupA);
    view->expand(dan);
    view->setCurrentIndex(dan);
    EXPECT_EQ(tree.listIndex(), 3);
    view->collapse(dan);
    EXPECT_EQ(events, (std::vector<std::string>{"expand 0", "expand 3", "collapse 3"}));
    EXPECT_EQ(treeShows(), modelRows());
    // The program's pick: the view's current row follows, without a click.
    tree.setListIndex(5);
    QApplication::processEvents();
    EXPECT_EQ(view->currentIndex(), view->model()->index(1, 0));
    EXPECT_EQ(tree.listIndex(), 5);
}

TEST_F(QtRuntimeTest, APicturesReleaseOffThePictureStillReachesItAndKeysRunMenuShortcuts) {
    Form form(rt, "frmQuenlo");
    form.setClientSize(9000, 5000);
    auto& send = form.add<Picture>("Image4", Rect{5880, 1680, 810, 735});
    auto& msg = form.add<TextBox>("txtMessage", Rect{720, 1440, 3135, 735});
    int sent = 0;
    send.onMouseDown = [&](MouseButton b, int, int) {
        if (b == MouseButton::Left) send.setVisible(false);
    };
    send.onMouseUp = [&](MouseButton b, int, int) {
        if (b != MouseButton::Left) return;
        send.setVisible(true);
        ++sent;
    };
    MenuItem& clean = form.menuBar().add("mnuEdit", "&Edit").add("mnuClean", "&Clean database", "Ctrl+Z");
    int cleaned = 0;
    clean.onClick = [&] { ++cleaned; };
    form.show();
    QWidget* window = rt.windowFor(form);
    QWidget* picture = window->findChild<QWidget*>("Image4");
    QWidget* client = window->findChild<QWidget*>("client");
    ASSERT_NE(picture, nullptr);

    const QPointF inside(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, inside, picture->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    EXPECT_FALSE(picture->isVisible()) << "the press hid the top picture";
    // Released over the background, far from the picture.
    const QPointF away(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, away, client->mapToGlobal(away), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(client, &release);
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(picture->isVisible());

    // Ctrl+Z in the message box is the menu's, not the box's undo.
    auto* edit = window->findChild<QLineEdit*>("txtMessage");
    ASSERT_NE(edit, nullptr);
    msg.typeText("abc");
    QKeyEvent ctrlZ(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    QApplication::sendEvent(edit, &ctrlZ);
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(msg.text(), "abc");
    form.findMenu("mnuEdit")->setEnabled(false);
    QApplication::sendEvent(edit, &ctrlZ);
    EXPECT_EQ(cleaned, 1) << "not while the Edit menu is disabled";
}

// 36 by 20 pixels (the size of the test's pictures), a pattern of the key's own.
QPixmap patternFor(const std::string& key) {
    QImage image(36, 20, QImage::Format_RGB32);
    const int seed = static_cast<int>(std::hash<std::string>{}(key) % 200);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(seed + x, 3 * y, (x * y + seed) % 256));
    return QPixmap::fromImage(image);
}

QImage rgb32(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

// A picture is painted when its widget is first drawn, not when the form is
// loaded: a hidden one waits until it is shown. Widgets showing the same key
// share one painting while any of them holds it, and each shows exactly what
// the provider painted.
TEST_F(QtRuntimeTest, PicturesArePaintedWhenFirstDrawnOnceForAllTheirWidgets) {
    std::map<std::string, int> painted;
    rt.setPictureProvider([&](const std::string& key) {
        ++painted[key];
        return patternFor(key);
    });
    Form form(rt, "frmQuenlo");
    form.setClientSize(4500, 3000);
    form.setPicture("background");
    auto& up = form.add<Picture>("Image4", Rect{150, 150, 540, 300});
    auto& again = form.add<Picture>("Image6", Rect{900, 150, 540, 300});
    auto& hidden = form.add<Picture>("Image11", Rect{150, 600, 540, 300});
    auto& face1 = form.add<Command3D>("SSCommand3", Rect{150, 1200, 1500, 375});
    auto& face2 = form.add<Command3D>("SSCommand7", Rect{1800, 1200, 1500, 375});
    up.setPicture("send_en_up");
    again.setPicture("send_en_up");
    hidden.setPicture("send_es_up");
    hidden.setVisible(false);
    face1.setPicture("button");
    face2.setPicture("button");

    form.load();
    EXPECT_TRUE(painted.empty()) << "nothing painted while the window is built";
    form.show();
    QWidget* window = rt.windowFor(form);
    ASSERT_NE(window, nullptr);
    window->grab();  // the window drawn, as on the screen
    EXPECT_EQ(painted, (std::map<std::string, int>{{"background", 1}, {"button", 1}, {"send_en_up", 1}}));
    EXPECT_EQ(rgb32(rt.widgetFor(up)->grab()), rgb32(patternFor("send_en_up")));
    EXPECT_EQ(rgb32(rt.widgetFor(again)->grab()), rgb32(patternFor("send_en_up")));
    // The client's bare corner, left of the first picture, is the background's.
    QWidget* client = window->findChild<QWidget*>("client");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(rgb32(client->grab(QRect(0, 0, 10, 10))), rgb32(patternFor("background")).copy(0, 0, 10, 10));

    hidden.setVisible(true);
    EXPECT_EQ(rgb32(rt.widgetFor(hidden)->grab()), rgb32(patternFor("send_es_up")));
    window->grab();
    EXPECT_EQ(painted, (std::map<std::string, int>{
                           {"background", 1}, {"button", 1}, {"send_en_up", 1}, {"send_es_up", 1}}));

    // Once no window holds it, a picture is painted anew for the next.
    form.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.show();
    rt.windowFor(form)->grab();
    EXPECT_EQ(painted["send_en_up"], 2);
}

}  // namespace

namespace {

// A sizable border with a title bar lets the operator resize the window: the
// controls keep their places and the form's size follows, its place on the
// screen kept. Fixed borders, and a sizable one without a title bar, keep the
// window's size. Shown, each window first has exactly the form's size.
TEST_F(QtRuntimeTest, OnlyASizableTitledWindowCanBeResizedAndTheFormsSizeFollows) {
    struct Case {
        const char* name;
        BorderStyle border;
        bool titled;
        bool menu;
        bool resizable;
    };
    for (const Case c : {Case{"sizable", BorderStyle::Sizable, true, false, true},
                         Case{"sizable with a menu bar", BorderStyle::Sizable, true, true, true},
                         Case{"fixed single", BorderStyle::FixedSingle, true, false, false},
                         Case{"fixed dialog", BorderStyle::FixedDialog, true, false, false},
                         Case{"sizable without a title bar", BorderStyle::Sizable, false, false, false}}) {
        SCOPED_TRACE(c.name);
        Form form(rt, "frmPre1");
        form.setBorderStyle(c.border);
        form.setControlBox(c.titled);
        if (c.titled) form.setCaption("Pre-defined messages");
        if (c.menu) form.menuBar().add("mnuFile", "&File").add("mnuExit", "E&xit");
        form.setClientSize(3480, 3390);
        form.move(1500, 1200);
        auto& text = form.add<TextBox>("Text1", Rect{120, 960, 3135, 1215});
        form.show();
        QWidget* window = rt.windowFor(form);
        QWidget* client = window->findChild<QWidget*>("client");
        QWidget* box = window->findChild<QWidget*>("Text1");
        ASSERT_NE(client, nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(client->size(), QSize(232, 226));
        EXPECT_EQ(form.clientSize(), (Size{3480, 3390}));
        EXPECT_EQ(window->minimumSize() == window->maximumSize(), !c.resizable);

        // The operator drags the border.
        const QPoint at = window->pos();
        window->resize(window->width() + 40, window->height() - 30);
        QCoreApplication::processEvents();
        if (c.resizable) {
            EXPECT_EQ(client->size(), QSize(272, 196));
            EXPECT_EQ(form.clientSize(), (Size{272 * 15, 196 * 15}));
        } else {
            EXPECT_EQ(client->size(), QSize(232, 226));
            EXPECT_EQ(form.clientSize(), (Size{3480, 3390}));
        }
        EXPECT_EQ(window->pos(), at);
        EXPECT_EQ((Rect{form.place().left, form.place().top, 0, 0}), (Rect{1500, 1200, 0, 0}));
        EXPECT_EQ(box->geometry(), QRect(8, 64, 209, 81));
        EXPECT_EQ(text.place(), (Rect{120, 960, 3135, 1215}));

        // The program's own size still reaches the window.
        form.setClientSize(3000, 3000);
        EXPECT_EQ(client->size(), QSize(200, 200));
        form.unload();
    }
}

}  // namespace
