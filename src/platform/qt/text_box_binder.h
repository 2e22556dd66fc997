#pragma once
// Text boxes: a line edit for one line, a plain text edit for many. A box for
// large texts is filled a slice at a time, and tells the model of the
// operator's edits only when the model is next read (each would copy the
// whole text).
#include "platform/qt/binder.h"
#include "platform/qt/large_text.h"

class QLineEdit;
class QPlainTextEdit;

namespace tv::qt {

class TextBoxBinder final : public Binder {
public:
    explicit TextBoxBinder(FormView& view) : Binder(view), filler_(view) {}
    QWidget* create(forms::Control& control) override;
    void apply(forms::Control& control, QWidget* widget, forms::Property what) override;
    void applyLook(forms::Control& control, QWidget* widget, const forms::Look& look) override;

private:
    QWidget* createLine(forms::TextBox& box);
    QWidget* createLines(forms::TextBox& box);
    void applyLine(forms::TextBox& box, QLineEdit* edit, forms::Property what);
    void applyLines(forms::TextBox& box, QPlainTextEdit* edit, forms::Property what);
    // A box for large texts: its widget holds edits the model takes when it
    // is next read (takeEdits).
    void editsPending(forms::TextBox& box);
    void takeEdits(forms::TextBox& box);

    LargeTextFiller filler_;
    const forms::Control* takingEdits_ = nullptr;  // taking a large box's pending edits
};

}  // namespace tv::qt
