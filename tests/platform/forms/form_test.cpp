// Form lifecycle, centring, menus and shortcuts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/headless_runtime.h"

using namespace tv::forms;

namespace {

// Closing asks onQueryUnload first, then onUnload; either handler refuses by setting its cancel
// flag.
TEST(FormLifecycle, LoadOnceUnloadAsksQueryUnloadThenUnloadEitherMayCancel) {
    HeadlessRuntime rt;
    Form form(rt, "frmQuenlo");
    std::vector<std::string> log;
    bool refuseQuery = true;
    bool refuseUnload = false;
    form.onLoad = [&] { log.push_back("load"); };
    form.onQueryUnload = [&](bool& cancel) {
        log.push_back("query");
        cancel = refuseQuery;
    };
    form.onUnload = [&](bool& cancel) {
        log.push_back("unload");
        cancel = refuseUnload;
    };

    form.show();
    // A second show fires no second load, as the log's single "load" shows.
    form.show();  // shown again: no second load
    EXPECT_EQ(rt.forms(), std::vector<Form*>{&form});
    EXPECT_EQ(rt.activeForm(), &form);

    // The refused query stops the close before onUnload runs, so the log gains only "query".
    EXPECT_FALSE(form.requestClose());  // "No" to the close question
    EXPECT_TRUE(form.isShown());
    refuseQuery = false;
    refuseUnload = true;
    // unload also asks the query first; here the query passes and onUnload refuses, adding
    // "query", "unload".
    EXPECT_FALSE(form.unload());
    EXPECT_TRUE(form.isLoaded());
    refuseUnload = false;
    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isShown());
    // A fully unloaded form leaves the runtime's form list, and no form is active.
    EXPECT_TRUE(rt.forms().empty());
    EXPECT_EQ(rt.activeForm(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"load", "query", "query", "unload", "query", "unload"}));
}

TEST(FormLifecycle, QuitInsideTheCloseQuestionEndsWithoutUnloadAndNoControlBoxMeansNoClose) {
    HeadlessRuntime rt;
    Form main(rt, "frmQuenlo");
    bool unloaded = false;
    // Quitting inside the close question ends the close there: onUnload never runs.
    main.onQueryUnload = [&](bool&) { rt.quit(); };  // "Yes": end at once
    main.onUnload = [&](bool&) { unloaded = true; };
    main.show();
    main.requestClose();
    EXPECT_TRUE(rt.quitCalled());
    EXPECT_FALSE(unloaded);

    // A fresh runtime, so the quit above does not carry over.
    HeadlessRuntime rt2;
    Form about(rt2, "Form2");
    // Without a control box the close request is refused and the form stays loaded.
    about.setControlBox(false);
    about.show();
    EXPECT_FALSE(about.requestClose());
    EXPECT_TRUE(about.isLoaded());
}

TEST(FormLifecycle, AFormThatUnloadsItselfInItsLoadIsNotShown) {
    HeadlessRuntime rt;
    Form check(rt, "Form1");
    Form main(rt, "frmQuenlo");
    // The form unloads itself during its own load, so it ends neither loaded nor shown and the
    // form it opened is active.
    check.onLoad = [&] {
        main.show();
        check.unload();
    };
    check.show();
    EXPECT_FALSE(check.isLoaded());
    EXPECT_FALSE(check.isShown());
    EXPECT_TRUE(main.isShown());
    EXPECT_EQ(rt.activeForm(), &main);
}

TEST(FormLifecycle, CentreUsesTheScreenInTwips) {
    HeadlessRuntime rt;
    Form form(rt, "frmQuenlo");
    form.setPlace(Rect{0, 0, 9225, 5640});
    rt.setScreen(ScreenInfo{800, 600, 15, 15, 16, 1});
    form.centre();
    // 800 × 15 = 12000 wide: (12000 − 9225) / 2 = 1387.5, rounded to 1388; 600 × 15 = 9000 high:
    // (9000 − 5640) / 2 = 1680.
    EXPECT_EQ(form.place(), (Rect{1388, 1680, 9225, 5640}));  // 6000 - 4612.5 rounds to even
    // 640 × 15 = 9600: (9600 − 9225) / 2 = 187.5 rounds to 188; 480 × 15 = 7200: (7200 − 5640) / 2
    // = 780.
    rt.setScreen(ScreenInfo{640, 480, 15, 15, 16, 1});
    form.centre();
    EXPECT_EQ(form.place().top, 780);
    EXPECT_EQ(form.place().left, 188);
}

