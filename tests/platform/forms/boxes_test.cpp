// Message and input boxes, modal forms and pop-up menus under the headless runtime.
#include <gtest/gtest.h>

#include "platform/forms/headless_runtime.h"

using namespace tv::forms;

namespace {

// Each case pairs a button set with a default index, and with no responder the runtime answers
// with the button at that index; an index past the set, as 5 on YesNo, falls back to the first
// button.
TEST(Boxes, WithoutAResponderTheDefaultButtonAnswers) {
    struct Case {
        BoxButtons buttons;
        int defaultButton;
        Answer expected;
    };
    const Case cases[] = {
        {BoxButtons::Ok, 0, Answer::Ok},
        {BoxButtons::YesNo, 0, Answer::Yes},
        {BoxButtons::YesNo, 1, Answer::No},  // "clear the whole database?" defaults to No
        {BoxButtons::YesNoCancel, 2, Answer::Cancel},
        {BoxButtons::OkCancel, 1, Answer::Cancel},
        {BoxButtons::RetryCancel, 0, Answer::Retry},
        {BoxButtons::AbortRetryIgnore, 2, Answer::Ignore},
        {BoxButtons::YesNo, 5, Answer::Yes},  // no such button: the first
    };
    // One runtime serves every case, so its box record grows by one per call and ends with as many
    // entries as there are cases.
    HeadlessRuntime rt;
    for (const Case& c : cases) {
        const Answer a = rt.messageBox(MessageBoxSpec{"Do you want to quit?", "Tessivar v1.1", BoxIcon::Question,
                                                      c.buttons, c.defaultButton});
        // The button set is streamed as its integer with the default index, so a failure names the
        // case that broke.
        EXPECT_EQ(a, c.expected) << static_cast<int>(c.buttons) << "/" << c.defaultButton;
    }
    EXPECT_EQ(rt.boxes().size(), std::size(cases));
}

TEST(Boxes, TheResponderAnswersAndEveryBoxIsRecorded) {
    HeadlessRuntime rt;
    // The responder goes by title: the quit box gets No although its default index 0 would give
    // Yes, so a responder overrides the default button.
    rt.setResponder([](const MessageBoxSpec& s) { return s.title == "Tessivar v1.1" ? Answer::No : Answer::Ok; });
    const MessageBoxSpec quit{"Do you want to quit?", "Tessivar v1.1", BoxIcon::Question, BoxButtons::YesNo, 0};
    const MessageBoxSpec busy{"You have to type a message", "Be careful", BoxIcon::Exclamation, BoxButtons::Ok, 0};
    EXPECT_EQ(rt.messageBox(quit), Answer::No);
    EXPECT_EQ(rt.messageBox(busy), Answer::Ok);
    // Asserted rather than expected, so the indexing below never reads past the record.
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Do you want to quit?");
    EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Question);
    EXPECT_EQ(rt.boxes()[0].answer, Answer::No);
    EXPECT_EQ(rt.boxes()[1].request.title, "Be careful");
    EXPECT_EQ(rt.boxes()[1].answer, Answer::Ok);
}

TEST(Boxes, InputBoxesGiveTheDefaultOrTheRespondersTextOrCancel) {
    HeadlessRuntime rt;
    // With no input responder the box returns the spec's third field, "Ann", as the typed text.
    EXPECT_EQ(rt.inputBox(InputBoxSpec{"Name?", "Search", "Ann"}), "Ann");
    rt.setInputResponder([](const InputBoxSpec& s) -> std::optional<std::string> {
        // An empty optional stands for Cancel and is recorded as the answer too.
        if (s.title == "Cancel me") return std::nullopt;
        return "O'Brien";
    });
    EXPECT_EQ(rt.inputBox(InputBoxSpec{"Name?", "Search", ""}), "O'Brien");
    EXPECT_EQ(rt.inputBox(InputBoxSpec{"Name?", "Cancel me", "x"}), std::nullopt);
    // The count includes the box answered before the responder was set.
    ASSERT_EQ(rt.inputBoxes().size(), 3u);
    EXPECT_EQ(rt.inputBoxes()[2].answer, std::nullopt);
}

