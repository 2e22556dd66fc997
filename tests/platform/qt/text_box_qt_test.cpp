// Multi-line boxes in the Qt view: a locked one read-only, showing every kind
// of line end the model may hold as one line break and typing reaching
// nothing; one for large texts filled in slices of whole lines, taking the
// operator's edits into the model only when the model is read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <optional>
#include <string>

#include "platform/forms/form.h"
#include "platform/qt/qt_runtime.h"
#include "support/qt_app.h"

using namespace tv::forms;
using tv::test::processUntil;

namespace {

// The log viewer's box on a form of its own, shown.
struct TextBoxQt : ::testing::Test {
    ~TextBoxQt() override {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void SetUp() override {
        form.emplace(rt, "Form3");
        box = &form->add<TextBox>("Text1", Rect{120, 120, 6375, 4815});
        box->setMultiLine(true);
        form->show();
        edit = rt.windowFor(*form)->findChild<QPlainTextEdit*>("Text1");
        ASSERT_NE(edit, nullptr);
    }
    tv::qt::QtRuntime rt;
    std::optional<Form> form;
    TextBox* box = nullptr;
    QPlainTextEdit* edit = nullptr;
};

void typeKey(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
}

std::string largeLog() {
    std::string large;
    for (int i = 0; i < 40000; ++i) large += "entry " + std::to_string(i) + " ñandú, a line of the log\r\n";
    return large;
}

TEST_F(TextBoxQt, ALockedBoxShowsTheModelsLinesReadOnly) {
    box->setLocked(true);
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

TEST_F(TextBoxQt, ALargeTextArrivesInWholeLinesAndALaterTextReplacesItUnmixed) {
    box->setLargeText(true);
    const std::string large = largeLog();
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

// Typing into a box for large texts, while the text still arrives and after:
// the model hears of it only when it is read (no copy of the whole text per
// keystroke), and then has every edit, the rest of the text and the caret.
TEST_F(TextBoxQt, ALargeBoxTakesTheOperatorsEditsWhenTheModelIsRead) {
    box->setLargeText(true);
    ASSERT_FALSE(edit->isReadOnly());
    int changes = 0;
    box->onChange = [&] { ++changes; };
    const std::string large = largeLog();
    box->setText(large);
    changes = 0;
    ASSERT_LT(edit->toPlainText().size(), QString::fromStdString(large).size());  // still arriving

    edit->setFocus();
    QTextCursor start = edit->textCursor();
    start.setPosition(0);
    edit->setTextCursor(start);
    typeKey(edit, Qt::Key_A, "a");
    typeKey(edit, Qt::Key_B, "b");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(box->hasPendingEdits());
    EXPECT_EQ(box->text(), "ab" + large);  // read while the rest arrives
    EXPECT_EQ(box->selStart(), 2u);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(box->hasPendingEdits());

    // The rest arrives after the typed text, and nothing of it can be undone.
    QString expected = QString::fromStdString("ab" + large);
    expected.replace("\r\n", "\n");
    ASSERT_TRUE(processUntil([&] { return edit->toPlainText() == expected; }));
    edit->undo();
    EXPECT_EQ(edit->toPlainText(), expected);

    // A line typed at the end reaches the model in its own line ends.
    QTextCursor end = edit->textCursor();
    end.movePosition(QTextCursor::End);
    edit->setTextCursor(end);
    typeKey(edit, Qt::Key_Return, "\r");
    typeKey(edit, Qt::Key_Z, "z");
    const std::string now = box->text();
    EXPECT_EQ(now.substr(now.size() - 5), "\r\n\r\nz");
    EXPECT_EQ(box->selStart(), charCount(now));

    // The program's text replaces all of it.
    box->setText("short\r\n");
    EXPECT_EQ(edit->toPlainText(), "short\n");
    EXPECT_EQ(box->text(), "short\r\n");
    EXPECT_FALSE(box->hasPendingEdits());
}

}  // namespace
