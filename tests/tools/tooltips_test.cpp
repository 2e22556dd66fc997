// Tooltips driven headless: the test moves the pointer and the virtual clock,
// the service's timer polls the window under the pointer.
#include "tools/tooltips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/headless_runtime.h"

namespace tv::test {
namespace {

using forms::Point;
using forms::Rect;
using tools::Tooltips;

// A main window, a second window of the program and the setup window's name
// boxes, with controls tagged as the program tags them.
class TipsTest : public ::testing::Test {
protected:
    TipsTest() {
        // The screen is 800 by 600 pixels at 15 twips per pixel in each direction; the edge cases
        // in WrapWidthsAndEdgeFlips rest on this, as 800 * 15 = 12000 is the right edge and 600 *
        // 15 = 9000 the bottom.
        rt.setScreen(forms::ScreenInfo{800, 600, 15, 15, 16, 1});
        persons.setTag("EscogerUsuario");
        message.setTag("Message");
        clear.setTag("Clear");
        queue.setTag("Queue");
        caption.setTag("Message");
        picture.setTag("Send");
        groups.setTag("AvailableGroups");
        framed.setTag("Clear");
        // The framed button's place is taken inside the frame, so its {100, 100} is not the main
        // window's top-left corner.
        framed.setContainer(&frame);
        savePre.setTag("SavePre");
        // Showing the main window makes it the active window, and tips appear only over the active
        // window's controls.
        main.show();
    }

    // Zero for either interval falls back to the default, 1000 ms delay and 50 ms poll, as
    // StartTakesIntervalsFrom20To5000AndDefaultsOtherwise checks.
    void start(int delay = 0, int poll = 0) {
        tips.TipsCreateWindow();
        tips.TipsStart(delay, poll);
    }
    // The runtime is told the pointer's screen place in pixels, the form under it and the control
    // under it; comboEdit puts the pointer on a combo box's edit field.
    void hover(forms::Control& control, Point at = {100, 100}, bool comboEdit = false) {
        rt.movePointer(at, control.form(), &control, comboEdit);
    }
    // frmTip() is null after TipsStop and before the window is first created, so this check comes
    // before isShown().
    bool shown() const { return tips.frmTip() != nullptr && tips.frmTip()->isShown(); }
    // The tip window must exist when this is called; start() or TipsCreateWindow() has to have
    // run.
    std::string text() const { return tips.frmTip()->lblTip.caption(); }
    // The timer runs at the delay while no tip is up and at the poll while one is shown, so this
    // reads which of the two phases the service is in.
    int interval() const { return tips.frmTip()->tmrTip.interval(); }

