// A locked multi-line box in the Qt view: read-only, showing every kind of
// line end the model may hold as one line break, and typing reaches nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <functional>

#include "platform/forms/form.h"
#include "platform/qt/qt_runtime.h"

using namespace tv::forms;

namespace {

TEST(LockedTextQt, ShowsTheModelsLinesReadOnly) {
    tv::qt::QtRuntime rt;
    {
        Form form(rt, "Form3");
        auto& box = form.add<TextBox>("Text1", Rect{120, 120, 6375, 4815});
        box.setMultiLine(true);
        box.setLocked(true);
        form.show();
        auto* edit = rt.windowFor(form)->findChild<QPlainTextEdit*>("Text1");
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());

        box.setText("one\r\ntwo\rthree\nfour\r\n");
        EXPECT_EQ(edit->toPlainText(), "one\ntwo\nthree\nfour\n");

        edit->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QCoreApplication::sendEvent(edit, &key);
        EXPECT_EQ(edit->toPlainText(), "one\ntwo\nthree\nfour\n");
        EXPECT_EQ(box.text(), "one\r\ntwo\rthree\nfour\r\n");

        box.setLocked(false);
        EXPECT_FALSE(edit->isReadOnly());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop until `done` holds, for at most 10 s.
bool processUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(LockedTextQt, ALargeTextArrivesInWholeLinesAndALaterTextReplacesItUnmixed) {
    tv::qt::QtRuntime rt;
    {
        Form form(rt, "Form3");
        auto& box = form.add<TextBox>("Text1", Rect{120, 120, 6375, 4815});
        box.setMultiLine(true);
        box.setLocked(true);
        form.show();
        auto* edit = rt.windowFor(form)->findChild<QPlainTextEdit*>("Text1");
        ASSERT_NE(edit, nullptr);

        std::string large;
        for (int i = 0; i < 40000; ++i) large += "entry " + std::to_string(i) + " ñandú, a line of the log\r\n";
        QString expected = QString::fromStdString(large);
        expected.replace("\r\n", "\n");

        box.setText(large);
        // The first lines show at once, cut after a line break.
        const QString first = edit->toPlainText();
        EXPECT_GT(first.size(), 0);
        EXPECT_LT(first.size(), expected.size());
        EXPECT_TRUE(first.endsWith('\n'));
        EXPECT_TRUE(expected.startsWith(first));
        ASSERT_TRUE(processUntil([&] { return edit->toPlainText() == expected; }));

        // Replaced while it is still arriving: only the new text stays.
        box.setText(large + large);
        box.setText("short\r\n");
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        EXPECT_EQ(edit->toPlainText(), "short\n");
        EXPECT_EQ(box.text(), "short\r\n");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
