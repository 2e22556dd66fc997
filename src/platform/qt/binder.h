#pragma once
// A binder keeps one kind of control and its widget in step: it makes the
// widget and wires the operator's actions on it to the control (create), and
// writes the control's properties of that kind into it (apply). A form's view
// holds a binder for each kind, so what a kind keeps per window (a guard, a
// batch, a text still arriving) lives in its binder.
#include "platform/forms/controls.h"

class QWidget;

namespace tv::qt {

class FormView;

class Binder {
public:
    explicit Binder(FormView& view) : view_(view) {}
    virtual ~Binder() = default;
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    // A new widget for the control, its actions wired; the view places it
    // and fills it through apply.
    virtual QWidget* create(forms::Control& control) = 0;
    // Writes a property into the widget (the view writes those every kind
    // shares: place, visibility, enabled state, and the look's colours and
    // font).
    virtual void apply(forms::Control& control, QWidget* widget, forms::Property what) = 0;
    // The kind's own part of the look, after the colours and the font.
    virtual void applyLook(forms::Control&, QWidget*, const forms::Look&) {}
    // Whether a change is written now; false when the binder writes it later.
    virtual bool writesNow(forms::Control&, forms::Property) { return true; }

protected:
    FormView& view_;
};

}  // namespace tv::qt
