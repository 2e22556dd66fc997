// A locked text box: the user cannot change it, the program can; a box for
// large texts takes the edits its widget holds when it is read.
#include <gtest/gtest.h>

#include "platform/forms/headless_runtime.h"

using namespace tv::forms;

namespace {

// The log viewer's box on a shown form.
struct LogBox : ::testing::Test {
    LogBox() {
        form.show();
        box.setMultiLine(true);
    }
    HeadlessRuntime rt;
    Form form{rt, "Form3"};
    TextBox& box = form.add<TextBox>("Text1", Rect{120, 120, 6375, 4815});
};

TEST_F(LogBox, LockedRefusesTypingAndWidgetEditsButTakesTextFromCode) {
    box.setLocked(true);
    int changes = 0;
    box.onChange = [&] { ++changes; };

    box.setText("line one\r\nline two");
    box.typeText("typed");
    box.userEdit("edited in the widget");
    EXPECT_EQ(box.text(), "line one\r\nline two");
    EXPECT_EQ(changes, 1);

    box.setLocked(false);
    box.typeText(">");
    EXPECT_EQ(box.text(), ">line one\r\nline two");
}

}  // namespace

// Edits a backend keeps in its widget are taken once, before the box is next
// read or changed, so reads, onChange and code see them.
TEST_F(LogBox, ForLargeTextsPendingEditsAreTakenOnceBeforeItIsReadOrChanged) {
    box.setLargeText(true);
    box.setText("log\r\n");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    int takes = 0;
    const auto pending = [&](std::string widgetText) {
        box.setPendingEdits([this, &takes, widgetText] {
            ++takes;
            box.userEdit(widgetText);
            box.setSelStart(2);
        });
    };

    pending("x log\r\n");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box.selStart(), 2u);
    EXPECT_EQ(box.text(), "x log\r\n");
    EXPECT_EQ(takes, 1);
    EXPECT_EQ(changes, 1);

    // Code that changes the box works on the taken text.
    pending("xy log\r\n");
    box.setSelText("!");
    EXPECT_EQ(box.text(), "xy! log\r\n");
    pending("gone");
    box.setText("header\r\n");
    EXPECT_EQ(takes, 3);
    EXPECT_EQ(box.text(), "header\r\n");
    EXPECT_FALSE(box.hasPendingEdits());
}
