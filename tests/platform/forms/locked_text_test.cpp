// A locked text box: the user cannot change it, the program can.
#include <gtest/gtest.h>

#include "platform/forms/headless_runtime.h"

using namespace tv::forms;

namespace {

TEST(LockedTextBox, RefusesTypingAndWidgetEditsButTakesTextFromCode) {
    HeadlessRuntime rt;
    Form form{rt, "Form3"};
    form.show();
    auto& box = form.add<TextBox>("Text1", Rect{120, 120, 6375, 4815});
    box.setMultiLine(true);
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
