// The setup window's controls, laid out in twips, and the wiring of their
// events to the commands of each tab. The load, the Spanish texts, the
// opening and each tab's commands live in their own files.
#include "setup/setup_window.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/forms/builders.h"
#include "resources/texts.h"

namespace tv::setup {

namespace {

using forms::Rect;
namespace build = forms::build;
namespace tx = res::setup_window::setup_shell;

// Navy is used for captions (labels, the panel, the check box), teal for the text of boxes, combos
// and lists.
constexpr forms::Rgb kNavy{0, 0, 128};
constexpr forms::Rgb kTeal{0, 128, 128};

// A frame's page inside the tab control: below the tab captions.
constexpr Rect kFramePlace{60, 420, 6570, 4560};

// Takes the English half of a Bilingual pair; every caption is built in English and ChangeSpanish
// later swaps in the Spanish half.
std::string en(const res::Bilingual& t) { return std::string(t.en); }

// Every frame gets the same kFramePlace on its own page: 60 in from the tab control's left, ending
// at 6630 of its 6690 width and at 4980 of its 5040 height.
forms::Frame& makeFrame(forms::Form& f, const char* name, forms::TabControl& tabs, int page) {
    auto& frame = f.add<forms::Frame>(name, kFramePlace, &tabs, page);
    frame.setBorder(true);
    return frame;
}

// Captions in dark blue: those of the fields right-aligned beside them,
// those over the groups tab's lists left-aligned.
const build::TextLook kFieldCaption{kNavy, forms::Alignment::Right};
const build::TextLook kListCaption{kNavy, forms::Alignment::Left};

// Entry boxes get teal text and the given tag, enabled unless told otherwise; the record tabs'
// boxes are built disabled, and explicit lengths are passed for the timeout (2), the paging name
// (20), the phone and the password (25).
forms::TextBox& makeText(forms::Form& f, const char* name, Rect place, forms::Control& frame, const char* text,
                         const char* tag, bool enabled = true, std::size_t maxLength = 0) {
    auto& t = f.add<forms::TextBox>(name, place, &frame);
    t.setText(text);
    t.setTag(tag);
    t.setForeColor(kTeal);
    t.setEnabled(enabled);
    t.setMaxLength(maxLength);
    return t;
}

// Combos are DropdownCombo, so the text can be typed or chosen from the list; the given text is,
// for example, "Com 2" on the modem tab or an English prompt on cboCompany, which alone is built
// sorted and disabled.
forms::ComboBox& makeCombo(forms::Form& f, const char* name, Rect place, forms::Control& frame, const std::string& text,
                           const char* tag, bool sorted = false, bool enabled = true) {
    auto& c = f.add<forms::ComboBox>(name, place, &frame);
    c.setStyle(forms::ComboStyle::DropdownCombo);
    c.setSorted(sorted);
    c.setText(text);
    c.setTag(tag);
    c.setForeColor(kTeal);
    c.setEnabled(enabled);
    return c;
}

forms::ListBox& makeList(forms::Form& f, const char* name, Rect place, forms::Control& frame, bool sorted) {
    auto& l = f.add<forms::ListBox>(name, place, &frame);
    l.setSorted(sorted);
    l.setForeColor(kTeal);
    return l;
}

// Layout of tab 0: labels right-aligned left of the fields, one row each.
constexpr int kModemLabelX = 1320;
constexpr int kModemLabelW = 2040;
constexpr int kModemFieldX = 3480;
constexpr int kRow0 = 240;
constexpr int kRowStep = 435;
// Modem rows sit 435 twips apart from 240: row(5) = 240 + 5 × 435 = 2415, the line shared by the
// timeout box and SSPanel1.
constexpr int row(int i) { return kRow0 + i * kRowStep; }
// A caption is 255 tall and 45 below its row, inside the 315-tall field beside it: for row 0 the
// label spans 285 to 540, the field 240 to 555.
constexpr Rect modemLabel(int i) { return {kModemLabelX, row(i) + 45, kModemLabelW, 255}; }
// Fields default to 1935 wide; txtInit is widened to 2895 and txtTimeOut narrowed to 495, which
// leaves room for SSPanel1 at 3480 + 600 = 4080.
constexpr Rect modemField(int i, int width = 1935) { return {kModemFieldX, row(i), width, 315}; }
// The four Apply pictures share this one rectangle and are stacked, not placed apart; Label17
// starts 60 before its right edge (3480 + 1215 − 60 = 4635) and is 120 wide, so it covers 4635 to
// 4755 across the edge at 4695.
constexpr Rect kApplyPicture{kModemFieldX, 3780, 1215, 495};

// Layout of the record tabs (1 and 2): captions right-aligned left of the
// boxes, the arrows and Cancel to the right, four rows of commands below.
constexpr Rect recLabel(int i) { return {120, 630 + i * 360, 2160, 255}; }
// Rows are 360 apart from 600, each caption 30 lower than its box; the third row, 600 + 2 × 360 =
// 1320, is where cboCompany is placed by hand at a wider width.
constexpr Rect recField(int i) { return {2400, 600 + i * 360, 2055, 285}; }
// The two arrow buttons: recArrow(0) at 5160, recArrow(1) at 5160 + 480 = 5640, both level with
// the first box.
constexpr Rect recArrow(int i) { return {5160 + i * 480, 600, 375, 375}; }
constexpr Rect kRecCancel{5040, 1200, 1095, 255};
constexpr Rect kRecWide0{1320, 2040, 3495, 375};
// Two columns under kRecWide0: column 0 spans 1320 to 3015, column 1 starts 1800 further at 3120
// and ends at 4815, the same right edge as the wide buttons (1320 + 3495); recHalf(…, 1) sits at
// 2760, so kRecWide3 at 3120 comes directly below it.
constexpr Rect recHalf(int column, int line) { return {1320 + column * 1800, 2400 + line * 360, 1695, 375}; }
constexpr Rect kRecWide3{1320, 3120, 3495, 375};

// Records tabs' buttons and entry boxes, the Apply and Back buttons and the
// init string box open this help topic on F1.
constexpr int kSetupHelpContext = 230;

}  // namespace

// Members are initialised in their order in the header, not in this list, and each add puts the
// control over the ones added before it; so moving a reference in the header changes both the
// build order and which picture lies on top. Frames must come before the controls placed in them.
SetupWindow::SetupWindow(forms::Runtime& runtime, data::SharedState& shared, SetupState& state, MainWindowLink main,
                         sound::MusicPlayer* music)
    : forms::Form(runtime, "frmSetup"),
      SSTab1(add<forms::TabControl>("SSTab1", {0, 0, 6690, 5040})),
      SSCommand2(build::command(*this, "SSCommand2", {2160, 5115, 2370, 420}, nullptr, en(tx::SSCommand2), "Back")),
      MMControl1(music),
      SSFrame1(makeFrame(*this, "SSFrame1", SSTab1, 0)),
      SSFrame2(makeFrame(*this, "SSFrame2", SSTab1, 1)),
      SSFrame3(makeFrame(*this, "SSFrame3", SSTab1, 2)),
      SSFrame4(makeFrame(*this, "SSFrame4", SSTab1, 3)),
      SSFrame5(makeFrame(*this, "SSFrame5", SSTab1, 4)),
      // ---- tab 0
      Label1(build::label(*this, "Label1", modemLabel(0), &SSFrame1, en(tx::Label1), kFieldCaption)),
      Combo1(makeCombo(*this, "Combo1", modemField(0), SSFrame1, "Com 2", "ComPort")),
      Label2(build::label(*this, "Label2", modemLabel(1), &SSFrame1, en(tx::Label2), kFieldCaption)),
      Combo2(makeCombo(*this, "Combo2", modemField(1), SSFrame1, "19200", "BaudRate")),
      Label3(build::label(*this, "Label3", modemLabel(2), &SSFrame1, en(tx::Label3), kFieldCaption)),
      txtInit(makeText(*this, "txtInit", modemField(2, 2895), SSFrame1, "ATZ", "InitString")),
      Label4(build::label(*this, "Label4", modemLabel(3), &SSFrame1, en(tx::Label4), kFieldCaption)),
      Combo3(makeCombo(*this, "Combo3", modemField(3), SSFrame1, "TONE", "DialMode")),
      Label5(build::label(*this, "Label5", modemLabel(4), &SSFrame1, en(tx::Label5), kFieldCaption)),
      Combo4(makeCombo(*this, "Combo4", modemField(4), SSFrame1, "RTS/CTS", "Handshaking")),
      Label11(build::label(*this, "Label11", modemLabel(5), &SSFrame1, en(tx::Label11), kFieldCaption)),
      txtTimeOut(makeText(*this, "txtTimeOut", modemField(5, 495), SSFrame1, "45", "TimeOutInSeconds", true, 2)),
      SSPanel1(add<forms::Panel3D>("SSPanel1", {kModemFieldX + 600, row(5), 1095, 315}, &SSFrame1)),
      Label18(build::label(*this, "Label18", modemLabel(6), &SSFrame1, en(tx::Label18), kFieldCaption)),
      txtPrefix(makeText(*this, "txtPrefix", modemField(6), SSFrame1, "", "")),
      chkCR(add<forms::CheckBox>("chkCR", {kModemFieldX, row(7), 2895, 315}, &SSFrame1)),
      SSCommand1(build::command(*this, "SSCommand1", {kModemFieldX + 1440, 3840, 1095, 375}, &SSFrame1,
                                en(tx::SSCommand1), "Apply")),
      Image1(build::picture(*this, "Image1", {120, 120, 1095, 4320}, &SSFrame1, "setup_side")),
      Image2(build::picture(*this, "Image2", kApplyPicture, &SSFrame1, "apply_en_down")),
      Image3(build::picture(*this, "Image3", kApplyPicture, &SSFrame1, "apply_en_up")),
      Image5(build::picture(*this, "Image5", kApplyPicture, &SSFrame1, "apply_es_down")),
      Label17(add<forms::Label>(
          "Label17", {kApplyPicture.left + kApplyPicture.width - 60, kApplyPicture.top, 120, kApplyPicture.height},
          &SSFrame1)),
      Image4(build::picture(*this, "Image4", kApplyPicture, &SSFrame1, "apply_es_up")),
      // ---- tab 1
      Label6(build::label(*this, "Label6", recLabel(0), &SSFrame2, en(tx::Label6), kFieldCaption)),
      txtName(makeText(*this, "txtName", recField(0), SSFrame2, "", "Username", false)),
      Label7(build::label(*this, "Label7", recLabel(1), &SSFrame2, en(tx::Label7), kFieldCaption)),
      txtUnit(makeText(*this, "txtUnit", recField(1), SSFrame2, "", "Unitnumber", false)),
      Label8(build::label(*this, "Label8", recLabel(2), &SSFrame2, en(tx::Label8), kFieldCaption)),
      // A little wider than the boxes above it, for the Spanish prompt.
      cboCompany(makeCombo(*this, "cboCompany", {2400, 1320, 2175, 285}, SSFrame2, en(tx::cboCompany), "Companies",
                           true, false)),
      SSCommand8(build::command(*this, "SSCommand8", recArrow(0), &SSFrame2, "<", "Previous")),
      SSCommand7(build::command(*this, "SSCommand7", recArrow(1), &SSFrame2, ">", "Next")),
      cmdCancel(build::command(*this, "cmdCancel", kRecCancel, &SSFrame2, en(tx::cmdCancel), "CancelUser")),
      cmdNew(build::command(*this, "cmdNew", kRecWide0, &SSFrame2, en(tx::cmdNew), "NewUser")),
      cmdSave(build::command(*this, "cmdSave", recHalf(0, 0), &SSFrame2, en(tx::cmdSave), "SaveUser")),
      cmdCount(build::command(*this, "cmdCount", recHalf(1, 0), &SSFrame2, en(tx::cmdCount), "CountUser")),
      cmdSearch(build::command(*this, "cmdSearch", recHalf(0, 1), &SSFrame2, en(tx::cmdSearch), "SearchUser")),
      cmdDelete(build::command(*this, "cmdDelete", recHalf(1, 1), &SSFrame2, en(tx::cmdDelete), "DeleteUser")),
      cmdEdit(build::command(*this, "cmdEdit", kRecWide3, &SSFrame2, en(tx::cmdEdit), "EditUser")),
      // ---- tab 2
      Label9(build::label(*this, "Label9", recLabel(0), &SSFrame3, en(tx::Label9), kFieldCaption)),
      txtPaging(makeText(*this, "txtPaging", recField(0), SSFrame3, "", "PagingName", false, 20)),
      Label10(build::label(*this, "Label10", recLabel(1), &SSFrame3, en(tx::Label10), kFieldCaption)),
      txtPhone(makeText(*this, "txtPhone", recField(1), SSFrame3, "", "ModemNumber", false, 25)),
      Label16(build::label(*this, "Label16", recLabel(2), &SSFrame3, en(tx::Label16), kFieldCaption)),
      txtPassword(makeText(*this, "txtPassword", recField(2), SSFrame3, "", "Password", false, 25)),
      SSCommand4(build::command(*this, "SSCommand4", recArrow(0), &SSFrame3, "<", "Previous")),
      SSCommand5(build::command(*this, "SSCommand5", recArrow(1), &SSFrame3, ">", "Next")),
      SSCommand3(build::command(*this, "SSCommand3", kRecCancel, &SSFrame3, en(tx::SSCommand3), "CancelUser")),
      cmdNewP(build::command(*this, "cmdNewP", kRecWide0, &SSFrame3, en(tx::cmdNewP), "NewCompany")),
      cmdSaveP(build::command(*this, "cmdSaveP", recHalf(0, 0), &SSFrame3, en(tx::cmdSaveP), "SaveCompany")),
      cmdCountP(build::command(*this, "cmdCountP", recHalf(1, 0), &SSFrame3, en(tx::cmdCountP), "CountCompany")),
      cmdSearchP(build::command(*this, "cmdSearchP", recHalf(0, 1), &SSFrame3, en(tx::cmdSearchP), "SearchCompany")),
      cmdDeleteP(build::command(*this, "cmdDeleteP", recHalf(1, 1), &SSFrame3, en(tx::cmdDeleteP), "DeleteCompany")),
      cmdEditP(build::command(*this, "cmdEditP", kRecWide3, &SSFrame3, en(tx::cmdEditP), "EditCompany")),
      // ---- tab 3
      // Wide enough for "Nombre grupo:", ending before the name box.
      Label12(build::label(*this, "Label12", {240, 390, 1155, 255}, &SSFrame4, en(tx::Label12), kFieldCaption)),
      txtGroupName(makeText(*this, "txtGroupName", {1440, 360, 1575, 285}, SSFrame4, "", "GroupName")),
      SSCommand6(build::command(*this, "SSCommand6", {3360, 360, 2655, 375}, &SSFrame4, en(tx::SSCommand6), "Create")),
      Label13(build::label(*this, "Label13", {360, 840, 1245, 195}, &SSFrame4, en(tx::Label13), kFieldCaption)),
      Combo5(makeCombo(*this, "Combo5", {360, 1080, 2655, 315}, SSFrame4, en(tx::Combo5), "AvailableGroups")),
      SSCommand13(
          build::command(*this, "SSCommand13", {3360, 720, 2655, 375}, &SSFrame4, en(tx::SSCommand13), "RemoveGroup")),
      Label14(build::label(*this, "Label14", {360, 1560, 2175, 255}, &SSFrame4, en(tx::Label14), kListCaption)),
      List1(makeList(*this, "List1", {360, 1800, 2655, 1815}, SSFrame4, true)),
      SSCommand9(build::command(*this, "SSCommand9", {3240, 1800, 495, 375}, &SSFrame4, ">>", "AddA")),
      SSCommand10(build::command(*this, "SSCommand10", {3240, 2160, 495, 375}, &SSFrame4, ">", "Add1")),
      SSCommand11(build::command(*this, "SSCommand11", {3240, 2760, 495, 375}, &SSFrame4, "<", "Del1")),
      SSCommand12(build::command(*this, "SSCommand12", {3240, 3120, 495, 375}, &SSFrame4, "<<", "DelA")),
      Label15(build::label(*this, "Label15", {3960, 1560, 1935, 255}, &SSFrame4, en(tx::Label15), kListCaption)),
      List2(makeList(*this, "List2", {3960, 1800, 2055, 1230}, SSFrame4, false)),
      // ---- tab 4
      Outline1(add<forms::Outline>("Outline1", {120, 240, 6015, 3735}, &SSFrame5)),
      shared_(shared),
      state_(state),
      main_(std::move(main)) {
    setCaption(en(tx::Caption));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    // 5595 tall: the tab control's 5040, then SSCommand2 from 5115 to 5535, leaving 60 below it;
    // the width is the tab control's 6690.
    setClientSize(6690, 5595);

    // Pages are added in order 0 to 4, matching the page numbers the frames were made with;
    // ChangeSpanish renames pages 1 to 4 by the same indexes.
    for (const auto* caption : {&tx::Tab0, &tx::Tab1, &tx::Tab2, &tx::Tab3, &tx::Tab4}) SSTab1.addTab(en(*caption));
    // Page 0 is only the starting page; openSetup makes the requested tab current after the load.
    SSTab1.setCurrentTab(0);

    // Keyboard order of the modem fields.
    int order = 0;
    // Tab indexes run 0 to 7 in this order, so Tab goes from port to baud rate, init string, dial
    // mode, handshaking, timeout, prefix and the check box.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Combo1, &Combo2, &txtInit, &Combo3, &Combo4,
                                                                   &txtTimeOut, &txtPrefix, &chkCR})
        c->setTabIndex(order++);

    SSPanel1.setCaption(en(tx::SSPanel1));
    SSPanel1.setForeColor(kNavy);
    SSPanel1.setAlignment(forms::Alignment::Left);

    chkCR.setCaption(en(tx::chkCR));
    chkCR.setForeColor(kNavy);
    chkCR.setValue(1);

    // The Apply button stays hidden; its click is still wired, but Apply is offered through the
    // pictures on Image3 and Image4.
    SSCommand1.setVisible(false);
    Image1.setStretch(true);
    Image1.setBorder(true);
    // The strip hides the right edge of the pressed Spanish picture.
    Label17.setTransparent(false);
    Label17.setBackColor(runtime.windowBackColor());

    // Both record tabs open with Save disabled, before any New or Edit of this opening.
    cmdSave.setEnabled(false);
    cmdSaveP.setEnabled(false);
    txtPassword.setPasswordChar('*');  // masked on screen; the terminal still gets it as stored
    // Overrides the right alignment Label13 was built with under kFieldCaption.
    Label13.setAutoSize(true);
    Label13.setAlignment(forms::Alignment::Left);

    // These controls open help topic kSetupHelpContext on F1; the rest of the window, the groups
    // and group view tabs included, gets no context here.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &SSCommand1, &SSCommand2, &txtInit, &txtName, &txtUnit, &txtPaging, &txtPhone, &SSCommand8, &SSCommand7,
             &cmdCancel, &cmdNew, &cmdSave, &cmdCount, &cmdSearch, &cmdDelete, &cmdEdit, &SSCommand4, &SSCommand5,
             &SSCommand3, &cmdNewP, &cmdSaveP, &cmdCountP, &cmdSearchP, &cmdDeleteP, &cmdEditP})
        c->setHelpContext(kSetupHelpContext);

    // Wiring comes last, so the settings made above, like the current page and the check box
    // value, run with no handler attached.
    wireEvents();
}

