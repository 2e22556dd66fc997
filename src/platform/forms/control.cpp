/*
 * Carries out the setters and queries of the control base class. Each property setter goes through
 * `set`, which stores a value only when it differs and then reports that property to the form's
 * runtime. Placing a control in a container is checked before it is stored. Hiding or disabling a
 * control also takes back the form's focus and mouse capture from it. `isShowing` and `isEnabled`
 * walk up the container chain.
 */
#include "platform/forms/control.h"

#include "platform/forms/failures.h"
#include "platform/forms/form.h"

namespace tv::forms {

Control::Control(Form& form, ControlKind kind, std::string name) : form_(form), kind_(kind), name_(std::move(name)) {}

Runtime& Control::runtime() const { return form_.runtime(); }

void Control::changed(Property what) { runtime().controlChanged(*this, what); }

void Control::setTag(const std::string& tag) { set(tag_, tag, Property::Tag); }

void Control::setPlace(const Rect& place) { set(place_, place, Property::Place); }

void Control::move(int left, int top) { setPlace(Rect{left, top, place_.width, place_.height}); }

// Refused when the container is not a frame, a picture or a tab control, is on another form, or
// already has this control in its own chain. For example, if A contains B, then A.setContainer(B)
// walks B, then A, and fails. The page is kept only for a tab control, and is -1 otherwise.
void Control::setContainer(Control* container, int page) {
    if (container != nullptr) {
        const ControlKind k = container->kind();
        if (k != ControlKind::Frame && k != ControlKind::Picture && k != ControlKind::TabControl)
            throw Failure(kInvalidObjectUse, "Invalid object use: '" + container->name() + "' cannot contain controls");
        if (&container->form() != &form_)
            throw Failure(kInvalidObjectUse, "Invalid object use: '" + container->name() + "' is on another form");
        for (const Control* c = container; c != nullptr; c = c->container())
            if (c == this) throw Failure(kInvalidObjectUse, "Invalid object use: '" + name_ + "' cannot contain itself");
    }
    container_ = container;
    containerPage_ = (container != nullptr && container->kind() == ControlKind::TabControl) ? page : -1;
    // This does not go through `set`, so Place is reported even when nothing changed.
    changed(Property::Place);
}

void Control::setVisible(bool visible) {
    if (!set(visible_, visible, Property::Visible)) return;
    // This runs only on a real change. A control that is now hidden can no longer be the form's
    // active control.
    if (!visible_ && form_.activeControl() == this) form_.setActiveControl(nullptr);
}

void Control::setEnabled(bool enabled) {
    if (!set(enabled_, enabled, Property::Enabled)) return;
    if (!enabled_ && form_.activeControl() == this) form_.setActiveControl(nullptr);
    // Once disabled, it also stops holding the mouse capture.
    if (!enabled_ && form_.mouseCapture() == this) form_.setMouseCapture(nullptr, MouseButton::Left);
}

void Control::setTabIndex(int index) { set(tabIndex_, index, Property::TabIndex); }

void Control::setLook(const Look& look) { set(look_, look, Property::Look); }

// `changeLook` edits a copy and stores the whole Look, so a change gives one Look report, and an
// equal value gives none.
void Control::setForeColor(Rgb color) { changeLook([&](Look& l) { l.foreColor = color; }); }

void Control::setBackColor(Rgb color) { changeLook([&](Look& l) { l.backColor = color; }); }

void Control::setTransparent(bool transparent) { changeLook([&](Look& l) { l.transparent = transparent; }); }

void Control::setAlignment(Alignment alignment) { changeLook([&](Look& l) { l.alignment = alignment; }); }

void Control::setBorder(bool border) { changeLook([&](Look& l) { l.border = border; }); }

void Control::setFont(const std::string& name, double size, bool bold) {
    changeLook([&](Look& l) {
        l.fontName = name;
        l.fontSize = size;
        l.bold = bold;
    });
}

bool Control::isShowing() const {
    for (const Control* c = this; c != nullptr; c = c->container()) {
        if (!c->visible()) return false;
        const Control* parent = c->container();
        if (parent != nullptr && parent->kind() == ControlKind::TabControl) {
            const auto* tabs = static_cast<const TabControl*>(parent);
            // A child on page 1 of a tab control whose current tab is 0 is not showing.
            if (c->containerPage() != tabs->currentTab()) return false;
        }
    }
    return true;
}

bool Control::isEnabled() const {
    for (const Control* c = this; c != nullptr; c = c->container())
        if (!c->enabled()) return false;
    return true;
}

bool Control::setFocus() {
    // Labels and pictures have no window by default, so they fail here and leave the active
    // control unchanged.
    if (!canFocus() || !acceptsInput()) return false;
    form_.setActiveControl(this);
    return true;
}

bool Control::hasFocus() const { return form_.activeControl() == this; }

}  // namespace tv::forms
