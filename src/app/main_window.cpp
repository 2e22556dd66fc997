// The main window's controls, menus and timers, as laid out in twips.
#include "app/main_window.h"

#include <exception>

#include "data/failure_text.h"
#include "data/program_folder.h"
#include "platform/forms/builders.h"

namespace tv::app {

namespace {

using forms::Rect;
namespace build = forms::build;
// Red, green and blue from 0 to 255: 128 is half and 192 three quarters of full blue.
constexpr forms::Rgb kNavy{0, 0, 128};
constexpr forms::Rgb kBlue{0, 0, 192};
constexpr forms::Rgb kPurple{128, 0, 128};
// Captions and panels: their colour (none: the system's) and alignment.
const build::TextLook kNavyRight{kNavy, forms::Alignment::Right};
const build::TextLook kNavyLeft{kNavy, forms::Alignment::Left};
const build::TextLook kNavyCentre{kNavy, forms::Alignment::Centre};
const build::TextLook kBlueCentre{kBlue, forms::Alignment::Centre};
const build::TextLook kPurpleLeft{kPurple, forms::Alignment::Left};
// std::nullopt leaves the colour to the system.
const build::TextLook kPlainLeft{std::nullopt, forms::Alignment::Left};
const build::TextLook kPlainCentre{std::nullopt, forms::Alignment::Centre};

// Every picture command gets the same font. The picture argument names a picture resource;
// SSCommand1 passes an empty name.
forms::Command3D& makeCommand(forms::Form& f, const char* name, Rect place, const std::string& caption,
                          const char* tag, const char* picture) {
    auto& c = build::command(f, name, place, nullptr, caption, tag);
    c.setPicture(picture);
    c.setFont("MS Sans Serif", 8.25);
    return c;
}

}  // namespace

// Members are built in declaration order. Each build helper adds its control to this form and
// returns a reference that the member keeps. queue_ gets a function that calls database(), so it
// reaches the database when it uses it rather than when it is built.
MainWindow::MainWindow(forms::Runtime& runtime, data::SharedState& shared)
    : forms::Form(runtime, "frmQuenlo"),
      MSComm1(data::programFolder()),
      Label4(build::label(*this, "Label4", {120, 120, 975, 195}, nullptr, "User:", kNavyRight)),
      Label1(build::label(*this, "Label1", {120, 480, 960, 195}, nullptr, "Unit #:", kNavyRight)),
      lblCompany(build::label(*this, "lblCompany", {3600, 120, 1245, 195}, nullptr, "Paging Company:", kNavyRight)),
      Label9(build::label(*this, "Label9", {3480, 480, 1335, 255}, nullptr, "Modem Number:", kNavyRight)),
      Label2(build::label(*this, "Label2", {720, 1200, 1455, 255}, nullptr, "Message:", kNavyLeft)),
      Label5(build::label(*this, "Label5", {720, 3840, 1275, 195}, nullptr, "Terminal Window", kNavyLeft)),
      Label10(build::label(*this, "Label10", {3840, 1920, 1695, 375}, nullptr, "Click here to >", kNavyRight)),
      Label6(build::label(*this, "Label6", {5640, 4320, 3015, 195}, nullptr, "Copyright (c) 1997 Orvik Software",
                          kNavyCentre)),
      lblPin1(build::label(*this, "lblPin1", {1200, 480, 2175, 255}, nullptr, "None", kPlainLeft)),
      lblCompanyName(build::label(*this, "lblCompanyName", {5040, 120, 1935, 255}, nullptr, "None", kPlainLeft)),
      lblModemNumber(build::label(*this, "lblModemNumber", {5040, 480, 2055, 255}, nullptr, "None", kPlainLeft)),
      Label7(build::label(*this, "Label7", {2520, 840, 1335, 255}, nullptr, "", kPlainCentre)),
      SSPanel4(build::panel(*this, "SSPanel4", {5640, 5280, 3015, 255}, nullptr, "", kNavyCentre)),
      SSPanel5(build::panel(*this, "SSPanel5", {7560, 360, 1335, 255}, nullptr, "", kPlainCentre)),
      Label11(build::label(*this, "Label11", {8760, 5160, 375, 375}, nullptr, "?", kBlueCentre)),
      Label8(build::label(*this, "Label8", {7440, 120, 1455, 255}, nullptr, "", kPlainCentre)),
      SSPanel2(build::panel(*this, "SSPanel2", {5640, 4800, 3015, 255}, nullptr, "", kBlueCentre)),
      SSPanel3(build::panel(*this, "SSPanel3", {5640, 5040, 3015, 255}, nullptr, "", kBlueCentre)),
      lblTerminal(build::label(*this, "lblTerminal", {5640, 4560, 3015, 255}, nullptr, "", kPlainCentre)),
      Label3(build::label(*this, "Label3", {720, 4080, 3135, 855}, nullptr, "", kPurpleLeft)),
      SSPanel1(build::panel(*this, "SSPanel1", {720, 5040, 3135, 255}, nullptr, "", kNavyCentre)),
      pnlReliable(build::panel(*this, "pnlReliable", {720, 5280, 3135, 255}, nullptr, "", kNavyCentre)),
      SSCommand2(makeCommand(*this, "SSCommand2", {720, 2280, 3135, 375}, "&Cancel Operation", "CancelBeep", "button_wide")),
      SSCommand3(makeCommand(*this, "SSCommand3", {720, 2640, 1575, 375}, "&Initialize the modem", "Init", "button")),
      SSCommand7(makeCommand(*this, "SSCommand7", {2280, 2640, 1575, 375}, "&Add to queue", "Queue", "button")),
      SSCommand8(makeCommand(*this, "SSCommand8", {720, 3000, 1575, 375}, "S&tore Message", "Store", "button")),
      SSCommand9(makeCommand(*this, "SSCommand9", {2280, 3000, 1575, 375}, "R&etrieve message", "Retrieve", "button")),
      SSCommand11(makeCommand(*this, "SSCommand11", {720, 3360, 3135, 375}, "&Group Paging", "GroupPage", "button")),
      SSCommand6(makeCommand(*this, "SSCommand6", {2520, 1080, 1335, 375}, "&Clear", "Clear", "button")),
      SSCommand1(makeCommand(*this, "SSCommand1", {7920, 0, 1335, 375}, "&Send Quenlo", "Send", "")),
      cmdQueue(add<forms::Button>("cmdQueue", {4440, 4920, 1095, 255})),
      cboPersons(add<forms::ComboBox>("cboPersons", {1200, 120, 2175, 315})),
      cboGroups1(add<forms::ComboBox>("cboGroups1", {1200, 120, 2175, 315})),
      txtMessage(add<forms::TextBox>("txtMessage", {720, 1440, 3135, 735})),
      Image2(build::picture(*this, "Image2", {5640, 2640, 2895, 1605}, nullptr, "logo")),
      Image1(build::picture(*this, "Image1", {5640, 3360, 225, 210}, nullptr, "decoration")),
      Image7(build::picture(*this, "Image7", {5520, 3360, 225, 210}, nullptr, "decoration")),
      Image3(build::picture(*this, "Image3", {5880, 1680, 810, 720}, nullptr, "send_en_down")),
      Image4(build::picture(*this, "Image4", {5880, 1680, 810, 735}, nullptr, "send_en_up")),
      Image10(build::picture(*this, "Image10", {5880, 1680, 810, 705}, nullptr, "send_es_down")),
      Image11(build::picture(*this, "Image11", {5880, 1680, 840, 765}, nullptr, "send_es_up")),
      Image9(build::picture(*this, "Image9", {6720, 1680, 750, 735}, nullptr, "setup_down")),
      Image8(build::picture(*this, "Image8", {6720, 1680, 825, 735}, nullptr, "setup_up")),
      Image5(build::picture(*this, "Image5", {7560, 1680, 765, 690}, nullptr, "cancel_en_down")),
      Image6(build::picture(*this, "Image6", {7560, 1680, 825, 765}, nullptr, "cancel_en_up")),
      Image12(build::picture(*this, "Image12", {7560, 1680, 795, 735}, nullptr, "cancel_es_down")),
      Image13(build::picture(*this, "Image13", {7560, 1680, 840, 765}, nullptr, "cancel_es_up")),
      Timer1(addTimer("Timer1", 1000, true)),
      Timer2(addTimer("Timer2", 1500, false)),
      Timer3(addTimer("Timer3", 250, true)),
      tmrBefore(addTimer("tmrBefore", 1000, false)),
      mnuFile(menuBar().add("mnuFile", "&File")),
      mnuSetup(mnuFile.add("mnuSetup", "&Setup", "F2")),
      mnuPagin(mnuFile.add("mnuPagin", "&Paging Company", "F3")),
      mnuUser(mnuFile.add("mnuUser", "&User Menu", "F4")),
      mnuGroup(mnuFile.add("mnuGroup", "&Group Menu", "F5")),
      mnuGroupView1(mnuFile.add("mnuGroupView1", "Group &View", "F6")),
      mnuCopyRight(mnuFile.add("mnuCopyRight", "&Copyright", "F7")),
      mnuRight(mnuFile.add("mnuRight", "Right")),
      mnuCopy2(mnuRight.add("mnuCopy2", "Orvik Information")),
      mnuSep1(mnuFile.addSeparator("mnuSep1")),
      mnuExit(mnuFile.add("mnuExit", "E&xit")),
      mnuEdit(menuBar().add("mnuEdit", "&Edit")),
      mnuCut(mnuEdit.add("mnuCut", "&Cut", "Ctrl+X")),
      mnuCopy(mnuEdit.add("mnuCopy", "C&opy", "Ctrl+C")),
      mnuPaste(mnuEdit.add("mnuPaste", "&Paste", "Ctrl+V")),
      mnuSep(mnuEdit.addSeparator("mnuSep")),
      mnuClean(mnuEdit.add("mnuClean", "&Clean database", "Ctrl+Z")),
      mnuLog(mnuEdit.add("mnuLog", "&View log", "Ctrl+L")),
      mnuMisc(menuBar().add("mnuMisc", "&Misc")),
      mnuLang(mnuMisc.add("mnuLang", "&Language")),
      mnuEnglish(mnuLang.add("mnuEnglish", "&English")),
      mnuEspanol(mnuLang.add("mnuEspanol", "E&spañol")),
      mnuPredefined(mnuMisc.add("mnuPredefined", "&Pre-defined messages", "Ctrl+P")),
      mnuHelp(menuBar().add("mnuHelp", "&Help")),
      mnuContents(mnuHelp.add("mnuContents", "&Contents")),
      mnuCredits(mnuHelp.add("mnuCredits", "C&redits")),
      mnuSystemInfo(mnuHelp.add("mnuSystemInfo", "&System Info")),
      mnuSep2(mnuHelp.addSeparator("mnuSep2")),
      mnuAbout(mnuHelp.add("mnuAbout", "&About")),
      shared_(shared),
      queue_([this]() -> db::Database& { return database(); }, data::programFolder()) {
    // A fixed border with no maximise button keeps the twip layout at the one size it was drawn
    // for.
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMaxButton(false);
    // The client area, not the outer size, is 9225 by 5640: the controls
    // reach down to 5535 twips, which an outer height of 5640 would hide
    // under the caption and the menu bar.
    setClientSize(9225, 5640);
    setPicture("background");

    // Label10's bold Arial and Label11's bold 12-point font set them apart from the plain navy
    // captions.
    Label10.setFont("Arial", 8.25, true);
    Label11.setFont("MS Sans Serif", 12, true);
    Label11.setBorder(true);
    Label3.setBorder(true);
    // These three labels size themselves to their captions, so the translated, longer captions are
    // not clipped.
    lblCompany.setAutoSize(true);
    Label5.setAutoSize(true);
    Label6.setAutoSize(true);

    // SSCommand1 and cmdQueue start hidden. Send is reached through the Send pictures, which run
    // the same SendPage.
    SSCommand1.setVisible(false);
    SSCommand1.setFont("MS Sans Serif", 8.25);
    cmdQueue.setCaption("Queue");
    cmdQueue.setVisible(false);

    // cboPersons and cboGroups1 occupy the same rectangle. Only cboPersons shows at start, and the
    // placeholder text remains until an entry is picked.
    cboPersons.setSorted(true);
    cboPersons.setTag("EscogerUsuario");
    cboPersons.setText("User List");
    cboGroups1.setSorted(true);
    cboGroups1.setTag("cboGroups1");
    cboGroups1.setText("Groups Paging");
    cboGroups1.setVisible(false);

    txtMessage.setMultiLine(true);
    txtMessage.setScrollBars(forms::ScrollBars::Vertical);
    // 350 is the most characters the message box accepts from typing or pasting.
    txtMessage.setMaxLength(350);
    txtMessage.setTag("Message");

    Image2.setStretch(true);
    Image12.setStretch(true);
    // mnuRight is hidden from the File menu but is still opened as the logo's pop-up by
    // wireCommands.
    mnuRight.setVisible(false);

    // F1 on the message box and the Send, Cancel, Initialise and Clear
    // buttons opens help at context 10 (sending a page); no other control
    // carries a context.
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&txtMessage, &SSCommand1, &SSCommand2, &SSCommand3, &SSCommand6})
        c->setHelpContext(10);

    // Handlers are attached only after every control and member exists, so none can run against a
    // half-built window.
    wireEvents();
    wireCommands();
}

