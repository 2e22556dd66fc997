/*
 * Implements the simple controls. Each setter stores its value through set with the Property for
 * the backend to update. The label then also refits to its text when set reports a change, and the
 * tab control moves the focus off a page it hides. The user actions check acceptsInput before they
 * do anything and only then run their handler, so setting a value in code fires no handler.
 */
#include "platform/forms/simple_controls.h"

#include "platform/forms/failures.h"
#include "platform/forms/form.h"

namespace tv::forms {

// ---- Label ---------------------------------------------------------------------

Label::Label(Form& form, std::string name) : Control(form, ControlKind::Label, std::move(name)) {}

void Label::setCaption(const std::string& caption) {
    // Refits only when the caption really changed.
    if (set(caption_, caption, Property::Caption)) fitToText();
}

void Label::setAutoSize(bool on) {
    if (set(autoSize_, on, Property::Options)) fitToText();
}

void Label::setWordWrap(bool on) {
    if (set(wordWrap_, on, Property::Options)) fitToText();
}

// With autoSize off, the label keeps the size it has.
void Label::fitToText() {
    if (!autoSize_) return;
    const Look& l = look();
    // A wrap width of 0 measures one line; with wordWrap on, the current width is the wrap width,
    // so only the height follows the text.
    const Size s = runtime().measureText(caption_, l.fontName, l.fontSize, l.bold, wordWrap_ ? place().width : 0);
    Rect r = place();
    if (!wordWrap_) r.width = s.width;
    r.height = s.height;
    setPlace(r);
}

void Label::click() {
    // No setFocus here: a label has no window of its own to take the focus.
    if (acceptsInput() && onClick) onClick();
}

// ---- Panel3D -------------------------------------------------------------------

Panel3D::Panel3D(Form& form, std::string name) : Control(form, ControlKind::Panel3D, std::move(name)) {}

void Panel3D::setCaption(const std::string& caption) { set(caption_, caption, Property::Caption); }

// Like the label, the panel cannot take the focus, so its click only runs the handler.
void Panel3D::click() {
    if (acceptsInput() && onClick) onClick();
}

// ---- CommandButton -------------------------------------------------------------

CommandButton::CommandButton(Form& form, ControlKind kind, std::string name) : Control(form, kind, std::move(name)) {}

void CommandButton::setCaption(const std::string& caption) { set(caption_, caption, Property::Caption); }

void CommandButton::setPicture(const std::string& key) { set(picture_, key, Property::Picture); }

// The focus moves first, so onClick already finds this button as the form's active control.
void CommandButton::click() {
    if (!acceptsInput()) return;
    setFocus();
    if (onClick) onClick();
}

// ---- CheckBox ------------------------------------------------------------------

CheckBox::CheckBox(Form& form, std::string name) : Control(form, ControlKind::CheckBox, std::move(name)) {}

void CheckBox::setCaption(const std::string& caption) { set(caption_, caption, Property::Caption); }

void CheckBox::setValue(int value) {
    // Any nonzero value is stored as 1 (setValue(5) stores 1), which keeps toggle's 1 - value_ at
    // 0 or 1.
    value = value != 0 ? 1 : 0;
    set(value_, value, Property::Value);
}

void CheckBox::toggle() {
    if (!acceptsInput()) return;
    setFocus();
    // Flipping always changes the value, so it writes directly and reports the change itself
    // before onClick.
    value_ = 1 - value_;
    changed(Property::Value);
    if (onClick) onClick();
}

// ---- Picture -------------------------------------------------------------------

Picture::Picture(Form& form, std::string name) : Control(form, ControlKind::Picture, std::move(name)) {}

void Picture::setPicture(const std::string& key) { set(picture_, key, Property::Picture); }

void Picture::setStretch(bool on) { set(stretch_, on, Property::Picture); }

void Picture::mouseDown(MouseButton button, int x, int y) {
    if (!acceptsInput()) return;
    // The capture is taken before the handler runs, so the release reaches this picture wherever
    // the pointer is by then.
    form().setMouseCapture(this, button);
    if (onMouseDown) onMouseDown(button, x, y);
}

void Picture::click() {
    if (acceptsInput() && onClick) onClick();
}

// ---- Frame ---------------------------------------------------------------------

Frame::Frame(Form& form, std::string name) : Control(form, ControlKind::Frame, std::move(name)) {}

void Frame::setCaption(const std::string& caption) { set(caption_, caption, Property::Caption); }

// ---- TabControl ----------------------------------------------------------------

TabControl::TabControl(Form& form, std::string name) : Control(form, ControlKind::TabControl, std::move(name)) {}

int TabControl::addTab(const std::string& caption) {
    captions_.push_back(caption);
    // Adding a tab leaves the current tab alone; currentTab_ is 0 even while there are no tabs.
    changed(Property::Items);
    return tabCount() - 1;
}

const std::string& TabControl::tabCaption(int index) const {
    if (index < 0 || index >= tabCount()) badIndex();
    return captions_[static_cast<std::size_t>(index)];
}

void TabControl::setTabCaption(int index, const std::string& caption) {
    if (index < 0 || index >= tabCount()) badIndex();
    set(captions_[static_cast<std::size_t>(index)], caption, Property::Caption);
}

void TabControl::setCurrentTab(int index) {
    if (index < 0 || index >= tabCount()) badIndex();
    // An unchanged tab returns here, with no focus check; a new tab may hide the active control,
    // which then loses the focus.
    if (!set(currentTab_, index, Property::CurrentTab)) return;
    // The focus cannot stay on a control of a page now hidden.
    if (Control* focus = form().activeControl(); focus != nullptr && !focus->isShowing()) form().setActiveControl(nullptr);
}

void TabControl::selectTab(int index) {
    // Reselecting the current tab is ignored, so onClick runs only on a real change; the tab left
    // is saved before the change for onClick's argument.
    if (!acceptsInput() || index < 0 || index >= tabCount() || index == currentTab_) return;
    const int previous = currentTab_;
    setCurrentTab(index);
    if (onClick) onClick(previous);
}

}  // namespace tv::forms