    forms::HeadlessRuntime rt;
    forms::Form main{rt, "frmQuenlo"};
    forms::ComboBox& persons = main.add<forms::ComboBox>("cboPersons", {1200, 120, 2175, 315});
    forms::TextBox& message = main.add<forms::TextBox>("txtMessage", {720, 1440, 3135, 735});
    forms::Command3D& clear = main.add<forms::Command3D>("SSCommand6", {0, 0, 900, 400});
    forms::Command3D& queue = main.add<forms::Command3D>("SSCommand7", {1000, 0, 900, 400});
    forms::Label& caption = main.add<forms::Label>("Label2", {0, 1440, 700, 200});
    forms::Picture& picture = main.add<forms::Picture>("picSend", {0, 3000, 900, 400});
    forms::ComboBox& groups = main.add<forms::ComboBox>("Combo5", {0, 3500, 900, 300});
    forms::Frame& frame = main.add<forms::Frame>("Frame1", {3000, 3000, 2000, 1000});
    forms::Command3D& framed = main.add<forms::Command3D>("SSCommand16", {100, 100, 900, 400});
    forms::Form pre{rt, "frmPre1"};
    forms::Command3D& savePre = pre.add<forms::Command3D>("SSCommand4", {0, 0, 900, 400});
    // Declared after the runtime and the forms, so it is built after them and torn down before
    // them.
    Tooltips tips{rt};
};

TEST_F(TipsTest, StartTakesIntervalsFrom20To5000AndDefaultsOtherwise) {
    struct Case {
        int delay, poll, wantDelay, wantPoll;
    };
    // Each bound is checked on its own: {-300, 21} keeps the poll of 21 but defaults the delay,
    // and {700, 32767} keeps the delay of 700 but defaults the poll. 19 and 5001 fall just outside
    // the 20 to 5000 range.
    for (const Case& c : std::vector<Case>{{0, 0, 1000, 50},
                                           {20, 5000, 20, 5000},
                                           {5000, 20, 5000, 20},
                                           {19, 5001, 1000, 50},
                                           {-300, 21, 1000, 21},
                                           {700, 32767, 700, 50}}) {
        SCOPED_TRACE(std::to_string(c.delay) + " " + std::to_string(c.poll));
        start(c.delay, c.poll);
        EXPECT_EQ(tips.tipDelay(), c.wantDelay);
        EXPECT_EQ(tips.tipPoll(), c.wantPoll);
        EXPECT_EQ(interval(), c.wantDelay);
        // Starting arms the timer with the delay, so it next fires exactly one delay after the
        // current virtual time.
        EXPECT_EQ(rt.nextDue(tips.frmTip()->tmrTip), rt.virtualClock().nowMs() + c.wantDelay);
    }
}

TEST_F(TipsTest, CreateWindowMakesAHiddenPaleYellowWindowWithoutTitleAndTheTimerOff) {
    tips.TipsCreateWindow();
    tools::TipWindow* tip = tips.frmTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isLoaded());
    EXPECT_FALSE(tip->isShown());
    EXPECT_EQ(tip->caption(), "");
    EXPECT_FALSE(tip->controlBox());
    EXPECT_EQ(tip->backColor(), (forms::Rgb{255, 255, 128}));
    EXPECT_EQ(tip->lblTip.look().foreColor, (forms::Rgb{0, 0, 0}));
    EXPECT_EQ(tip->lblTip.look().backColor, (forms::Rgb{255, 255, 128}));
    EXPECT_TRUE(tip->lblTip.autoSize());
    EXPECT_EQ(tip->lblTip.place().left, 30);
    EXPECT_EQ(tip->lblTip.place().top, 15);
    // Creating the window leaves the timer unarmed; only TipsStart sets it going.
    EXPECT_FALSE(rt.nextDue(tip->tmrTip).has_value());
    // A thin border: the window is 2 pixels wider and higher than its inside.
    EXPECT_EQ(tip->place().width - tip->clientSize().width, 30);
    EXPECT_EQ(tip->place().height - tip->clientSize().height, 30);

    // Again while loaded: the same window, set up again.
    tips.TipsStart(0, 0);
    // TipsStart armed the timer just before, so this call must both reuse the loaded window and
    // switch its timer off again.
    tips.TipsCreateWindow();
    EXPECT_EQ(tips.frmTip(), tip);
    EXPECT_FALSE(rt.nextDue(tip->tmrTip).has_value());
}

TEST_F(TipsTest, ATipAppearsOnceThePointerHasRestedForTheDelayWithoutTakingTheFocus) {
    start();
    hover(message);
    // 999 ms then 1 ms pins the showing to exactly the 1000 ms default delay.
    rt.advance(999);
    EXPECT_FALSE(shown());
    rt.advance(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "Type the message");
    // Once a tip is up, the timer drops from the delay to the 50 ms poll.
    EXPECT_EQ(interval(), 50);
    // Showing the tip leaves the main window active, so typing still reaches it.
    EXPECT_EQ(rt.activeForm(), &main);
}

TEST_F(TipsTest, ThePersonListShowsItsTipOverItsEditField) {
    start();
    hover(persons, {100, 100}, true);
    rt.advance(1000);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "Person to page");
}

TEST_F(TipsTest, FromOneTippedButtonStraightToAnotherTheTipFollowsWithinThePoll) {
    start();
    hover(clear);
    rt.advance(1000);
    ASSERT_EQ(text(), "Clear the message box");
    hover(queue, {160, 100});
    // The timer is already at the 50 ms poll, so the second button's tip comes at the next tick
    // instead of after a fresh 1000 ms delay.
    rt.advance(50);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "Add this message to queue");
}

// On a busy machine the pointer moves on while the tips read it: the place
// and the control under it come from one reading, so the tip is the
// control's own and lies beside it, and the next poll follows the pointer.
TEST_F(TipsTest, ThePlaceAndTheControlUnderThePointerComeFromOneReading) {
    start();
    hover(clear, {100, 100});
    // The tick reads the pointer over clear at (100, 100), and only afterwards is it moved to
    // (400, 300) over queue.
    rt.movePointerAfterNextReading({400, 300}, main, &queue);
    rt.advance(1000);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "Clear the message box");
    // The tip sits 2 pixels left of and 18 pixels below the reading: (100 - 2) * 15 and (100 + 18)
    // * 15 twips.
    EXPECT_EQ(tips.frmTip()->place().left, 98 * 15);
    EXPECT_EQ(tips.frmTip()->place().top, 118 * 15);
    rt.advance(50);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "Add this message to queue");
    // The next poll uses the new reading, (400 - 2) and (300 + 18) pixels.
    EXPECT_EQ(tips.frmTip()->place().left, 398 * 15);
    EXPECT_EQ(tips.frmTip()->place().top, 318 * 15);
}

