// Help access: the request each operation sends, the help file's path, F1 on
// every control of the main and setup windows, and the box when the help
// file cannot be shown.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/startup_fixture.h"
#include "help_fake.h"
#include "setup/setup_fixture.h"
#include "tools/help_access.h"

namespace tv::test {
namespace {

using help::HelpCommand;
using help::HelpResult;

// The separator check is made on the trimmed folder, but the untrimmed folder is what gets joined.
// So "/ " counts as ending in a separator, nothing is added, and the result keeps the blank.
TEST(HelpFilePath, OneSeparatorBetweenFolderAndName) {
    struct Case {
        const char* folder;
        const char* path;
    };
    for (const Case& c : {Case{"/opt/tessivar", "/opt/tessivar/QUENLO.HLP"}, Case{"/", "/QUENLO.HLP"},
                          Case{"/opt/tessivar/", "/opt/tessivar/QUENLO.HLP"},
                          // The test for the separator looks at the trimmed text.
                          Case{"/ ", "/ QUENLO.HLP"}, Case{"/opt/my folder", "/opt/my folder/QUENLO.HLP"}})
        EXPECT_EQ(tools::helpFilePath(c.folder), c.path) << c.folder;
}

// Each test points the program folder at its own temporary directory, so helpFile lands there.
// system is declared before access, so it is built before the access that takes it and outlives
// it.
class HelpRequests : public ::testing::Test {
protected:
    // This must run before any HelpSetup, which reads the program folder when it builds the help
    // file path.
    void SetUp() override { data::setProgramFolder(dir.path()); }
    void TearDown() override { data::setProgramFolder({}); }

