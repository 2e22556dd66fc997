// The setup window's controls, laid out in twips, and the wiring of their
// events to the commands of each tab. The commands of tabs 1 to 4 live in
// their own files.
#include "setup/setup_window.h"

#include <array>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "data/failures.h"
#include "data/field_reader.h"
#include "data/file_io.h"
#include "data/modem_config.h"
#include "data/program_folder.h"
#include "data/schema.h"
#include "data/text.h"
#include "platform/db/recordset.h"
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

// Layout of the record tabs (1 and 2): captions right-aligned left of the
// boxes, the arrows and Cancel to the right, four rows of commands below.
constexpr Rect recLabel(int i) { return {120, 630 + i * 360, 2160, 255}; }
constexpr Rect recField(int i) { return {2400, 600 + i * 360, 2055, 285}; }
constexpr Rect recArrow(int i) { return {5160 + i * 480, 600, 375, 375}; }
constexpr Rect kRecCancel{5040, 1200, 1095, 255};
constexpr Rect kRecWide0{1320, 2040, 3495, 375};
constexpr Rect recHalf(int column, int line) { return {1320 + column * 1800, 2400 + line * 360, 1695, 375}; }
constexpr Rect kRecWide3{1320, 3120, 3495, 375};

// Records tabs' buttons and entry boxes, the Apply and Back buttons and the
// init string box open this help topic on F1.
constexpr int kSetupHelpContext = 230;

}  // namespace

