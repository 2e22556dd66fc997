#pragma once
// Tooltips: while the interface is English, a pale-yellow tip window shows a
// short text beside the pointer when it rests on a control whose tag has a
// row in the tooltip table. A timer polls the window under the pointer: at
// the delay while no tip is shown, at the short poll interval while one is.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/forms/form.h"
#include "tools/services.h"

namespace tv::tools {

// The tip window: a thin border, no title bar, the label its only content.
class TipWindow : public forms::Form {
public:
    explicit TipWindow(forms::Runtime& runtime);

    forms::Label& lblTip;
    forms::Timer& tmrTip;  // its tick runs the service's TipsTick
};

// The tooltip table's text for a tag: "" when no row has it. `name` and
// `company` fill the rows built from the setup window's name boxes.
std::string tipTextForTag(std::string_view tag, std::string_view name, std::string_view company);

class Tooltips : public TipService {
public:
    static constexpr int kDefaultDelay = 1000;
    static constexpr int kDefaultPoll = 50;

    explicit Tooltips(forms::Runtime& runtime);
    ~Tooltips() override;
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    void TipsCreateWindow() override;
    void TipsStart(int intDelay, int intPoll) override;
    void TipsStop() override;
    // Hides the tip and waits the delay again; kept with the tooltips'
    // operations, though nothing in the program calls it.
    void TipsPause();
    void TipsTick();
    // True when a tip is now shown for `ctl`; the pointer at (lngX, lngY)
    // screen pixels.
    bool TipShow(forms::Control& ctl, int lngX, int lngY);
    std::string TipText(const forms::Control& ctl) const;
    // The forms layer has no multiple-document frames; kept with the
    // tooltips' operations, though nothing calls it.
    static bool IsMdiForm(const forms::Form&) { return false; }

    // The setup window's name boxes, whose texts some tips quote: found by
    // whoever knows that window; a box is read only while its window is
    // loaded. Without a finder no name is quoted.
    struct NameBoxes {
        const forms::TextBox* person = nullptr;   // the persons tab's txtName
        const forms::TextBox* company = nullptr;  // the companies tab's txtPaging
    };
    void setNameBoxes(std::function<NameBoxes()> find) { findNameBoxes_ = std::move(find); }

    // nullptr while the tip window is not loaded.
    TipWindow* frmTip() const { return frmTip_.get(); }
    int tipDelay() const { return mintTipDelay_; }
    int tipPoll() const { return mintTipPoll_; }

private:
    forms::Control* searchForm(forms::Form* form, const forms::WindowHit& w) const;
    TipWindow& window();

    forms::Runtime& runtime_;
    std::function<NameBoxes()> findNameBoxes_;
    std::unique_ptr<TipWindow> frmTip_;
    int mintTipDelay_ = kDefaultDelay;
    int mintTipPoll_ = kDefaultPoll;
    forms::WindowHit mlngTipLastWnd_;
};

}  // namespace tv::tools
