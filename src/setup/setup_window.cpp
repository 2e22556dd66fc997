// The setup window's controls, laid out in twips, and the wiring of their
// events to the commands of each tab. The commands of tabs 1 to 4 live in
// their own files.
#include "setup/setup_window.h"

#include <optional>

#include "resources/texts.h"

namespace tv::setup {

namespace {

using forms::Rect;
namespace tx = res::setup_window::setup_shell;

constexpr forms::Rgb kNavy{0, 0, 128};
constexpr forms::Rgb kTeal{0, 128, 128};

// A frame's page inside the tab control: below the tab captions.
constexpr Rect kFramePlace{60, 420, 6570, 4560};

std::string en(const res::Bilingual& t) { return std::string(t.en); }

forms::Frame& makeFrame(forms::Form& f, const char* name, forms::TabControl& tabs, int page) {
    auto& frame = f.add<forms::Frame>(name, kFramePlace, &tabs, page);
    frame.setBorder(true);
    return frame;
}

// Labels of the record tabs sit right-aligned beside their fields.
forms::Label& makeLabel(forms::Form& f, const char* name, Rect place, forms::Control& frame,
                        const res::Bilingual& caption, forms::Alignment align = forms::Alignment::Right) {
    auto& l = f.add<forms::Label>(name, place, &frame);
    l.setCaption(en(caption));
    l.setForeColor(kNavy);
    l.setAlignment(align);
    l.setTransparent(true);
    return l;
}

forms::Command3D& makeCommand(forms::Form& f, const char* name, Rect place, forms::Control* frame,
                              const res::Bilingual& caption, const char* tag) {
    auto& c = f.add<forms::Command3D>(name, place, frame);
    c.setCaption(en(caption));
    c.setTag(tag);
    return c;
}

forms::Command3D& makeArrow(forms::Form& f, const char* name, Rect place, forms::Control& frame, const char* caption,
                            const char* tag) {
    auto& c = f.add<forms::Command3D>(name, place, &frame);
    c.setCaption(caption);
    c.setTag(tag);
    return c;
}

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

forms::Picture& makePicture(forms::Form& f, const char* name, Rect place, forms::Control& frame, const char* key) {
    auto& p = f.add<forms::Picture>(name, place, &frame);
    p.setPicture(key);
    return p;
}

// Layout of tab 0: labels right-aligned left of the fields, one row each.
constexpr int kModemLabelX = 1320;
constexpr int kModemLabelW = 2040;
constexpr int kModemFieldX = 3480;
constexpr int kRow0 = 240;
constexpr int kRowStep = 435;
constexpr int row(int i) { return kRow0 + i * kRowStep; }
constexpr Rect modemLabel(int i) { return {kModemLabelX, row(i) + 45, kModemLabelW, 255}; }
constexpr Rect modemField(int i, int width = 1935) { return {kModemFieldX, row(i), width, 315}; }
constexpr Rect kApplyPicture{kModemFieldX, 3780, 1215, 495};

// Layout of the record tabs (1 and 2).
constexpr int kRecLabelX = 120;
constexpr int kRecLabelW = 1995;
constexpr int kRecFieldX = 2235;
constexpr Rect recLabel(int i) { return {kRecLabelX, 300 + i * 480 + 45, kRecLabelW, 255}; }
constexpr Rect recField(int i, int width = 3000) { return {kRecFieldX, 300 + i * 480, width, 315}; }
constexpr Rect recArrow(int i) { return {kRecFieldX + i * 540, 1860, 495, 375}; }
constexpr Rect recCancel{kRecFieldX + 1140, 1860, 1215, 375};
constexpr Rect recCommand(int column, int line) { return {240 + column * 2040, 2700 + line * 540, 1995, 420}; }

}  // namespace

SetupWindow::SetupWindow(forms::Runtime& runtime, data::SharedState& shared, SetupState& state,
                         app::MainWindow& main, sound::MusicPlayer* music)
    : forms::Form(runtime, "frmSetup"),
      SSTab1(add<forms::TabControl>("SSTab1", {0, 0, 6690, 5040})),
      SSCommand2(makeCommand(*this, "SSCommand2", {2160, 5115, 2370, 420}, nullptr, tx::SSCommand2, "Back")),
      MMControl1(music),
      SSFrame1(makeFrame(*this, "SSFrame1", SSTab1, 0)),
      SSFrame2(makeFrame(*this, "SSFrame2", SSTab1, 1)),
      SSFrame3(makeFrame(*this, "SSFrame3", SSTab1, 2)),
      SSFrame4(makeFrame(*this, "SSFrame4", SSTab1, 3)),
      SSFrame5(makeFrame(*this, "SSFrame5", SSTab1, 4)),
      // ---- tab 0
      Label1(makeLabel(*this, "Label1", modemLabel(0), SSFrame1, tx::Label1)),
      Combo1(makeCombo(*this, "Combo1", modemField(0), SSFrame1, "Com 2", "ComPort")),
      Label2(makeLabel(*this, "Label2", modemLabel(1), SSFrame1, tx::Label2)),
      Combo2(makeCombo(*this, "Combo2", modemField(1), SSFrame1, "19200", "BaudRate")),
      Label3(makeLabel(*this, "Label3", modemLabel(2), SSFrame1, tx::Label3)),
      txtInit(makeText(*this, "txtInit", modemField(2, 2895), SSFrame1, "ATZ", "InitString")),
      Label4(makeLabel(*this, "Label4", modemLabel(3), SSFrame1, tx::Label4)),
      Combo3(makeCombo(*this, "Combo3", modemField(3), SSFrame1, "TONE", "DialMode")),
      Label5(makeLabel(*this, "Label5", modemLabel(4), SSFrame1, tx::Label5)),
      Combo4(makeCombo(*this, "Combo4", modemField(4), SSFrame1, "RTS/CTS", "Handshaking")),
      Label11(makeLabel(*this, "Label11", modemLabel(5), SSFrame1, tx::Label11)),
      txtTimeOut(makeText(*this, "txtTimeOut", modemField(5, 495), SSFrame1, "45", "TimeOutInSeconds", true, 2)),
      SSPanel1(add<forms::Panel3D>("SSPanel1", {kModemFieldX + 600, row(5), 1095, 315}, &SSFrame1)),
      Label18(makeLabel(*this, "Label18", modemLabel(6), SSFrame1, tx::Label18)),
      txtPrefix(makeText(*this, "txtPrefix", modemField(6), SSFrame1, "", "")),
      chkCR(add<forms::CheckBox>("chkCR", {kModemFieldX, row(7), 2895, 315}, &SSFrame1)),
      SSCommand1(makeCommand(*this, "SSCommand1", {kModemFieldX + 1440, 3840, 1095, 375}, &SSFrame1, tx::SSCommand1,
                             "Apply")),
      Image1(makePicture(*this, "Image1", {120, 120, 1095, 4320}, SSFrame1, "setup_side")),
      Image2(makePicture(*this, "Image2", kApplyPicture, SSFrame1, "apply_en_down")),
      Image3(makePicture(*this, "Image3", kApplyPicture, SSFrame1, "apply_en_up")),
      Image5(makePicture(*this, "Image5", kApplyPicture, SSFrame1, "apply_es_down")),
      Label17(add<forms::Label>("Label17",
                                {kApplyPicture.left + kApplyPicture.width - 60, kApplyPicture.top, 120,
                                 kApplyPicture.height},
                                &SSFrame1)),
      Image4(makePicture(*this, "Image4", kApplyPicture, SSFrame1, "apply_es_up")),
      // ---- tab 1
      Label6(makeLabel(*this, "Label6", recLabel(0), SSFrame2, tx::Label6)),
      txtName(makeText(*this, "txtName", recField(0), SSFrame2, "", "Username", false)),
      Label7(makeLabel(*this, "Label7", recLabel(1), SSFrame2, tx::Label7)),
      txtUnit(makeText(*this, "txtUnit", recField(1, 1935), SSFrame2, "", "Unitnumber", false)),
      Label8(makeLabel(*this, "Label8", recLabel(2), SSFrame2, tx::Label8)),
      cboCompany(makeCombo(*this, "cboCompany", recField(2), SSFrame2, en(tx::cboCompany), "Companies", true, false)),
      SSCommand8(makeArrow(*this, "SSCommand8", recArrow(0), SSFrame2, "<", "Previous")),
      SSCommand7(makeArrow(*this, "SSCommand7", recArrow(1), SSFrame2, ">", "Next")),
      cmdCancel(makeCommand(*this, "cmdCancel", recCancel, &SSFrame2, tx::cmdCancel, "CancelUser")),
      cmdNew(makeCommand(*this, "cmdNew", recCommand(0, 0), &SSFrame2, tx::cmdNew, "NewUser")),
      cmdSave(makeCommand(*this, "cmdSave", recCommand(1, 0), &SSFrame2, tx::cmdSave, "SaveUser")),
      cmdCount(makeCommand(*this, "cmdCount", recCommand(2, 0), &SSFrame2, tx::cmdCount, "CountUser")),
      cmdSearch(makeCommand(*this, "cmdSearch", recCommand(0, 1), &SSFrame2, tx::cmdSearch, "SearchUser")),
      cmdDelete(makeCommand(*this, "cmdDelete", recCommand(1, 1), &SSFrame2, tx::cmdDelete, "DeleteUser")),
      cmdEdit(makeCommand(*this, "cmdEdit", recCommand(2, 1), &SSFrame2, tx::cmdEdit, "EditUser")),
      // ---- tab 2
      Label9(makeLabel(*this, "Label9", recLabel(0), SSFrame3, tx::Label9)),
      txtPaging(makeText(*this, "txtPaging", recField(0), SSFrame3, "", "PagingName", false, 20)),
      Label10(makeLabel(*this, "Label10", recLabel(1), SSFrame3, tx::Label10)),
      txtPhone(makeText(*this, "txtPhone", recField(1), SSFrame3, "", "ModemNumber", false, 25)),
      Label16(makeLabel(*this, "Label16", recLabel(2), SSFrame3, tx::Label16)),
      txtPassword(makeText(*this, "txtPassword", recField(2), SSFrame3, "", "Password", false, 25)),
      SSCommand4(makeArrow(*this, "SSCommand4", recArrow(0), SSFrame3, "<", "Previous")),
      SSCommand5(makeArrow(*this, "SSCommand5", recArrow(1), SSFrame3, ">", "Next")),
      SSCommand3(makeCommand(*this, "SSCommand3", recCancel, &SSFrame3, tx::SSCommand3, "CancelUser")),
      cmdNewP(makeCommand(*this, "cmdNewP", recCommand(0, 0), &SSFrame3, tx::cmdNewP, "NewCompany")),
      cmdSaveP(makeCommand(*this, "cmdSaveP", recCommand(1, 0), &SSFrame3, tx::cmdSaveP, "SaveCompany")),
      cmdCountP(makeCommand(*this, "cmdCountP", recCommand(2, 0), &SSFrame3, tx::cmdCountP, "CountCompany")),
      cmdSearchP(makeCommand(*this, "cmdSearchP", recCommand(0, 1), &SSFrame3, tx::cmdSearchP, "SearchCompany")),
      cmdDeleteP(makeCommand(*this, "cmdDeleteP", recCommand(1, 1), &SSFrame3, tx::cmdDeleteP, "DeleteCompany")),
      cmdEditP(makeCommand(*this, "cmdEditP", recCommand(2, 1), &SSFrame3, tx::cmdEditP, "EditCompany")),
      // ---- tab 3
      Label12(makeLabel(*this, "Label12", {120, 285, 1440, 255}, SSFrame4, tx::Label12)),
      txtGroupName(makeText(*this, "txtGroupName", {1680, 240, 2400, 315}, SSFrame4, "", "GroupName")),
      SSCommand6(makeCommand(*this, "SSCommand6", {4260, 210, 2040, 375}, &SSFrame4, tx::SSCommand6, "Create")),
      Label13(makeLabel(*this, "Label13", {120, 765, 1440, 255}, SSFrame4, tx::Label13)),
      Combo5(makeCombo(*this, "Combo5", {1680, 720, 2400, 315}, SSFrame4, en(tx::Combo5), "AvailableGroups")),
      SSCommand13(makeCommand(*this, "SSCommand13", {4260, 690, 2040, 375}, &SSFrame4, tx::SSCommand13,
                              "RemoveGroup")),
      Label14(makeLabel(*this, "Label14", {120, 1260, 2520, 255}, SSFrame4, tx::Label14, forms::Alignment::Left)),
      List1(makeList(*this, "List1", {120, 1500, 2520, 2880}, SSFrame4, true)),
      SSCommand9(makeArrow(*this, "SSCommand9", {2760, 1860, 735, 375}, SSFrame4, ">>", "AddA")),
      SSCommand10(makeArrow(*this, "SSCommand10", {2760, 2340, 735, 375}, SSFrame4, ">", "Add1")),
      SSCommand11(makeArrow(*this, "SSCommand11", {2760, 2820, 735, 375}, SSFrame4, "<", "Del1")),
      SSCommand12(makeArrow(*this, "SSCommand12", {2760, 3300, 735, 375}, SSFrame4, "<<", "DelA")),
      Label15(makeLabel(*this, "Label15", {3615, 1260, 2760, 255}, SSFrame4, tx::Label15, forms::Alignment::Left)),
      List2(makeList(*this, "List2", {3615, 1500, 2760, 2880}, SSFrame4, false)),
      // ---- tab 4
      Outline1(add<forms::Outline>("Outline1", {120, 120, 6330, 4320}, &SSFrame5)),
      shared_(shared),
      state_(state),
      main_(main) {
    setCaption(en(tx::Caption));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(6690, 5595);

    for (const auto* caption : {&tx::Tab0, &tx::Tab1, &tx::Tab2, &tx::Tab3, &tx::Tab4}) SSTab1.addTab(en(*caption));
    SSTab1.setCurrentTab(0);

    // Keyboard order of the modem fields.
    int order = 0;
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Combo1, &Combo2, &txtInit, &Combo3, &Combo4,
                                                                   &txtTimeOut, &txtPrefix, &chkCR})
        c->setTabIndex(order++);

    SSPanel1.setCaption(en(tx::SSPanel1));
    SSPanel1.setForeColor(kNavy);
    SSPanel1.setAlignment(forms::Alignment::Left);

    chkCR.setCaption(en(tx::chkCR));
    chkCR.setForeColor(kNavy);
    chkCR.setValue(1);

    SSCommand1.setVisible(false);
    Image1.setStretch(true);
    Image1.setBorder(true);
    // The strip hides the right edge of the pressed Spanish picture.
    Label17.setTransparent(false);
    Label17.setBackColor(runtime.windowBackColor());

    cmdSave.setEnabled(false);
    cmdSaveP.setEnabled(false);
    txtPassword.setPasswordChar(0);
    Label13.setAutoSize(true);

    wireEvents();
}