SetupWindow::SetupWindow(forms::Runtime& runtime, data::SharedState& shared, SetupState& state,
                         MainWindowLink main, sound::MusicPlayer* music)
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
      txtUnit(makeText(*this, "txtUnit", recField(1), SSFrame2, "", "Unitnumber", false)),
      Label8(makeLabel(*this, "Label8", recLabel(2), SSFrame2, tx::Label8)),
      // A little wider than the boxes above it, for the Spanish prompt.
      cboCompany(makeCombo(*this, "cboCompany", {2400, 1320, 2175, 285}, SSFrame2, en(tx::cboCompany), "Companies",
                           true, false)),
      SSCommand8(makeArrow(*this, "SSCommand8", recArrow(0), SSFrame2, "<", "Previous")),
      SSCommand7(makeArrow(*this, "SSCommand7", recArrow(1), SSFrame2, ">", "Next")),
      cmdCancel(makeCommand(*this, "cmdCancel", kRecCancel, &SSFrame2, tx::cmdCancel, "CancelUser")),
      cmdNew(makeCommand(*this, "cmdNew", kRecWide0, &SSFrame2, tx::cmdNew, "NewUser")),
      cmdSave(makeCommand(*this, "cmdSave", recHalf(0, 0), &SSFrame2, tx::cmdSave, "SaveUser")),
      cmdCount(makeCommand(*this, "cmdCount", recHalf(1, 0), &SSFrame2, tx::cmdCount, "CountUser")),
      cmdSearch(makeCommand(*this, "cmdSearch", recHalf(0, 1), &SSFrame2, tx::cmdSearch, "SearchUser")),
      cmdDelete(makeCommand(*this, "cmdDelete", recHalf(1, 1), &SSFrame2, tx::cmdDelete, "DeleteUser")),
      cmdEdit(makeCommand(*this, "cmdEdit", kRecWide3, &SSFrame2, tx::cmdEdit, "EditUser")),
      // ---- tab 2
      Label9(makeLabel(*this, "Label9", recLabel(0), SSFrame3, tx::Label9)),
      txtPaging(makeText(*this, "txtPaging", recField(0), SSFrame3, "", "PagingName", false, 20)),
      Label10(makeLabel(*this, "Label10", recLabel(1), SSFrame3, tx::Label10)),
      txtPhone(makeText(*this, "txtPhone", recField(1), SSFrame3, "", "ModemNumber", false, 25)),
      Label16(makeLabel(*this, "Label16", recLabel(2), SSFrame3, tx::Label16)),
      txtPassword(makeText(*this, "txtPassword", recField(2), SSFrame3, "", "Password", false, 25)),
      SSCommand4(makeArrow(*this, "SSCommand4", recArrow(0), SSFrame3, "<", "Previous")),
      SSCommand5(makeArrow(*this, "SSCommand5", recArrow(1), SSFrame3, ">", "Next")),
      SSCommand3(makeCommand(*this, "SSCommand3", kRecCancel, &SSFrame3, tx::SSCommand3, "CancelUser")),
      cmdNewP(makeCommand(*this, "cmdNewP", kRecWide0, &SSFrame3, tx::cmdNewP, "NewCompany")),
      cmdSaveP(makeCommand(*this, "cmdSaveP", recHalf(0, 0), &SSFrame3, tx::cmdSaveP, "SaveCompany")),
      cmdCountP(makeCommand(*this, "cmdCountP", recHalf(1, 0), &SSFrame3, tx::cmdCountP, "CountCompany")),
      cmdSearchP(makeCommand(*this, "cmdSearchP", recHalf(0, 1), &SSFrame3, tx::cmdSearchP, "SearchCompany")),
      cmdDeleteP(makeCommand(*this, "cmdDeleteP", recHalf(1, 1), &SSFrame3, tx::cmdDeleteP, "DeleteCompany")),
      cmdEditP(makeCommand(*this, "cmdEditP", kRecWide3, &SSFrame3, tx::cmdEditP, "EditCompany")),
      // ---- tab 3
      // Wide enough for "Nombre grupo:", ending before the name box.
      Label12(makeLabel(*this, "Label12", {240, 390, 1155, 255}, SSFrame4, tx::Label12)),
      txtGroupName(makeText(*this, "txtGroupName", {1440, 360, 1575, 285}, SSFrame4, "", "GroupName")),
      SSCommand6(makeCommand(*this, "SSCommand6", {3360, 360, 2655, 375}, &SSFrame4, tx::SSCommand6, "Create")),
      Label13(makeLabel(*this, "Label13", {360, 840, 1245, 195}, SSFrame4, tx::Label13)),
      Combo5(makeCombo(*this, "Combo5", {360, 1080, 2655, 315}, SSFrame4, en(tx::Combo5), "AvailableGroups")),
      SSCommand13(makeCommand(*this, "SSCommand13", {3360, 720, 2655, 375}, &SSFrame4, tx::SSCommand13,
                              "RemoveGroup")),
      Label14(makeLabel(*this, "Label14", {360, 1560, 2175, 255}, SSFrame4, tx::Label14, forms::Alignment::Left)),
      List1(makeList(*this, "List1", {360, 1800, 2655, 1815}, SSFrame4, true)),
      SSCommand9(makeArrow(*this, "SSCommand9", {3240, 1800, 495, 375}, SSFrame4, ">>", "AddA")),
      SSCommand10(makeArrow(*this, "SSCommand10", {3240, 2160, 495, 375}, SSFrame4, ">", "Add1")),
      SSCommand11(makeArrow(*this, "SSCommand11", {3240, 2760, 495, 375}, SSFrame4, "<", "Del1")),
      SSCommand12(makeArrow(*this, "SSCommand12", {3240, 3120, 495, 375}, SSFrame4, "<<", "DelA")),
      Label15(makeLabel(*this, "Label15", {3960, 1560, 1935, 255}, SSFrame4, tx::Label15, forms::Alignment::Left)),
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
    txtPassword.setPasswordChar('*');  // masked on screen; the terminal still gets it as stored
    Label13.setAutoSize(true);
    Label13.setAlignment(forms::Alignment::Left);

    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &SSCommand1, &SSCommand2, &txtInit, &txtName, &txtUnit, &txtPaging, &txtPhone, &SSCommand8, &SSCommand7,
             &cmdCancel, &cmdNew, &cmdSave, &cmdCount, &cmdSearch, &cmdDelete, &cmdEdit, &SSCommand4, &SSCommand5,
             &SSCommand3, &cmdNewP, &cmdSaveP, &cmdCountP, &cmdSearchP, &cmdDeleteP, &cmdEditP})
        c->setHelpContext(kSetupHelpContext);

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

namespace {

// The old toolkit refused to put a Null field into a list or a box; the load
// stops there as it did.
std::string required(const db::Recordset& rs, std::string_view field) {
    auto value = rs.field(field);
    if (!value) throw Failure(data::kFailureInvalidUseOfNull, "Invalid use of Null");
    return *value;
}

constexpr std::array<const char*, 4> kPortNames{"Com 1", "Com 2", "Com 3", "Com 4"};
constexpr std::array<const char*, 4> kHandshakingNames{"No handshaking", "XOn/XOff", "RTS/CTS", "RTS/XOn/XOff"};

}  // namespace

db::Database& SetupWindow::database() { return shared_.database(); }

std::vector<std::string> SetupWindow::allPersonNames() {
    database();
    return personNames_.names(shared_.gdbMain);
}

db::Database* SetupWindow::openDatabase() {
    try {
        return &database();
    } catch (const std::exception& e) {
        errorBox(e.what());
        return nullptr;
    }
}

