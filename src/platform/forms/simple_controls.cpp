#include "platform/forms/simple_controls.h"

#include "platform/forms/failures.h"
#include "platform/forms/form.h"

namespace tv::forms {

// ---- Label ---------------------------------------------------------------------

Label::Label(Form& form, std::string name) : Control(form, ControlKind::Label, std::move(name)) {}

void Label::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
    fitToText();
}

void Label::setAutoSize(bool on) {
    if (autoSize_ == on) return;
    autoSize_ = on;
    changed(Property::Options);
    fitToText();
}

void Label::setWordWrap(bool on) {
    if (wordWrap_ == on) return;
    wordWrap_ = on;
    changed(Property::Options);
    fitToText();
}

void Label::fitToText() {
    if (!autoSize_) return;
    const Look& l = look();
    const Size s = runtime().measureText(caption_, l.fontName, l.fontSize, l.bold, wordWrap_ ? place().width : 0);
    Rect r = place();
    if (!wordWrap_) r.width = s.width;
    r.height = s.height;
    setPlace(r);
}

void Label::click() {
    if (acceptsInput() && onClick) onClick();
}

// ---- Panel3D -------------------------------------------------------------------

Panel3D::Panel3D(Form& form, std::string name) : Control(form, ControlKind::Panel3D, std::move(name)) {}

void Panel3D::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

void Panel3D::click() {
    if (acceptsInput() && onClick) onClick();
}

// ---- CommandButton -------------------------------------------------------------

CommandButton::CommandButton(Form& form, ControlKind kind, std::string name) : Control(form, kind, std::move(name)) {}

void CommandButton::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

void CommandButton::setPicture(const std::string& key) {
    if (picture_ == key) return;
    picture_ = key;
    changed(Property::Picture);
}

void CommandButton::click() {
    if (!acceptsInput()) return;
    setFocus();
    if (onClick) onClick();
}

// ---- CheckBox ------------------------------------------------------------------

CheckBox::CheckBox(Form& form, std::string name) : Control(form, ControlKind::CheckBox, std::move(name)) {}

void CheckBox::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

void CheckBox::setValue(int value) {
    value = value != 0 ? 1 : 0;
    if (value_ == value) return;
    value_ = value;
    changed(Property::Value);
}

void CheckBox::toggle() {
    if (!acceptsInput()) return;
    setFocus();
    value_ = 1 - value_;
    changed(Property::Value);
    if (onClick) onClick();
}

// ---- Picture -------------------------------------------------------------------

Picture::Picture(Form& form, std::string name) : Control(form, ControlKind::Picture, std::move(name)) {}

void Picture::setPicture(const std::string& key) {
    if (picture_ == key) return;
    picture_ = key;
    changed(Property::Picture);
}

void Picture::setStretch(bool on) {
    if (stretch_ == on) return;
    stretch_ = on;
    changed(Property::Picture);
}

void Picture::mouseDown(MouseButton button, int x, int y) {
    if (!acceptsInput()) return;
    form().setMouseCapture(this, button);
    if (onMouseDown) onMouseDown(button, x, y);
}

void Picture::click() {
    if (acceptsInput() && onClick) onClick();
}

// ---- Frame ---------------------------------------------------------------------

Frame::Frame(Form& form, std::string name) : Control(form, ControlKind::Frame, std::move(name)) {}

void Frame::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    changed(Property::Caption);
}

// ---- TabControl ----------------------------------------------------------------

TabControl::TabControl(Form& form, std::string name) : Control(form, ControlKind::TabControl, std::move(name)) {}

int TabControl::addTab(const std::string& caption) {
    captions_.push_back(caption);
    changed(Property::Items);
    return tabCount() - 1;
}

const std::string& TabControl::tabCaption(int index) const {
    if (index < 0 || index >= tabCount()) badIndex();
    return captions_[static_cast<std::size_t>(index)];
}

void TabControl::setTabCaption(int index, const std::string& caption) {
    if (index < 0 || index >= tabCount()) badIndex();
    if (captions_[static_cast<std::size_t>(index)] == caption) return;
    captions_[static_cast<std::size_t>(index)] = caption;
    changed(Property::Caption);
}

void TabControl::setCurrentTab(int index) {
    if (index < 0 || index >= tabCount()) badIndex();
    if (currentTab_ == index) return;
    currentTab_ = index;
    changed(Property::CurrentTab);
    // The focus cannot stay on a control of a page now hidden.
    if (Control* focus = form().activeControl(); focus != nullptr && !focus->isShowing()) form().setActiveControl(nullptr);
}

void TabControl::selectTab(int index) {
    if (!acceptsInput() || index < 0 || index >= tabCount() || index == currentTab_) return;
    const int previous = currentTab_;
    setCurrentTab(index);
    if (onClick) onClick(previous);
}

}  // namespace tv::forms
