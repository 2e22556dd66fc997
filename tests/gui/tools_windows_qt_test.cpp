// The pre-defined messages window and the log viewer in the Qt backend,
// offscreen: real windows at their twip geometry, the topic list and the
// message box as widgets, the log in a plain-text view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/main_window.h"
#include "platform/db/recordset.h"
#include "platform/qt/qt_runtime.h"
#include "support/qt_app.h"
#include "support/qt_program_folder.h"
#include "tools/log_viewer.h"
#include "tools/predefined_window.h"

namespace tv::test {
namespace {

// Registering the Qt environment at static initialisation gives every test here a running
// application; the pointer is kept only so the call runs.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Each test gets a main window loaded over its own program folder, whose PreDefined table holds
// two topics; the viewer is kept in the fixture so TearDown can drop it first.
class ToolsWindowsQt : public ::testing::Test, public QtProgramFolder {
protected:
    void SetUp() override {
        // The rows go in as "Weather" then "Alarm", yet the combo lists "Alarm" first, so the test
        // relies on the topics being sorted rather than kept in insertion order.
        for (const char* topic : {"Weather", "Alarm"}) {
            auto rs = shared.gdbMain->openRecordset("PreDefined");
            rs->addNew();
            rs->setField("Topic", topic);
            rs->setField("Message", std::string(topic) + " message");
            rs->update();
        }
        main = std::make_unique<app::MainWindow>(runtime, shared);
        // Loaded without its start-up, as the program has it when a menu runs.
        main->onLoad = nullptr;
        main->load();
    }
    void TearDown() override {
        // The viewer is dropped before the main window, and the deferred deletes are then flushed,
        // so no window of one test lingers into the next.
        viewer.reset();
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Twips become pixels at 15 to one, with integer division; the clear button's {3360, 5280,
    // 1095, 375} must land at QRect(224, 352, 73, 25).
    static void expectGeometry(QWidget* widget, const forms::Rect& twips) {
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), QRect(twips.left / 15, twips.top / 15, twips.width / 15, twips.height / 15))
            << widget->objectName().toStdString();
    }

    std::unique_ptr<app::MainWindow> main;
    std::unique_ptr<tools::LogViewer> viewer;
};

TEST_F(ToolsWindowsQt, PredefinedMessagesIsAModalWindowWhoseTopicPickShowsTheMessage) {
    bool inspected = false;
    // The check is set up before Ctrl+P opens the window, and it runs inside that window's modal
    // loop.
    checkModal(50, [&] {
        tools::PredefinedWindow* w = nullptr;
        for (forms::Form* f : runtime.forms())
            if (auto* p = dynamic_cast<tools::PredefinedWindow*>(f)) w = p;
        ASSERT_NE(w, nullptr);
        QWidget* window = runtime.windowFor(*w);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(window->windowTitle().toStdString(), "Pre-defined messages");
        // With no close box, the post button is the way out of the window in this test.
        EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_NE(window->minimumSize(), window->maximumSize());  // its sizable border

        auto* combo = qobject_cast<QComboBox*>(runtime.widgetFor(w->Combo1));
        ASSERT_NE(combo, nullptr);
        expectGeometry(combo, w->Combo1.place());
        EXPECT_TRUE(combo->isEditable());
        EXPECT_EQ(combo->completer(), nullptr);  // typing completes nothing
        // The list is filled only after the load has finished, so the queued events must run
        // before the count is read.
        QCoreApplication::processEvents();       // the list is filled once the load is done
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0).toStdString(), "Alarm");
        EXPECT_EQ(combo->currentText().toStdString(), "Message Topic");

        // The operator picks "Weather" from the open list.
        combo->showPopup();
        combo->setCurrentIndex(1);
        // setCurrentIndex alone does not send activated, which is what a pick from the list sends,
        // so it is emitted by hand; index 1 is "Weather" in the sorted list.
        emit combo->activated(1);
        combo->hidePopup();
        auto* text = qobject_cast<QPlainTextEdit*>(runtime.widgetFor(w->Text1));
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->isReadOnly());
        EXPECT_EQ(text->toPlainText().toStdString(), "Weather message");

        auto* post = qobject_cast<QPushButton*>(runtime.widgetFor(w->SSCommand5));
        ASSERT_NE(post, nullptr);
        expectGeometry(post, w->SSCommand5.place());
        EXPECT_EQ(post->text().toStdString(), "&Post the message");
        inspected = true;
        // The click ends the modal window; the posted text is checked in the main window's message
        // box once openPredefinedMessages returns.
        post->click();
    });
    // The menu handler is replaced so that Ctrl+P opens the window aimed at the main window's
    // message box.
    main->mnuPredefined.onClick = [&] { tools::openPredefinedMessages(runtime, shared, main->txtMessage); };
    main->keyPress("Ctrl+P");
    EXPECT_TRUE(inspected);
    EXPECT_EQ(main->txtMessage.text(), "Weather message");
}

TEST_F(ToolsWindowsQt, TheLogViewerShowsTheLogTakesTypingSavesNoneAndComesForwardWhenOpenedAgain) {
    // The file uses CRLF line ends. The box shows LF, while Text1.text() keeps the file's bytes,
    // as the check after the typing shows.
    dir.write("logfile.dat", "4/19/1997:10:32:15 AM Unit: 1234 Message: one\r\ntwo\r\n");
    viewer = std::make_unique<tools::LogViewer>(runtime, shared);
    viewer->open();
    tools::LogWindow* w = viewer->window();
    ASSERT_NE(w, nullptr);
    QWidget* window = runtime.windowFor(*w);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle().toStdString(), "Tessivar v1.1 - Log file");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    auto* text = qobject_cast<QPlainTextEdit*>(runtime.widgetFor(w->Text1));
    ASSERT_NE(text, nullptr);
    expectGeometry(text, w->Text1.place());
    EXPECT_FALSE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText().toStdString(), "4/19/1997:10:32:15 AM Unit: 1234 Message: one\ntwo\n");
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Typing goes into the box, never into the file.
    const std::string log = dir.read("logfile.dat");
    text->setFocus();
    // The key is sent straight to the box; it lands before the existing text.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(text, &key);
    EXPECT_EQ(w->Text1.text(), "x" + log);
    EXPECT_EQ(dir.read("logfile.dat"), log);

    auto* clear = qobject_cast<QPushButton*>(runtime.widgetFor(w->SSCommand2));
    ASSERT_NE(clear, nullptr);
    // This place is fixed in twips here, not read from the control.
    expectGeometry(clear, {3360, 5280, 1095, 375});
    clear->click();
    EXPECT_EQ(text->toPlainText().toStdString(), "Tessivar 1.1 - Log File\n***********************************\n");

    // Opening again brings the same form and window forward instead of making a new one.
    viewer->open();
    EXPECT_EQ(viewer->window(), w);
    EXPECT_EQ(runtime.windowFor(*w), window);

    QCoreApplication::sendEvent(text, &key);
    // The second typed x is not in the file afterwards: the file holds only the cleared header, in
    // CRLF.
    window->close();  // the close box
    EXPECT_EQ(viewer->window(), nullptr);
    const std::string header = dir.read("logfile.dat");
    EXPECT_EQ(header, "Tessivar 1.1 - Log File\r\n***********************************\r\n");
    // A fresh window reads that header back unchanged.
    viewer->open();
    EXPECT_EQ(viewer->window()->Text1.text(), header);
}

}  // namespace
}  // namespace tv::test
