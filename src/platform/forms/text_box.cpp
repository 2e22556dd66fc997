/*
 * Puts the EditText model behind the Control interface. Every read and write first takes any edits
 * a backend still holds, then works on edit_ and reports which properties changed. Paths that
 * change text end in textChanged, which announces Text and Selection and runs onChange only when
 * the text really differs.
 */
#include "platform/forms/text_box.h"

namespace tv::forms {

TextBox::TextBox(Form& form, std::string name) : Control(form, ControlKind::TextBox, std::move(name)) {}

void TextBox::textChanged(bool textDiffers) {
    changed(Property::Text);
    changed(Property::Selection);
    if (textDiffers && onChange) onChange();
}

void TextBox::takePendingEdits() const {
    if (!pendingEdits_) return;
    // Cleared first: taking them reads and changes the box.
    const auto take = std::move(pendingEdits_);
    pendingEdits_ = nullptr;
    take();
}

void TextBox::setText(const std::string& text) {
    takePendingEdits();
    // This is measured before the model is replaced. Selection is still announced when the text is
    // the same, since the caret moves to 0.
    const bool differs = text != edit_.text();
    edit_.setText(text);
    textChanged(differs);
}

void TextBox::setSelStart(std::size_t start) {
    takePendingEdits();
    edit_.setSelStart(start);
    changed(Property::Selection);
}

void TextBox::setSelLength(std::size_t length) {
    takePendingEdits();
    edit_.setSelLength(length);
    changed(Property::Selection);
}

void TextBox::setSelText(const std::string& text) {
    takePendingEdits();
    textChanged(edit_.replaceSelection(text, maxLength_));
}

void TextBox::setMaxLength(std::size_t length) { set(maxLength_, length, Property::Options); }

void TextBox::setMultiLine(bool on) { set(multiLine_, on, Property::Options); }

void TextBox::setScrollBars(ScrollBars bars) { set(scrollBars_, bars, Property::Options); }

void TextBox::setPasswordChar(char c) { set(passwordChar_, c, Property::Options); }

void TextBox::setLocked(bool on) { set(locked_, on, Property::Options); }

void TextBox::setLargeText(bool on) { set(largeText_, on, Property::Options); }

void TextBox::typeText(const std::string& text) {
    takePendingEdits();
    if (!acceptsInput() || locked_) return;
    setFocus();
    textChanged(edit_.replaceSelection(text, maxLength_));
}

void TextBox::userEdit(const std::string& edited) {
    takePendingEdits();
    if (!acceptsInput() || locked_) {
        changed(Property::Text);  // the widget must show the model's text again
        return;
    }
    const bool differs = edit_.applyEdit(edited, maxLength_);
    // Always tell the backend: the limit may have cut the widget's text.
    textChanged(differs);
}

}  // namespace tv::forms