TEST_F(TipsTest, APointerStillOverTheRememberedWindowLeavesTheTipWhereItIs) {
    start();
    hover(message, {100, 100});
    rt.advance(1000);
    const Rect place = tips.frmTip()->place();
    // Moving within the same control does not count as a change of window, so the tip keeps its
    // first place even after 500 ms of polling.
    hover(message, {140, 130});
    rt.advance(500);
    EXPECT_TRUE(shown());
    EXPECT_EQ(tips.frmTip()->place(), place);
}

TEST_F(TipsTest, LeavingForAnotherProgramHidesTheTipUntilThePointerCrossesAnotherWindowOfOurs) {
    start();
    hover(clear);
    rt.advance(1000);
    ASSERT_TRUE(shown());

    rt.movePointerOutside({900, 100});
    rt.advance(50);
    EXPECT_FALSE(shown());
    // With the tip hidden, the timer goes back from the poll to the 1000 ms delay.
    EXPECT_EQ(interval(), 1000);

    // Back on the same control: it is still the remembered window.
    hover(clear);
    // Clear is still the window remembered from before, so not even 5000 ms brings its tip back.
    rt.advance(5000);
    EXPECT_FALSE(shown());

    // Over the form's background, then the control again.
    rt.movePointer({50, 50}, main);
    rt.advance(1000);
    EXPECT_FALSE(shown());
    hover(clear);
    rt.advance(1000);
    EXPECT_TRUE(shown());
}

TEST_F(TipsTest, AnotherProgramBecomingActiveHidesTheTip) {
    start();
    hover(message);
    rt.advance(1000);
    ASSERT_TRUE(shown());
    // A null active form stands for another program holding the focus.
    rt.setActiveForm(nullptr);
    rt.advance(50);
    EXPECT_FALSE(shown());
    EXPECT_EQ(interval(), 1000);
}

TEST_F(TipsTest, ThePointerOnTheTipWindowHidesItAndKeepsTheInterval) {
    start();
    hover(message);
    rt.advance(1000);
    ASSERT_TRUE(shown());
    // The label has no window: the pointer is over the tip window itself.
    hover(tips.frmTip()->lblTip);
    rt.advance(50);
    EXPECT_FALSE(shown());
    // Unlike leaving the program, this keeps the 50 ms poll rather than going back to the delay.
    EXPECT_EQ(interval(), 50);
}

TEST_F(TipsTest, ControlsWithoutAWindowOrWithoutARowShowNoTip) {
    start();
    struct Case {
        const char* what;
        forms::Control* control;
    };
    for (const Case& c : std::vector<Case>{{"a label tagged Message", &caption},
                                           {"a picture tagged Send", &picture},
                                           {"a combo box tagged AvailableGroups", &groups}}) {
        SCOPED_TRACE(c.what);
        hover(*c.control);
        // 3000 ms covers three default delays, so a tip that was going to appear would have done
        // so.
        rt.advance(3000);
        EXPECT_FALSE(shown());
        // The timer stays at the delay because no tip was ever shown.
        EXPECT_EQ(interval(), 1000);
    }
    // A button inside a frame is a window of its own.
    hover(framed);
    rt.advance(1000);
    // Here the 1000 ms default delay does show the tip, unlike the three cases above.
    EXPECT_EQ(text(), "Clear the message box");
}

TEST_F(TipsTest, OnlyTheActiveWindowsControlsShowTips) {
    start();
    pre.show();
    // Shown last, the main window is the active one, leaving pre inactive.
    main.show();
    hover(savePre);
    rt.advance(3000);
    EXPECT_FALSE(shown());

    pre.show();  // now the active window
    // Resting on pre's background first means savePre is reached from another window of ours, not
    // as the window last read.
    rt.movePointer({50, 50}, pre);
    rt.advance(1000);
    hover(savePre);
    rt.advance(1000);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), "Save this message");
}