void SetupWindow::errorBox(const std::string& description) {
    setMousePointer(forms::MousePointer::Default);
    runtime().messageBox({description, "Error", forms::BoxIcon::Critical, forms::BoxButtons::Ok, 0});
}

// The modem tab from modem.cfg, then the four lists. It does not need the
// database, so the load runs it even when the database fails first.
void SetupWindow::fillModemTab() {
    modemTabFilled_ = true;
    try {
        // Each item goes into memory and onto the tab as it is read, so a file
        // that ends early leaves the items before the gap in both places.
        if (const auto file = data::findExactName(data::programFolder(), data::kModemConfigFileName)) {
            const auto prefix = data::readFilePrefix(*file, data::kSettingsReadLimit);
            data::FieldReader fields(prefix.bytes, prefix.truncated, std::string(data::kModemConfigFileName));
            auto& m = shared_.modem;

            m.CommPort = fields.next();
            for (std::size_t i = 0; i < kPortNames.size(); ++i)
                if (m.CommPort == std::to_string(i + 1)) Combo1.setText(kPortNames[i]);
            m.BaudRate = fields.next();
            Combo2.setText(m.BaudRate.value_or(""));
            m.InitString = fields.next();
            txtInit.setText(m.InitString.value_or(""));
            m.DialMode = fields.next();
            Combo3.setText(m.DialMode.value_or(""));
            m.Handshaking = fields.next();
            for (std::size_t i = 0; i < kHandshakingNames.size(); ++i)
                if (m.Handshaking == std::to_string(i)) Combo4.setText(kHandshakingNames[i]);
            m.SendCR = fields.next();
            if (m.SendCR == "True") {
                chkCR.setValue(1);
                shared_.gintSendCR = -1;
            } else if (m.SendCR == "False") {
                chkCR.setValue(0);
                shared_.gintSendCR = 0;
            }
            m.TimeOut = fields.next();
            txtTimeOut.setText(m.TimeOut.value_or(""));
            m.DialPrefix = fields.next().value_or("");
        }
    } catch (const std::exception&) {
        // The file is there but could not be read whole: Apply asks before
        // it replaces what the operator may still need.
        modemConfigUnreadable_ = true;
        throw;
    }
    for (const char* name : kPortNames) Combo1.addItem(name);
    for (const char* rate : {"300", "1200", "9600", "19200"}) Combo2.addItem(rate);
    for (const char* mode : {"TONE", "PULSE"}) Combo3.addItem(mode);
    for (const char* name : kHandshakingNames) Combo4.addItem(name);
}

void SetupWindow::LoadSetup() {
    try {
        if (shared_.gstrLanguage == "SPANISH") {
            Image2.setVisible(false);
            Image3.setVisible(false);
            Label17.setVisible(true);
            ChangeSpanish();
        } else {
            Image4.setVisible(false);
            Image5.setVisible(false);
            Label17.setVisible(false);
        }

        shared_.grsPersons = database().openRecordset("Persons", db::Type::Dynaset);
        setMousePointer(forms::MousePointer::Hourglass);
        centre();
        fillModemTab();
        // An empty Paging leaves grsWork open until its next use replaces it.
        shared_.grsWork = database().openRecordset("Paging", db::Type::Table);
        if (shared_.grsWork->recordCount() > 0) {
            for (; !shared_.grsWork->eof(); shared_.grsWork->moveNext())
                cboCompany.addItem(required(*shared_.grsWork, "Paging_Co"));
            shared_.grsWork->close();
        }

        auto since = FileStamp::of(shared_.gdbMain);
        {
            // Every person's name in one read: a walk through a record set
            // of many persons is what the operator would wait for.
            std::vector<std::string> stored;
            try {
                database().forEachRow("Persons", {"Name"}, [&](db::Database::RowView row) {
                    if (!row[0]) throw Failure(data::kFailureInvalidUseOfNull, "Invalid use of Null");
                    stored.emplace_back(*row[0]);
                });
            } catch (const Failure& failure) {
                // The names before a Null one, as they were.
                if (failure.number() == data::kFailureInvalidUseOfNull) List1.setItems(std::move(stored));
                throw;
            }
            // Kept for the groups tab and the saves, so they need not read them again.
            personNames_.take(std::move(stored), std::move(since));
            List1.setItems(personNames_.names(shared_.gdbMain));
            // The first person, where the browse set stands.
            auto& persons = *shared_.grsPersons;
            if (persons.recordCount() > 0) {
                persons.moveFirst();
                txtName.setText(required(persons, "Name"));
                txtUnit.setText(required(persons, "Pin"));
                cboCompany.setText(data::trimBlanks(required(persons, "Company")));
            }
        }

        state_.gstrEditMode = "VIEW";
        state_.gstrCompanyEditMode = "VIEW";

        shared_.grsPaging = database().openRecordset("Paging", db::Type::Dynaset);
        if (shared_.grsPaging->recordCount() > 0) {
            shared_.grsPaging->moveFirst();
            txtPaging.setText(required(*shared_.grsPaging, "Paging_Co"));
            txtPhone.setText(required(*shared_.grsPaging, "Modem_Num"));
            txtPassword.setText(required(*shared_.grsPaging, "Password"));
        }

        setMousePointer(forms::MousePointer::Default);

        // The group combo and the tree in one pass; the combo keeps its prompt.
        fillGroupTree(true);

        txtPrefix.setText(shared_.gstrDialPrefix());
    } catch (const std::exception& e) {
        // Whatever the database does, the modem tab shows the settings of
        // modem.cfg, so Apply never replaces them with the design texts.
        if (!modemTabFilled_) {
            try {
                fillModemTab();
            } catch (const std::exception&) {
            }
        }
        if (!modemConfigUnreadable_) txtPrefix.setText(shared_.gstrDialPrefix());
        errorBox(e.what());
        return;
    }

    // The tune is a nicety: whatever goes wrong with it stays silent.
    if (MMControl1 != nullptr) {
        try {
            MMControl1->play(data::programFolder() / "music.mid");
        } catch (...) {
        }
    }
}

