// A locked multi-line box in the Qt view: read-only, showing every kind of
// line end the model may hold as one line break, and typing reaches nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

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

}  // namespace
