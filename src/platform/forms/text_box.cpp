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

void TextBox::setMaxLength(std::size_t length) {
    if (maxLength_ == length) return;
    maxLength_ = length;
    changed(Property::Options);
}

void TextBox::setMultiLine(bool on) {
    if (multiLine_ == on) return;
    multiLine_ = on;
    changed(Property::Options);
}

void TextBox::setScrollBars(ScrollBars bars) {
    if (scrollBars_ == bars) return;
    scrollBars_ = bars;
    changed(Property::Options);
}

void TextBox::setPasswordChar(char c) {
    if (passwordChar_ == c) return;
    passwordChar_ = c;
    changed(Property::Options);
}

void TextBox::setLocked(bool on) {
    if (locked_ == on) return;
    locked_ = on;
    changed(Property::Options);
}

void TextBox::setLargeText(bool on) {
    if (largeText_ == on) return;
    largeText_ = on;
    changed(Property::Options);
}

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