TEST(ModalForms, TheHandlerDrivesTheFormAndShowModalReturnsWhenItCloses) {
    HeadlessRuntime rt;
    Form main(rt, "frmQuenlo");
    Form setup(rt, "frmSetup");
    auto& tabs = setup.add<TabControl>("SSTab1", Rect{0, 0, 6000, 5000});
    for (const char* c : {"Modem", "Users", "Paging Companies", "Groups", "Group View"}) tabs.addTab(c);
    auto& back = setup.add<Command3D>("SSCommand2", Rect{0, 5000, 2000, 375});
    // Clicking this button unloads the setup form, which is how the handler below closes it.
    back.onClick = [&] { setup.unload(); };
    Timer& poll = main.addTimer("Timer1", 1000, true);
    int polls = 0;
    poll.onTimer = [&] { ++polls; };
    // The main form is shown first so it is the active form before the modal one and becomes
    // active again after it.
    main.show();

    int seenTab = -1;
    // The handler runs inside showModal, after the form is shown and made active, so its checks
    // see the modal state.
    rt.setModalHandler([&](Form& f) {
        ASSERT_EQ(&f, &setup);
        EXPECT_TRUE(f.isShown());
        EXPECT_EQ(rt.activeForm(), &setup);
        seenTab = tabs.currentTab();
        // The main timer was enabled when main was shown at 0, so 2500 ms fire it at 1000 and
        // 2000, giving two polls.
        rt.advance(2500);  // the main window's timers go on under the modal window
        back.click();
    });
    // Load, choose the tab, show modal: the opening order of the setup window.
    setup.load();
    // The tab chosen before showModal is the one the handler reads: index 4, the fifth tab added.
    tabs.setCurrentTab(4);
    setup.showModal();

    EXPECT_EQ(seenTab, 4);
    EXPECT_EQ(polls, 2);
    EXPECT_FALSE(setup.isLoaded());
    EXPECT_EQ(rt.activeForm(), &main);
    // Only the first showModal has run at this point, so the log holds one name.
    EXPECT_EQ(rt.modalLog(), std::vector<std::string>{"frmSetup"});

    // A handler that leaves the form open still gets showModal back.
    rt.setModalHandler([](Form&) {});
    // With nothing closing it, showModal still returns, leaving the form hidden but loaded.
    setup.showModal();
    EXPECT_FALSE(setup.isShown());
    EXPECT_TRUE(setup.isLoaded());
}

TEST(PopupMenus, ArePlacedAtThePointerAndMayRunTheChosenEntry) {
    HeadlessRuntime rt;
    Form form(rt, "frmQuenlo");
    MenuItem& file = form.menuBar().add("mnuFile", "&File");
    MenuItem& right = file.add("mnuRight", "Right");
    // Hidden in the menu bar, yet its entries still run when it is popped up.
    right.setVisible(false);
    MenuItem& info = right.add("mnuCopy2", "Orvik Information");
    int shown = 0;
    info.onClick = [&] { ++shown; };
    form.show();

    // With no popup responder the pop-up is only recorded with its menu and position.
    form.popupMenu(right, 300, 450);  // no responder: recorded, nothing chosen
    // The responder chooses an entry by name from the popped menu, and the chosen entry's click
    // runs.
    rt.setPopupResponder([&](const HeadlessRuntime::PopupRecord& p) { return p.menu->find("mnuCopy2"); });
    form.popupMenu(right, 600, 900);
    ASSERT_EQ(rt.popups().size(), 2u);
    EXPECT_EQ(rt.popups()[1].menu, &right);
    EXPECT_EQ(rt.popups()[1].x, 600);
    EXPECT_EQ(shown, 1) << "an entry under a hidden menu runs from its pop-up";

    // Disabling the top menu two levels up keeps the chosen entry from running.
    file.setEnabled(false);
    form.popupMenu(right, 0, 0);
    EXPECT_EQ(shown, 1) << "not while a parent is disabled";
}

}  // namespace