    TempDir dir;
    forms::HeadlessRuntime rt;
    data::SharedState shared;
    forms::Form owner{rt, "frmQuenlo"};
    FakeHelpSystem system;
    tools::HelpAccess access{shared, system};
};

// Before HelpSetup, contents, context and F1 are all dropped. HelpSetup itself sends nothing; it
// only records the owner, the file path and the default window record.
TEST_F(HelpRequests, NothingIsAskedBeforeSetupAndSetupAsksNothing) {
    access.HelpContents();
    access.HelpContext(10);
    owner.load();
    owner.keyPress("F1");
    EXPECT_TRUE(system.requests.empty());

    access.HelpSetup(owner);
    EXPECT_TRUE(system.requests.empty());
    EXPECT_EQ(access.owner(), &owner);
    EXPECT_EQ(access.helpFile(), (dir.path() / "QUENLO.HLP").string());
    const help::HelpWinInfo record = access.winInfo();
    EXPECT_EQ(record.wStructSize, 26);
    EXPECT_EQ(std::vector<int>({record.x, record.y, record.dx, record.dy, record.wMax}),
              std::vector<int>({256, 256, 512, 512, 0}));
    // The member name is two NUL characters, not an empty string.
    EXPECT_EQ(record.rgchMember, std::string(2, '\0'));
}

// Each operation sends exactly one request. HelpDefaultTopic is a Context request for 64000, and
// HelpSearch is a PartialKey with empty text. Keyword text loses outer spaces but keeps the tab,
// macro text goes through untouched, and the Wnd operations append their window suffix to the file
// name.
TEST_F(HelpRequests, EachOperationSendsItsRequest) {
    access.HelpSetup(owner);
    const std::string file = access.helpFile();
    struct Case {
        const char* name;
        std::function<void()> call;
        HelpCommand command;
        int context;
        std::string text;
        std::string suffix;
    };
    const std::vector<Case> cases{
        {"HelpQuit", [&] { access.HelpQuit(); }, HelpCommand::Quit, 0, "", ""},
        {"HelpContext", [&] { access.HelpContext(230); }, HelpCommand::Context, 230, "", ""},
        {"HelpContext 32-bit", [&] { access.HelpContext(100000); }, HelpCommand::Context, 100000, "", ""},
        {"HelpPopup", [&] { access.HelpPopup(10); }, HelpCommand::ContextPopup, 10, "", ""},
        {"HelpDefaultTopic", [&] { access.HelpDefaultTopic(); }, HelpCommand::Context, 64000, "", ""},
        {"HelpContents", [&] { access.HelpContents(); }, HelpCommand::Contents, 0, "", ""},
        {"HelpSearch", [&] { access.HelpSearch(); }, HelpCommand::PartialKey, 0, "", ""},
        {"HelpKeyword", [&] { access.HelpKeyword("  modem settings \t "); }, HelpCommand::PartialKey, 0,
         "modem settings \t", ""},
        {"HelpMacro", [&] { access.HelpMacro(" JumpContext(10) "); }, HelpCommand::Command, 0, " JumpContext(10) ", ""},
        {"HelpContextWnd3", [&] { access.HelpContextWnd3(230); }, HelpCommand::Context, 230, "", ">HlpWnd03"},
        {"HelpContextWnd2", [&] { access.HelpContextWnd2(10); }, HelpCommand::Context, 10, "", ">HlpWnd02"},
    };
    for (const Case& c : cases) {
        // Clearing before each call makes index 0 this call's request.
        system.requests.clear();
        c.call();
        ASSERT_EQ(system.requests.size(), 1u) << c.name;
        const help::HelpRequest& r = system.requests[0];
        EXPECT_EQ(r.command, c.command) << c.name;
        EXPECT_EQ(r.context, c.context) << c.name;
        EXPECT_EQ(r.text, c.text) << c.name;
        EXPECT_EQ(r.file, file + c.suffix) << c.name;
        EXPECT_EQ(r.owner, &owner) << c.name;
    }
    // None of these calls shows a box.
    EXPECT_TRUE(rt.boxes().empty());
}

// HelpWindowPos writes the four values into the kept record, -1 included, leaving wStructSize at
// 26, and sends it as SetWinPos.
TEST_F(HelpRequests, WindowPositionGoesIntoTheRecordAndStays) {
    access.HelpSetup(owner);
    access.HelpWindowPos(10, 20, 300, -1);
    ASSERT_EQ(system.requests.size(), 1u);
    EXPECT_EQ(system.requests[0].command, HelpCommand::SetWinPos);
    const help::HelpWinInfo sent = system.requests[0].window;
    EXPECT_EQ(std::vector<int>({sent.x, sent.y, sent.dx, sent.dy, sent.wStructSize}),
              std::vector<int>({10, 20, 300, -1, 26}));
    // Later requests carry the same record.
    access.HelpContents();
    // requests[1] is the HelpContents request, carrying the record that SetWinPos changed.
    EXPECT_EQ(system.requests[1].window, sent);
}

// The language is read when each request is sent, not when HelpSetup runs.
TEST_F(HelpRequests, RequestsCarryTheLanguageOfTheMoment) {
    access.HelpSetup(owner);
    access.HelpContents();
    shared.gstrLanguage = "SPANISH";
    access.HelpContents();
    ASSERT_EQ(system.requests.size(), 2u);
    EXPECT_EQ(system.requests[0].language, "ENGLISH");
    EXPECT_EQ(system.requests[1].language, "SPANISH");
}

// Each failure shows an Ok box with an exclamation icon, titled in the current language. Its text
// names the cause and the help file, except NoTopic, which gives the context number instead.
TEST_F(HelpRequests, AHelpFileThatCannotBeShownIsSaidInABox) {
    owner.load();
    access.HelpSetup(owner);
    struct Case {
        HelpResult answer;
        const char* language;
        const char* says;
        const char* title;
    };
    const std::string file = access.helpFile();
    for (const Case& c : {Case{HelpResult::Missing, "ENGLISH", "there is no file", "Tessivar Help"},
                          Case{HelpResult::Unreadable, "ENGLISH", "cannot be read", "Tessivar Help"},
                          Case{HelpResult::Missing, "SPANISH", "no existe el archivo", "Ayuda de Tessivar"},
                          Case{HelpResult::NoTopic, "ENGLISH", "no topic for this context: 10", "Tessivar Help"}}) {
        // Clearing the records keeps boxes from earlier cases out of back().
        rt.clearRecords();
        system.answer = c.answer;
        shared.gstrLanguage = c.language;
        owner.keyPress("F1");  // nothing focused: the contents
        // F1 has already raised a box for NoTopic too; back() picks the later box from
        // HelpContext(10), which carries the context number.
        if (c.answer == HelpResult::NoTopic) access.HelpContext(10);
        ASSERT_FALSE(rt.boxes().empty()) << c.says;
        const auto& box = rt.boxes().back().request;
        EXPECT_NE(box.text.find(c.says), std::string::npos) << box.text;
        if (c.answer != HelpResult::NoTopic) {
            EXPECT_NE(box.text.find(file), std::string::npos) << box.text;
        }
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon, forms::BoxIcon::Exclamation);
        EXPECT_EQ(box.buttons, forms::BoxButtons::Ok);
    }
    // Shown: no box.
    rt.clearRecords();
    // A Done answer shows help with no box.
    system.answer = HelpResult::Done;
    owner.keyPress("F1");
    EXPECT_TRUE(rt.boxes().empty());
}

// A help-window library that cannot be used gives a box that names the library and why, with the
// reason in the current language. For NotLoaded and Unreadable, the detail text is appended after
// the fixed words.
TEST_F(HelpRequests, AHelpWindowLibraryThatCannotBeUsedIsNamedInTheBoxWithWhy) {
    owner.load();
    access.HelpSetup(owner);
    // Braces in the path are the path's.
    const std::string library = (dir.path() / "{0} {1}" / "tessivar-help.so").string();
    using help::LibraryFault;
    struct Case {
        LibraryFault fault;
        std::string detail;
        const char* language;
        std::vector<std::string> says;
        const char* title;
    };
    const Case cases[] = {
        {LibraryFault::CutShort, "", "ENGLISH",
         {"The help cannot be shown: the help window's library cannot be used\n" + library + "\n",
          "It is damaged: it is cut short"},
         "Tessivar Help"},
        {LibraryFault::CutShort, "", "SPANISH",
         {"No se puede mostrar la ayuda: no se puede usar la biblioteca de la ventana de ayuda\n" + library + "\n",
          "Está dañada: está cortada"},
         "Ayuda de Tessivar"},
        {LibraryFault::Missing, "", "ENGLISH", {"There is no such file."}, "Tessivar Help"},
        {LibraryFault::Missing, "", "SPANISH", {"No existe el archivo."}, "Ayuda de Tessivar"},
        {LibraryFault::NotAFile, "", "ENGLISH", {"It is not a regular file."}, "Tessivar Help"},
        {LibraryFault::Unreadable, "Permission denied", "ENGLISH", {"It cannot be read: Permission denied"},
         "Tessivar Help"},
        {LibraryFault::NotALibrary, "", "ENGLISH", {"It is not a library."}, "Tessivar Help"},
        {LibraryFault::Foreign, "", "SPANISH", {"Es una biblioteca para otro tipo de computadora."},
         "Ayuda de Tessivar"},
        {LibraryFault::NotShared, "", "ENGLISH", {"It is not a shared library."}, "Tessivar Help"},
        {LibraryFault::Damaged, "", "ENGLISH", {"It is damaged: its headers are not valid."}, "Tessivar Help"},
        // The dynamic loader's words as they come.
        {LibraryFault::NotLoaded, "libQt6Help.so.6: cannot open shared object file: No such file or directory",
         "ENGLISH",
         {"The system cannot load it: libQt6Help.so.6: cannot open shared object file: No such file or directory"},
         "Tessivar Help"},
        {LibraryFault::NotLoaded, "undefined symbol: f", "SPANISH", {"El sistema no la puede cargar: undefined symbol: f"},
         "Ayuda de Tessivar"},
        {LibraryFault::NoEntry, "", "ENGLISH", {"no entry point tessivar_make_help_window"}, "Tessivar Help"},
        {LibraryFault::OtherVersion, "", "ENGLISH", {"another version of Tessivar"}, "Tessivar Help"},
        {LibraryFault::NotMade, "", "SPANISH", {"No pudo crear la ventana de ayuda."}, "Ayuda de Tessivar"},
    };
    for (const Case& c : cases) {
        rt.clearRecords();
        // The result carries the library path, the fault and its detail.
        system.answer = help::HelpResult::noHelpWindow(library, c.fault, c.detail);
        shared.gstrLanguage = c.language;
        owner.keyPress("F1");
        // Exactly one box per F1, so the reason is not shown twice.
        ASSERT_EQ(rt.boxes().size(), 1u);
        const auto& box = rt.boxes().back().request;
        EXPECT_NE(box.text.find(library), std::string::npos) << box.text;
        for (const std::string& part : c.says) EXPECT_NE(box.text.find(part), std::string::npos) << box.text;
        // The help file is not to blame.
        EXPECT_EQ(box.text.find("QUENLO.HLP"), std::string::npos) << box.text;
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon, forms::BoxIcon::Exclamation);
        EXPECT_EQ(box.buttons, forms::BoxButtons::Ok);
    }
    // Each F1 asks again: the library put right, help is shown.
    rt.clearRecords();
    // Clearing requests lets the count below show that this F1 reached the help system again: no
    // failure is remembered.
    system.requests.clear();
    system.answer = help::HelpResult::Done;
    owner.keyPress("F1");
    EXPECT_EQ(system.requests.size(), 1u);
    EXPECT_TRUE(rt.boxes().empty());
}