// File holds Setup (F2), Exit (no key) and a hidden Right submenu with Hidden (F9); Edit holds Cut
// (Ctrl+X) and Clean (Ctrl+Z); each entry logs its name when clicked.
struct Menus : ::testing::Test {
    HeadlessRuntime rt;
    Form form{rt, "frmQuenlo"};
    std::vector<std::string> ran;
    MenuItem* file = nullptr;
    MenuItem* edit = nullptr;

    void SetUp() override {
        file = &form.menuBar().add("mnuFile", "&File");
        edit = &form.menuBar().add("mnuEdit", "&Edit");
        add(*file, "mnuSetup", "F2");
        add(*file, "mnuExit", "");
        add(*edit, "mnuCut", "Ctrl+X");
        add(*edit, "mnuClean", "Ctrl+Z");
        MenuItem& right = file->add("mnuRight", "Right");
        right.setVisible(false);
        add(right, "mnuHidden", "F9");
        form.show();
    }
    void add(MenuItem& parent, const std::string& name, const std::string& key) {
        MenuItem& m = parent.add(name, name, key);
        // The name is captured by value because the reference parameter does not outlive this
        // call.
        m.onClick = [this, name] { ran.push_back(name); };
    }
};

TEST_F(Menus, ShortcutsRunOnlyEntriesWhoseWholeChainIsEnabled) {
    struct Case {
        std::string key;
        bool fileEnabled, editEnabled, cleanEnabled;
        std::string expected;  // "" = nothing ran
    };
    const Case cases[] = {
        {"F2", true, true, true, "mnuSetup"},
        {"Ctrl+Z", true, true, true, "mnuClean"},
        {"Ctrl+Z", true, true, false, ""},
        {"Ctrl+X", true, false, true, ""},  // the Edit menu locked during a call
        {"F2", false, true, true, ""},
        {"F9", true, true, true, ""},  // under a hidden menu: no shortcut
        {"F12", true, true, true, ""},
    };
    // Every case sets all three enabled flags, so no state carries from one case to the next.
    for (const Case& c : cases) {
        ran.clear();
        file->setEnabled(c.fileEnabled);
        edit->setEnabled(c.editEnabled);
        form.findMenu("mnuClean")->setEnabled(c.cleanEnabled);
        // keyPress returns true only when an entry ran.
        const bool handled = form.keyPress(c.key);
        EXPECT_EQ(handled, !c.expected.empty()) << c.key;
        EXPECT_EQ(ran, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected})
            << c.key;
    }
}

TEST_F(Menus, F1WithoutAnEntryAsksForHelpWithTheActiveControlsContext) {
    auto& msg = form.add<TextBox>("txtMessage", Rect{});
    msg.setHelpContext(10);
    std::vector<int> contexts;
    rt.setHelpHandler([&](Form&, int context) { contexts.push_back(context); });
    // No entry has F1, so the help handler gets the context of the active control: 0 with none
    // focused, then 10 once the text box has focus.
    form.keyPress("F1");
    msg.setFocus();
    form.keyPress("F1");
    EXPECT_EQ(contexts, (std::vector<int>{0, 10}));
}

TEST(FormClientSize, ClientAndOuterSizesFollowTheFrame) {
    HeadlessRuntime rt;
    Form setup(rt, "frmSetup");
    setup.setBorderStyle(BorderStyle::FixedSingle);
    setup.setCaption("Tessivar v1.1 - Setup Mode");
    // The client size is the inner area; the border and caption make the outer place larger on
    // both axes.
    setup.setClientSize(6690, 5595);
    EXPECT_EQ(setup.clientSize(), (Size{6690, 5595}));
    EXPECT_GT(setup.place().width, 6690);
    EXPECT_GT(setup.place().height, 5595);
}

}  // namespace