MainWindow::~MainWindow() = default;

void MainWindow::wireEvents() {
    // SSCommand2 hangs up the call, just as the Cancel pictures do.
    SSCommand1.onClick = [this] { SendPage(); };
    SSCommand2.onClick = [this] { HangUp(); };
    SSCommand3.onClick = [this] { InitializeModem(); };
    SSCommand7.onClick = [this] { AddToQueue(); };
    SSCommand8.onClick = [this] { StoreMessage(); };
    SSCommand9.onClick = [this] { RetrieveMessage(); };
    SSCommand11.onClick = [this] { StartGroupPaging(); };
    SSCommand6.onClick = [this] { ClearMessage(); };
    cmdQueue.onClick = [this] { OpenQueue(); };
    cboPersons.onClick = [this] { SelectPerson(); };
    // A click on SSPanel2 runs ToggleSendCR.
    SSPanel2.onClick = [this] { ToggleSendCR(); };

    // Timer1 (every second) and Timer3 (every 250 ms) run from the start. Timer2 (1.5 s) and
    // tmrBefore (1 s) start disabled and run only while the call is connected or dialling.
    Timer1.onTimer = [this] { PollTerminal(); };
    Timer2.onTimer = [this] { RunCallSchedule(); };
    tmrBefore.onTimer = [this] { CountDialTimeout(); };
    Timer3.onTimer = [this] { RefreshStatus(); };

    // StartMainWindow runs when the window loads, which follows the display check's show().
    onLoad = [this] { StartMainWindow(); };
    // ConfirmQuit can set cancel to keep the program open.
    onQueryUnload = [this](bool& cancel) { ConfirmQuit(cancel); };
    onUnload = [this](bool& cancel) { FormUnload(cancel); };

    // Picture buttons: a left press hides the top picture (a Cancel picture
    // also notes the operator's cancel); the release, which goes to the
    // picture that took the press, shows it again and runs the command.
    struct PictureButton {
        forms::Picture* top;
        bool cancel;
        std::function<void()> command;
    };
    // Each top picture hides a "down" picture placed under it. Hiding the top one on a press
    // reveals that picture, which gives the pressed look.
    const PictureButton buttons[] = {
        {&Image4, false, [this] { SendPage(); }},
        {&Image11, false, [this] { SendPage(); }},
        {&Image8, false, [this] { OpenSetup(0); }},
        {&Image6, true, [this] { HangUp(); }},
        {&Image13, true, [this] { HangUp(); }},
    };
    for (const auto& b : buttons) {
        // The loop copies into locals so the lambdas capture values. buttons is a local array that
        // ends with this function, long before any click arrives.
        forms::Picture* top = b.top;
        bool cancel = b.cancel;
        top->onMouseDown = [this, top, cancel](forms::MouseButton button, int, int) {
            if (button != forms::MouseButton::Left) return;
            top->setVisible(false);
            // The cancel flag is set at the press, before HangUp runs at the release. The hang-up
            // therefore already sees that the operator cancelled.
            if (cancel) call_.gintUserCancel = true;
        };
        top->onMouseUp = [top, command = b.command](forms::MouseButton button, int, int) {
            if (button != forms::MouseButton::Left) return;
            // The picture is shown again before the command runs, so a command that opens a modal
            // window, such as setup, leaves the button looking released.
            top->setVisible(true);
            command();
        };
    }
}