TEST_F(HelpRequests, F1GoesNowhereOnceHelpAccessIsGone) {
    owner.load();
    {
        // HelpSetup hooks F1 on owner; destroying gone at the closing brace must undo that hook.
        // The fixture's own access was never set up, so no request may reach system.
        FakeHelpSystem other;
        tools::HelpAccess gone(shared, other);
        gone.HelpSetup(owner);
    }
    // Under the sanitizers a call into the dead module would fail here.
    owner.keyPress("F1");
    EXPECT_TRUE(system.requests.empty());
    EXPECT_TRUE(rt.boxes().empty());
}

// What F1 asks for with `control` focused: its context, or 0 for the
// contents.
int f1Context(forms::Form& form, forms::Control* control, FakeHelpSystem& system) {
    // The result is -1 when there is not exactly one request, or when the command is neither
    // Contents nor Context. That keeps "nothing asked" apart from 0, the contents.
    form.setActiveControl(control);
    system.requests.clear();
    form.keyPress("F1");
    if (system.requests.size() != 1) return -1;
    const help::HelpRequest& r = system.requests[0];
    if (r.command == HelpCommand::Contents) return 0;
    return r.command == HelpCommand::Context ? r.context : -1;
}

class MainWindowF1 : public StartupFixture {};

// The message box and four buttons ask for context 10; every other focusable control asks for the
// contents.
TEST_F(MainWindowF1, ContextTenOnTheMessageBoxAndItsButtonsContentsElsewhere) {
    FakeHelpSystem system;
    tools::HelpAccess access(shared, system);
    // The program's way: start-up runs HelpSetup with the main window.
    window = std::make_unique<app::MainWindow>(rt, shared);
    window->setInterfaceServices({&access, nullptr, nullptr});
    window->show();
    // Showing the window must have run HelpSetup with it as owner; otherwise every f1Context below
    // would give -1.
    ASSERT_EQ(access.owner(), window.get());

    const std::set<std::string> ten{"txtMessage", "SSCommand1", "SSCommand2", "SSCommand3", "SSCommand6"};
    int seen = 0;
    for (const auto& control : window->controls()) {
        if (!control->canFocus()) continue;
        ++seen;
        const int expected = ten.count(control->name()) ? 10 : 0;
        EXPECT_EQ(f1Context(*window, control.get(), system), expected) << control->name();
    }
    // This floor keeps the loop from passing over an empty or shrunken control list.
    EXPECT_GE(seen, 12);
    EXPECT_EQ(f1Context(*window, nullptr, system), 0);
    // Help > Contents is F1 on the active window.
    window->setActiveControl(&window->txtMessage);
    system.requests.clear();
    // The menu item sends the request F1 would send on the focused control, so txtMessage gives 10
    // rather than the contents.
    window->mnuContents.click();
    ASSERT_EQ(system.requests.size(), 1u);
    EXPECT_EQ(system.requests[0].context, 10);
    // The window holds &access through its services. access is a local that dies at the end of
    // this body, while window is a fixture member, so the window is destroyed first.
    window.reset();
}

