#pragma once
// Lists, combo boxes and outlines whose entries changed: their widgets are
// refilled once, when the handler that changed them has returned, not once
// per entry (a list of thousands would otherwise be refilled thousands of
// times). One batch a form's view, for every list kind.
#include <map>

#include "platform/qt/binder.h"

namespace tv::qt {

class ItemRefills;

// The binder of a kind whose widget shows the control's entries.
class ListBinder : public Binder {
public:
    using Binder::Binder;
    bool writesNow(forms::Control& control, forms::Property what) override;
    // Writes the entries, and what the widget shows of them, as the model
    // now stands.
    virtual void refill(forms::Control& control) = 0;
};

class ItemRefills {
public:
    explicit ItemRefills(FormView& view) : view_(view) {}
    ItemRefills(const ItemRefills&) = delete;
    ItemRefills& operator=(const ItemRefills&) = delete;

    // Whether a list's change is written now: its entries wait for the
    // refill, and so does what the refill sets (the chosen entry, the text,
    // the selection, redrawing).
    bool writesNow(ListBinder& binder, forms::Control& control, forms::Property what);

    // While one lives, changes are written at once (a new widget is filled
    // at once).
    class AtOnce {
    public:
        explicit AtOnce(ItemRefills& refills) : refills_(refills), was_(refills.flushing_) { refills_.flushing_ = true; }
        ~AtOnce() { refills_.flushing_ = was_; }
        AtOnce(const AtOnce&) = delete;
        AtOnce& operator=(const AtOnce&) = delete;

    private:
        ItemRefills& refills_;
        bool was_;
    };

private:
    void queue();
    void flush();

    FormView& view_;
    std::map<forms::Control*, ListBinder*> dirty_;
    bool queued_ = false;
    bool flushing_ = false;
};

}  // namespace tv::qt