// Every translated text follows the stored language word, which applyLanguage sets.
std::string MainWindow::tr(const res::Bilingual& text) const { return res::pick(text, shared_.gstrLanguage); }

void MainWindow::box(const res::Bilingual& text, const res::Bilingual& title, forms::BoxIcon icon) {
    runtime().messageBox({tr(text), tr(title), icon, forms::BoxButtons::Ok, 0});
}

// Three error boxes share one display. The exception form adds the current language, and the
// exception_ptr form turns the failure into text first.
void MainWindow::errorBox(const std::string& description) { data::failureBox(runtime(), description); }

void MainWindow::errorBox(const std::exception& failure) { data::failureBox(runtime(), failure, shared_.gstrLanguage); }

void MainWindow::errorBox(const std::exception_ptr& failure) {
    errorBox(data::failureText(failure, shared_.gstrLanguage));
}

void MainWindow::OpenSetup(int tab) {
    // With no setup opener set, the File menu item and the Setup picture do nothing.
    if (!setupOpener_) return;
    setupOpener_(tab);
    // The setup window may have changed the chosen person or their company:
    // the labels show them as stored now. Not under a running call, which
    // sends what the labels showed when it began.
    if (call_.gstrPagingMode == PagingMode::Single && cboPersons.listIndex() != -1 && !callRunning()) {
        try {
            // The lookup reads the chosen person and their company again after setup may have
            // changed them.
            lookUpPerson();
        } catch (const std::exception&) {
            // A failed lookup shows no box here.
            shared_.grsWork.reset();  // Send looks again and tells
        }
    }
}

}  // namespace tv::app