class SetupWindowF1 : public SetupFixture {};

// Here the setup window, not the main window, is focused, and HelpSetup is run with the main
// window as owner.
TEST_F(SetupWindowF1, ContextTwoHundredThirtyOnTheRecordControlsContentsElsewhere) {
    FakeHelpSystem system;
    tools::HelpAccess access(shared, system);
    access.HelpSetup(*main);
    const std::set<std::string> twoThirty{
        "SSCommand1", "SSCommand2", "txtInit",   "txtName",   "txtUnit",    "txtPaging",  "txtPhone",
        "SSCommand8", "SSCommand7", "cmdCancel", "cmdNew",    "cmdSave",    "cmdCount",   "cmdSearch",
        "cmdDelete",  "cmdEdit",    "SSCommand4", "SSCommand5", "SSCommand3", "cmdNewP",  "cmdSaveP",
        "cmdCountP",  "cmdSearchP", "cmdDeleteP", "cmdEditP"};
    // openOn runs the lambda while the setup window is shown; its result says whether it was shown
    // at all.
    bool shown = openOn(1, [&](setup::SetupWindow& w) {
        std::set<std::string> found;
        for (const auto& control : w.controls()) {
            if (!control->canFocus()) continue;
            const int context = f1Context(w, control.get(), system);
            EXPECT_EQ(context, twoThirty.count(control->name()) ? 230 : 0) << control->name();
            if (context == 230) found.insert(control->name());
        }
        // Matching the set exactly shows every listed control exists and can take focus, not just
        // that no wrong context appeared.
        EXPECT_EQ(found, twoThirty);
        // Every request names the main window as the owner.
        EXPECT_EQ(system.requests.at(0).owner, main.get());
    });
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace tv::test
