/*
 * Shows a pale yellow tip window beside the control under the pointer, its text looked up by the
 * control's tag in a fixed English table. A timer on the tip window drives TipsTick: it first
 * fires after the delay, then polls at the shorter interval while a tip shows, and only a change
 * of the window under the pointer rebuilds the tip. TipsCreateWindow styles the window, TipsStart
 * sets the intervals and starts the timer, TipsPause hides it, and TipsStop destroys it. window()
 * builds and loads the tip window on demand, so any later use after TipsStop builds it again.
 */
#include "tools/tooltips.h"

#include <array>

namespace tv::tools {

namespace {

// Rows built at the moment of showing join their words with the current text
// of the setup window's person name box or company name box.
enum class Fill { None, Name, Company };

// fill says which name, if any, follows text when the tip is shown.
struct TipRow {
    std::string_view tag;
    std::string_view text;  // the whole text, or the words before the name
    Fill fill = Fill::None;
};

// Searched from the first row; the first exact tag wins. English only.
constexpr std::array<TipRow, 52> kTipTable{{
    {"EscogerUsuario", "Person to page"},
    {"Message", "Type the message"},
    {"Send", "Send the message"},
    {"CancelBeep", "Cancel message"},
    {"Init", "Initialize modem"},
    {"ComPort", "Modem's serial port"},
    {"BaudRate", "Baud Rate"},
    {"DialMode", "Dialing mode"},
    {"InitString", "Modem's Initialization String"},
    {"Handshaking", "Type of handshaking"},
    {"Apply", "Save Info"},
    {"NewUser", "Add User"},
    {"SaveUser", "Save ", Fill::Name},
    {"EditUser", "Modify ", Fill::Name},
    {"SearchUser", "Search somebody"},
    {"CountUser", "Count records"},
    {"DeleteUser", "Delete ", Fill::Name},
    {"Next", "Next Record"},
    {"Previous", "Previous Record"},
    {"CancelUser", "Undo changes"},
    {"Back", "Go back to main menu"},
    {"Username", "Person's name"},
    {"Unitnumber", "Person's paging unit"},
    {"Companies", "Paging Company"},
    {"NewCompany", "Add Company"},
    {"SaveCompany", "Save ", Fill::Company},
    {"EditCompany", "Modify ", Fill::Company},
    {"SearchCompany", "Search a company"},
    {"CountCompany", "Count records"},
    {"DeleteCompany", "Delete ", Fill::Company},
    {"PagingName", "Company's name"},
    {"ModemNumber", "Modem's phone number"},
    {"Clear", "Clear the message box"},
    {"Queue", "Add this message to queue"},
    {"Store", "Store actual message in memory"},
    {"Retrieve", "Send stored message to actual user"},
    {"Create", "Create Group"},
    {"RemoveGroup", "Remove selected group"},
    {"GroupName", "New group's name"},
    {"AddA", "Add everybody"},
    {"Add1", "Add selected person"},
    {"DelA", "Remove everybody from selected group"},
    {"Del1", "Remove selected person"},
    {"GroupPage", "Activate group mode"},
    {"cboGroups1", "Select your group to page"},
    {"TimeOutInSeconds", "Time out to detect the paging company's carrier"},
    {"Password", "Login password"},
    {"SavePre", "Save this message"},
    {"AddPre", "Add new message"},
    {"RemovePre", "Remove active message"},
    {"UnloadPre", "Unload form"},
    {"PostPre", "Post active message to transmit now!!"},
}};

constexpr forms::Rgb kPaleYellow{255, 255, 128};
constexpr forms::Rgb kBlack{0, 0, 0};
// Tip widths at which long texts wrap: 1440 twips is one inch, 2880 two.
constexpr int kWrapNarrow = 1440;  // twips
constexpr int kWrapWide = 2880;

// The current text of a box, "" without one or while its window is not
// loaded.
std::string loadedText(const forms::TextBox* box) {
    return box != nullptr && box->form().isLoaded() ? box->text() : std::string();
}

// Accepted from 20 to 5000 ms inclusive: 10 gives the fallback, 5000 is kept.
int validInterval(int ms, int fallback) { return ms >= 20 && ms <= 5000 ? ms : fallback; }

const TipRow* findRow(std::string_view tag) {
    for (const TipRow& row : kTipTable)
        if (row.tag == tag) return &row;
    return nullptr;
}

// A filled row reads text, name, "'s info": "Save " with name X gives "Save X's info"; an empty
// name gives "Save 's info".
std::string rowText(const TipRow& row, std::string_view name, std::string_view company) {
    switch (row.fill) {
        case Fill::None: break;
        case Fill::Name: return std::string(row.text) + std::string(name) + "'s info";
        case Fill::Company: return std::string(row.text) + std::string(company) + "'s info";
    }
    return std::string(row.text);
}

}  // namespace

// An unknown tag gives an empty text, which TipShow takes as no tip.
std::string tipTextForTag(std::string_view tag, std::string_view name, std::string_view company) {
    const TipRow* row = findRow(tag);
    return row != nullptr ? rowText(*row, name, company) : std::string();
}

// ---- the tip window ------------------------------------------------------------------

TipWindow::TipWindow(forms::Runtime& runtime)
    : forms::Form(runtime, "frmTip"),
      lblTip(add<forms::Label>("lblTip", {30, 15, 480, 195})),
      tmrTip(addTimer("tmrTip", Tooltips::kDefaultDelay, false)) {
    setCaption("(tooltip)");
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    lblTip.setFont("MS Sans Serif", 8.25);
}

// ---- the service ---------------------------------------------------------------------

Tooltips::Tooltips(forms::Runtime& runtime) : runtime_(runtime) {}

// The tip window, if any, is destroyed with its owner through frmTip_.
Tooltips::~Tooltips() = default;

// The timer is hooked to TipsTick once per built window; load runs on each access.
TipWindow& Tooltips::window() {
    if (!frmTip_) {
        frmTip_ = std::make_unique<TipWindow>(runtime_);
        frmTip_->tmrTip.onTimer = [this] { TipsTick(); };
    }
    frmTip_->load();
    return *frmTip_;
}

void Tooltips::TipsCreateWindow() {
    TipWindow& tip = window();
    tip.setCaption("");
    tip.setBackColor(kPaleYellow);
    tip.lblTip.setForeColor(kBlack);
    tip.lblTip.setBackColor(kPaleYellow);
    tip.lblTip.setAutoSize(true);
    const forms::ScreenInfo screen = runtime_.screen();
    // The label sits 2 pixels right and 1 pixel down, converted to twips.
    tip.lblTip.move(2 * screen.twipsPerPixelX, 1 * screen.twipsPerPixelY);
    tip.tmrTip.setEnabled(false);
}

// The last hit is cleared so the first tick considers the control under the pointer even if it was
// the last one. The timer is turned off and on to restart its count at the new interval.
void Tooltips::TipsStart(int intDelay, int intPoll) {
    mintTipDelay_ = validInterval(intDelay, kDefaultDelay);
    mintTipPoll_ = validInterval(intPoll, kDefaultPoll);
    mlngTipLastWnd_ = forms::WindowHit{};
    TipWindow& tip = window();
    tip.tmrTip.setEnabled(false);
    tip.tmrTip.setInterval(mintTipDelay_);
    tip.tmrTip.setEnabled(true);
}

void Tooltips::TipsStop() {
    if (!frmTip_) return;
    frmTip_->tmrTip.setEnabled(false);
    frmTip_->hide();
    frmTip_->unload();
    frmTip_.reset();
}

// Unlike TipsStop, the window and its intervals are kept; TipsStart restarts the timer.
void Tooltips::TipsPause() {
    if (!frmTip_) return;
    frmTip_->tmrTip.setEnabled(false);
    frmTip_->hide();
}

// Only controls of this form with a window of their own match, and only by the very control the
// hit names.
forms::Control* Tooltips::searchForm(forms::Form* form, const forms::WindowHit& w) const {
    if (form == nullptr || w.control == nullptr) return nullptr;
    for (const auto& owned : form->controls()) {
        forms::Control* c = owned.get();
        // Its own window, or (w.comboEdit) the edit field of the combo box.
        if (c->hasWindow() && c == w.control) return c;
    }
    return nullptr;
}

void Tooltips::TipsTick() {
    if (!frmTip_) return;
    TipWindow& tip = *frmTip_;
    // One reading: the tip is for the control under the pointer at the
    // place it lies beside.
    const forms::PointerReading reading = runtime_.pointer();
    const forms::Point pointer = reading.position;
    const forms::WindowHit w = reading.hit;

    // Another program's window under the pointer, or another program active.
    if (!w.ownProgram || !runtime_.programActive()) {
        tip.hide();
        tip.tmrTip.setInterval(mintTipDelay_);
        return;
    }
    // The same window as at the last tick: a shown tip stays as it is instead of being rebuilt at
    // each poll.
    if (w == mlngTipLastWnd_) return;

    // Without multiple-document frames the active form is the only one searched.
    forms::Form* f1 = runtime_.activeForm();
    bool shown = false;
    if (forms::Control* c = searchForm(f1, w)) shown = TipShow(*c, pointer.x, pointer.y);

    // While a tip shows, the short poll notices a move to another control quickly; otherwise the
    // full delay applies again, except over the tip window itself, whose interval is kept.
    if (shown) {
        tip.tmrTip.setInterval(mintTipPoll_);
    } else {
        tip.hide();
        if (w.form != &tip) tip.tmrTip.setInterval(mintTipDelay_);
    }
    mlngTipLastWnd_ = w;
}

bool Tooltips::TipShow(forms::Control& ctl, int lngX, int lngY) {
    const std::string text = TipText(ctl);
    TipWindow& tip = window();
    tip.hide();
    if (text.empty()) return false;

    forms::Label& label = tip.lblTip;
    // Wrap is turned off first so the auto-sized label measures the text on one line.
    label.setWordWrap(false);
    label.setCaption(text);  // auto-sized: the text's width on one line
    const int oneLine = label.place().width;
    const int wrapAt = oneLine > kWrapWide ? kWrapWide : oneLine > kWrapNarrow ? kWrapNarrow : 0;
    if (wrapAt > 0) {
        // The width first: turning word wrap on fits the height to it.
        forms::Rect r = label.place();
        r.width = wrapAt;
        label.setPlace(r);
        label.setWordWrap(true);
    }

    const forms::ScreenInfo screen = runtime_.screen();
    const int px = screen.twipsPerPixelX;
    const int py = screen.twipsPerPixelY;
    const int width = label.place().width + 6 * px;
    const int height = label.place().height + 4 * py;
    // The pointer is in pixels: with 15 twips a pixel and x 100, the tip's left is 1470 twips, its
    // top 18 pixels below the pointer.
    int left = lngX * px - 2 * px;
    int top = lngY * py + 18 * py;
    // A tip that would pass the screen's right or bottom edge moves to the pointer's left or above
    // it.
    if (left + width > screen.widthTwips()) left = left - width - 2 * px;
    if (top + height > screen.heightTwips()) top = top - height - 18 * py;

    tip.setPlace(forms::Rect{left, top, width, height});
    // Shown without activation, so focus stays in the program's window.
    tip.showNoActivate();
    return true;
}

std::string Tooltips::TipText(const forms::Control& ctl) const {
    const TipRow* row = findRow(ctl.tag());
    if (row == nullptr) return {};
    // Read at the moment of showing, and only by the rows that need them.
    if (row->fill == Fill::None || !findNameBoxes_) return rowText(*row, {}, {});
    // The callback runs at each showing, so the tip follows the boxes' current text.
    const NameBoxes boxes = findNameBoxes_();
    const std::string name = row->fill == Fill::Name ? loadedText(boxes.person) : std::string();
    const std::string company = row->fill == Fill::Company ? loadedText(boxes.company) : std::string();
    return rowText(*row, name, company);
}

}  // namespace tv::tools