SetupWindow::~SetupWindow() = default;

void SetupWindow::wireEvents() {
    onLoad = [this] { LoadSetup(); };
    SSCommand2.onClick = [this] { CloseSetup(); };

    SSCommand1.onClick = [this] { ApplyModemSettings(); };
    Image3.onMouseDown = [this](forms::MouseButton b, int, int) { PressApplyPictureEnglish(b); };
    Image3.onMouseUp = [this](forms::MouseButton b, int, int) { ReleaseApplyPictureEnglish(b); };
    Image4.onMouseDown = [this](forms::MouseButton b, int, int) { PressApplyPictureSpanish(b); };
    Image4.onMouseUp = [this](forms::MouseButton b, int, int) { ReleaseApplyPictureSpanish(b); };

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
    Combo5.onClick = [this] { ShowGroupMembers(); };
    SSCommand13.onClick = [this] { DeleteGroup(); };
    SSCommand9.onClick = [this] { AddAllMembers(); };
    SSCommand10.onClick = [this] { AddMember(); };
    SSCommand11.onClick = [this] { RemoveMember(); };
    SSCommand12.onClick = [this] { RemoveAllMembers(); };

    Outline1.onExpand = [this](int index) { SetOpenFolderPicture(index); };
    Outline1.onCollapse = [this](int index) { SetClosedFolderPicture(index); };
}

}  // namespace tv::setup