TEST_F(TipsTest, TheTableMatchesWholeTagsExactly) {
    struct Case {
        const char* tag;
        const char* text;
    };
    // Tags are matched exactly: a lowercase "message", a trailing space or an empty tag give no
    // text. "AvailableGroups" also gives an empty text, and the "N" and "C" arguments reach none
    // of these rows.
    for (const Case& c : std::vector<Case>{{"EscogerUsuario", "Person to page"},
                                           {"Send", "Send the message"},
                                           {"Apply", "Save Info"},
                                           {"CountUser", "Count records"},
                                           {"CountCompany", "Count records"},
                                           {"Next", "Next Record"},
                                           {"cboGroups1", "Select your group to page"},
                                           {"TimeOutInSeconds", "Time out to detect the paging company's carrier"},
                                           {"AddPre", "Add new message"},
                                           {"RemovePre", "Remove active message"},
                                           {"UnloadPre", "Unload form"},
                                           {"PostPre", "Post active message to transmit now!!"},
                                           {"AvailableGroups", ""},
                                           {"message", ""},
                                           {"Message ", ""},
                                           {"", ""}}) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(tools::tipTextForTag(c.tag, "N", "C"), c.text);
    }
}

TEST_F(TipsTest, NameRowsTakeTheSetupWindowsBoxesAtTheMomentOfShowing) {
    forms::Form setup{rt, "frmSetup"};
    auto& txtName = setup.add<forms::TextBox>("txtName", {0, 0, 2000, 300});
    auto& txtPaging = setup.add<forms::TextBox>("txtPaging", {0, 400, 2000, 300});
    // The callback is asked for the setup window's boxes each time a text is worked out, so
    // whatever the boxes hold at that moment is used.
    tips.setNameBoxes([&] { return tools::Tooltips::NameBoxes{&txtName, &txtPaging}; });
    struct Case {
        const char* tag;
        const char* name;
        const char* company;
        const char* text;
    };
    // Name and company text goes in as typed, so an apostrophe stays and an empty box leaves just
    // "'s info".
    const std::vector<Case> cases{{"SaveUser", "Ana", "Skytel", "Save Ana's info"},
                                  {"EditUser", "Ana", "Skytel", "Modify Ana's info"},
                                  {"DeleteUser", "Ana", "Skytel", "Delete Ana's info"},
                                  {"SaveUser", "", "Skytel", "Save 's info"},
                                  {"SaveCompany", "Ana", "Skytel", "Save Skytel's info"},
                                  {"EditCompany", "Ana", "Sky'tel", "Modify Sky'tel's info"},
                                  {"DeleteCompany", "Ana", "", "Delete 's info"}};
    auto& button = setup.add<forms::Command3D>("cmdSave", {0, 800, 900, 400});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.name + " " + c.company);
        button.setTag(c.tag);
        // Not loaded: the boxes are not read.
        txtName.setText(c.name);
        txtPaging.setText(c.company);
        // With setup unloaded the boxes are not read, so the text equals the tag's text with an
        // empty name and company.
        EXPECT_EQ(tips.TipText(button), tools::tipTextForTag(c.tag, "", ""));
        setup.load();
        EXPECT_EQ(tips.TipText(button), c.text);
        setup.unload();
    }

    // Shown through the timer: the name typed while the tip was up counts at
    // the next showing.
    start();
    button.setTag("SaveUser");
    txtName.setText("Ana");
    // Setup has to be the active window for its button to get a tip.
    setup.show();
    hover(button);
    rt.advance(1000);
    ASSERT_EQ(text(), "Save Ana's info");
    txtName.setText("Bo");
    // The pointer goes to setup's background and back so the button counts as a new window and its
    // text is worked out again, now reading "Bo".
    rt.movePointer({10, 10}, setup);
    rt.advance(50);
    hover(button);
    rt.advance(1000);
    EXPECT_EQ(text(), "Save Bo's info");
}