SetupWindow::~SetupWindow() = default;

void SetupWindow::wireEvents() {
    // Load runs LoadSetup, which openSetup starts through load() before the window is shown.
    onLoad = [this] { LoadSetup(); };
    SSCommand2.onClick = [this] { CloseSetup(); };

    SSCommand1.onClick = [this] { ApplyModemSettings(); };
    // Only the upper pictures, Image3 and Image4, carry mouse events; the pressed pictures under
    // them have none. The x and y are dropped and only the button is passed on.
    Image3.onMouseDown = [this](forms::MouseButton b, int, int) { PressApplyPictureEnglish(b); };
    Image3.onMouseUp = [this](forms::MouseButton b, int, int) { ReleaseApplyPictureEnglish(b); };
    Image4.onMouseDown = [this](forms::MouseButton b, int, int) { PressApplyPictureSpanish(b); };
    Image4.onMouseUp = [this](forms::MouseButton b, int, int) { ReleaseApplyPictureSpanish(b); };

    // Tabs 1 and 2 wire their nine commands the same way, button for button, so the two record
    // tabs stay parallel.
    SSCommand8.onClick = [this] { PreviousPerson(); };
    SSCommand7.onClick = [this] { NextPerson(); };
    cmdCancel.onClick = [this] { CancelPersonEdit(); };
    cmdNew.onClick = [this] { NewPerson(); };
    cmdSave.onClick = [this] { SavePerson(); };
    cmdCount.onClick = [this] { CountPersons(); };
    cmdSearch.onClick = [this] { SearchPerson(); };
    cmdDelete.onClick = [this] { DeletePerson(); };
    cmdEdit.onClick = [this] { EditPerson(); };

    SSCommand4.onClick = [this] { PreviousPagingCompany(); };
    SSCommand5.onClick = [this] { NextPagingCompany(); };
    SSCommand3.onClick = [this] { CancelPagingCompanyEdit(); };
    cmdNewP.onClick = [this] { NewPagingCompany(); };
    cmdSaveP.onClick = [this] { SavePagingCompany(); };
    cmdCountP.onClick = [this] { CountPagingCompanies(); };
    cmdSearchP.onClick = [this] { SearchPagingCompany(); };
    cmdDeleteP.onClick = [this] { DeletePagingCompany(); };
    cmdEditP.onClick = [this] { EditPagingCompany(); };

    SSCommand6.onClick = [this] { CreateGroup(); };
    // Choosing a group in Combo5 arrives as a click, which runs ShowGroupMembers.
    Combo5.onClick = [this] { ShowGroupMembers(); };
    SSCommand13.onClick = [this] { DeleteGroup(); };
    SSCommand9.onClick = [this] { AddAllMembers(); };
    SSCommand10.onClick = [this] { AddMember(); };
    SSCommand11.onClick = [this] { RemoveMember(); };
    SSCommand12.onClick = [this] { RemoveAllMembers(); };

    // Expanding or collapsing a tree item passes its index, so the matching folder picture can be
    // set on that item alone.
    Outline1.onExpand = [this](int index) { SetOpenFolderPicture(index); };
    Outline1.onCollapse = [this](int index) { SetClosedFolderPicture(index); };
}

}  // namespace tv::setup