void SetupWindow::ChangeSpanish() {
    auto es = [](const res::Bilingual& t) { return std::string(t.es); };
    setCaption(es(tx::Caption));
    SSTab1.setTabCaption(1, es(tx::Tab1));
    SSTab1.setTabCaption(2, es(tx::Tab2));
    SSTab1.setTabCaption(3, es(tx::Tab3));
    SSTab1.setTabCaption(4, es(tx::Tab4));

    const std::pair<forms::Label*, const res::Bilingual*> labels[] = {
        {&Label1, &tx::Label1},   {&Label2, &tx::Label2},   {&Label3, &tx::Label3},   {&Label4, &tx::Label4},
        {&Label5, &tx::Label5},   {&Label6, &tx::Label6},   {&Label7, &tx::Label7},   {&Label8, &tx::Label8},
        {&Label9, &tx::Label9},   {&Label10, &tx::Label10}, {&Label11, &tx::Label11}, {&Label12, &tx::Label12},
        {&Label13, &tx::Label13}, {&Label14, &tx::Label14}, {&Label15, &tx::Label15}, {&Label16, &tx::Label16},
        {&Label18, &tx::Label18}};
    for (const auto& [label, text] : labels) label->setCaption(es(*text));

    chkCR.setCaption(es(tx::chkCR));
    SSPanel1.setCaption(es(tx::SSPanel1));

    const std::pair<forms::Command3D*, const res::Bilingual*> commands[] = {
        {&SSCommand1, &tx::SSCommand1}, {&SSCommand2, &tx::SSCommand2}, {&cmdNew, &tx::cmdNew},
        {&cmdNewP, &tx::cmdNewP},       {&cmdSave, &tx::cmdSave},       {&cmdSaveP, &tx::cmdSaveP},
        {&cmdSearch, &tx::cmdSearch},   {&cmdSearchP, &tx::cmdSearchP}, {&cmdCount, &tx::cmdCount},
        {&cmdCountP, &tx::cmdCountP},   {&cmdDelete, &tx::cmdDelete},   {&cmdDeleteP, &tx::cmdDeleteP},
        {&cmdEdit, &tx::cmdEdit},       {&cmdEditP, &tx::cmdEditP},     {&cmdCancel, &tx::cmdCancel},
        {&SSCommand3, &tx::SSCommand3}, {&SSCommand6, &tx::SSCommand6}, {&SSCommand13, &tx::SSCommand13}};
    for (const auto& [command, text] : commands) command->setCaption(es(*text));

    cboCompany.setText(es(tx::cboCompany));
    Combo5.setText(es(tx::Combo5));
}

void SetupWindow::CloseSetup() { unload(); }

void openSetup(forms::Runtime& runtime, data::SharedState& shared, SetupState& state, const MainWindowLink& main,
               sound::MusicPlayer* music, int tab) {
    auto window = std::make_unique<SetupWindow>(runtime, shared, state, main, music);
    window->load();
    if (runtime.quitting()) return;
    window->SSTab1.setCurrentTab(tab);
    window->showModal();
    window->unload();
}

}  // namespace tv::setup