// TipShow with a known text: "Type the message" (16 characters), "Clear the
// message box" (21), at text metrics the test sets.
TEST_F(TipsTest, WrapWidthsAndEdgeFlips) {
    tips.TipsCreateWindow();
    struct Case {
        const char* what;
        forms::Control* control;
        int charWidth;
        Point pointer;
        Rect window;  // twips
        bool wrapped;
    };
    // Label height 195 per line; window = label + 6 by 4 pixels.
    const std::vector<Case> cases{
        {"one line", &message, 60, {100, 100}, {98 * 15, 118 * 15, 960 + 90, 195 + 60}, false},
        {"exactly 1440 stays on one line", &message, 90, {100, 100}, {1470, 1770, 1440 + 90, 255}, false},
        {"over 1440 wraps at 1440", &clear, 100, {100, 100}, {1470, 1770, 1440 + 90, 390 + 60}, true},
        {"exactly 2880 wraps at 1440", &message, 180, {100, 100}, {1470, 1770, 1440 + 90, 390 + 60}, true},
        {"over 2880 wraps at 2880", &clear, 140, {100, 100}, {1470, 1770, 2880 + 90, 390 + 60}, true},
        // Right edge at 12000: 1470 + 1530 = 3000 fits; at x 700, 10470 + 1530
        // = 12000 still fits; at x 701 it opens to the left, its right edge 4
        // pixels left of the pointer.
        {"right edge just fits", &message, 90, {700, 100}, {10470, 1770, 1530, 255}, false},
        {"right edge flips", &message, 90, {701, 100}, {(701 - 4) * 15 - 1530, 1770, 1530, 255}, false},
        // Bottom at 9000: top 9000 - 255 fits exactly when y + 18 = 583.
        {"bottom edge just fits", &message, 90, {100, 565}, {1470, 583 * 15, 1530, 255}, false},
        {"bottom edge flips", &message, 90, {100, 566}, {1470, 566 * 15 - 255, 1530, 255}, false},
        {"corner flips both", &clear, 140, {790, 590}, {786 * 15 - 2970, 590 * 15 - 450, 2970, 450}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt.setTextMetrics(c.charWidth, 195);
        tips.frmTip()->lblTip.setCaption("");  // measured afresh at the new metrics
        // TipShow returns true when the control has a non-empty text and the tip was shown.
        ASSERT_TRUE(tips.TipShow(*c.control, c.pointer.x, c.pointer.y));
        tools::TipWindow& tip = *tips.frmTip();
        EXPECT_EQ(tip.place(), c.window);
        EXPECT_EQ(tip.lblTip.wordWrap(), c.wrapped);
        EXPECT_TRUE(tip.isShown());
        EXPECT_EQ(rt.activeForm(), &main);
    }
}

TEST_F(TipsTest, AnEmptyTextHidesTheTipAndShowsNothing) {
    tips.TipsCreateWindow();
    ASSERT_TRUE(tips.TipShow(message, 100, 100));
    // Groups is tagged AvailableGroups, whose text is empty, so the call returns false and also
    // hides the tip shown just before.
    EXPECT_FALSE(tips.TipShow(groups, 100, 100));
    EXPECT_FALSE(shown());
}

TEST_F(TipsTest, PauseKeepsTheWindowStopUnloadsItAndCreateMakesAFreshOne) {
    // Never started: nothing to stop, nothing left behind.
    tips.TipsStop();
    EXPECT_EQ(tips.frmTip(), nullptr);
    for (forms::Form* f : rt.forms()) EXPECT_NE(f->name(), "frmTip");

    start();
    hover(message);
    rt.advance(1000);
    ASSERT_TRUE(shown());
    // Pausing hides the tip and stops the timer but keeps the window loaded, so TipsStart alone
    // brings it back.
    tips.TipsPause();
    EXPECT_FALSE(shown());
    ASSERT_NE(tips.frmTip(), nullptr);
    EXPECT_TRUE(tips.frmTip()->isLoaded());
    EXPECT_FALSE(rt.nextDue(tips.frmTip()->tmrTip).has_value());

    // No TipsCreateWindow is needed after a pause; zero intervals restart at the default delay.
    tips.TipsStart(0, 0);
    rt.advance(1000);
    EXPECT_TRUE(shown());
    // Stopping unloads the window, so frmTip() is null and the runtime no longer lists a form
    // named frmTip.
    tips.TipsStop();
    EXPECT_EQ(tips.frmTip(), nullptr);
    for (forms::Form* f : rt.forms()) EXPECT_NE(f->name(), "frmTip");
    rt.advance(5000);  // no timer left to fire

    // Starting after a stop creates a fresh hidden window, and the tip waits out the full delay
    // again.
    start();
    ASSERT_NE(tips.frmTip(), nullptr);
    EXPECT_FALSE(shown());
    rt.advance(1000);
    EXPECT_EQ(text(), "Type the message");
}

TEST_F(TipsTest, RestartingForgetsTheRememberedWindowAndWaitsTheDelayAgain) {
    start();
    hover(message);
    rt.advance(1000);
    ASSERT_TRUE(shown());
    rt.movePointerOutside({900, 0});
    rt.advance(50);
    // Without the restart below, message would still be the remembered window and no tip would
    // follow, as in LeavingForAnotherProgramHidesTheTipUntilThePointerCrossesAnotherWindowOfOurs.
    hover(message);
    start();  // English chosen again
    // The restart forgets the remembered window, so the tip comes exactly 1000 ms later.
    rt.advance(999);
    EXPECT_FALSE(shown());
    rt.advance(1);
    EXPECT_TRUE(shown());
}

}  // namespace
}  // namespace tv::test
