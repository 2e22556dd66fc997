// A locked multi-line box in the Qt view: read-only, showing every kind of
// line end the model may hold as one line break, typing reaching nothing, and
// a large text arriving in slices of whole lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <optional>
#include <string>

#include "platform/forms/form.h"
#include "platform/qt/qt_runtime.h"
#include "support/qt_app.h"

using namespace tv::forms;
using tv::test::processUntil;

namespace {

// The log viewer's box on a form of its own, shown.
struct LockedTextQt : ::testing::Test {
    ~LockedTextQt() override {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void SetUp() override {
        form.emplace(rt, "Form3");
        box = &form->add<TextBox>("Text1", Rect{120, 120, 6375, 4815});
        box->setMultiLine(true);
        box->setLocked(true);
        form->show();
        edit = rt.windowFor(*form)->findChild<QPlainTextEdit*>("Text1");
        ASSERT_NE(edit, nullptr);
    }
    tv::qt::QtRuntime rt;
    std::optional<Form> form;
    TextBox* box = nullptr;
    QPlainTextEdit* edit = nullptr;
};

TEST_F(LockedTextQt, ShowsTheModelsLinesReadOnly) {
    EXPECT_TRUE(edit->isReadOnly());
    box->setText("one\r\ntwo\rthree\nfour\r\n");
    EXPECT_EQ(edit->toPlainText(), "one\ntwo\nthree\nfour\n");

    edit->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(edit, &key);
    EXPECT_EQ(edit->toPlainText(), "one\ntwo\nthree\nfour\n");
    EXPECT_EQ(box->text(), "one\r\ntwo\rthree\nfour\r\n");

    box->setLocked(false);
    EXPECT_FALSE(edit->isReadOnly());
}

TEST_F(LockedTextQt, ALargeTextArrivesInWholeLinesAndALaterTextReplacesItUnmixed) {
    std::string large;
    for (int i = 0; i < 40000; ++i) large += "entry " + std::to_string(i) + " ñandú, a line of the log\r\n";
    QString expected = QString::fromStdString(large);
    expected.replace("\r\n", "\n");

    box->setText(large);
    // The first lines show at once, cut after a line break.
    const QString first = edit->toPlainText();
    EXPECT_GT(first.size(), 0);
    EXPECT_LT(first.size(), expected.size());
    EXPECT_TRUE(first.endsWith('\n'));
    EXPECT_TRUE(expected.startsWith(first));
    ASSERT_TRUE(processUntil([&] { return edit->toPlainText() == expected; }));

    // Replaced while it is still arriving: only the new text stays.
    box->setText(large + large);
    box->setText("short\r\n");
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_EQ(edit->toPlainText(), "short\n");
    EXPECT_EQ(box->text(), "short\r\n");
}

}  // namespace
