/*
 * Form holds the runtime and owns its menu tree, timers and controls, and reports its changes to
 * the runtime: menu items through menuChanged, timers through timerChanged, its own properties by
 * handing each value and Property to set. show and showModal load the form first. unload asks
 * onQueryUnload and then onUnload, either of which can cancel, before hiding and resetting. While
 * the runtime is quitting, load, show, popupMenu and keyPress do nothing. Picture::mouseDown
 * captures the mouse and mouseUp delivers the matching release.
 */
#include "platform/forms/form.h"

#include <cmath>

namespace tv::forms {

// ---- Timer ---------------------------------------------------------------------

Timer::Timer(Form& form, std::string name, int intervalMs, bool enabled)
    : form_(form), name_(std::move(name)), interval_(intervalMs < 0 ? 0 : intervalMs), enabled_(enabled) {}

// Negative intervals become 0; the runtime hears only when assignIfChanged reports a change.
void Timer::setInterval(int ms) {
    if (ms < 0) ms = 0;
    if (assignIfChanged(interval_, ms)) form_.runtime().timerChanged(*this);
}

void Timer::setEnabled(bool on) {
    if (assignIfChanged(enabled_, on)) form_.runtime().timerChanged(*this);
}

// An interval of 0 stops an enabled timer, and an unloaded form stops all of them; for that reason
// load and unload report every timer again.
bool Timer::isRunning() const { return enabled_ && interval_ > 0 && form_.isLoaded(); }

// ---- MenuItem ------------------------------------------------------------------

MenuItem::MenuItem(Form& form, MenuItem* parent, std::string name, std::string caption, std::string shortcut)
    : form_(form), parent_(parent), name_(std::move(name)), caption_(std::move(caption)), shortcut_(std::move(shortcut)) {}

void MenuItem::setCaption(const std::string& caption) {
    if (assignIfChanged(caption_, caption)) form_.runtime().menuChanged(form_, *this);
}

void MenuItem::setChecked(bool on) {
    if (assignIfChanged(checked_, on)) form_.runtime().menuChanged(form_, *this);
}

void MenuItem::setEnabled(bool on) {
    if (assignIfChanged(enabled_, on)) form_.runtime().menuChanged(form_, *this);
}

void MenuItem::setVisible(bool on) {
    if (assignIfChanged(visible_, on)) form_.runtime().menuChanged(form_, *this);
}

// The new child's parent is this item, and the runtime is told about this item, which gained an
// entry.
MenuItem& MenuItem::add(const std::string& name, const std::string& caption, const std::string& shortcut) {
    children_.push_back(std::make_unique<MenuItem>(form_, this, name, caption, shortcut));
    MenuItem& child = *children_.back();
    form_.runtime().menuChanged(form_, *this);
    return child;
}

// Depth-first, this item first; returns the first match.
MenuItem* MenuItem::find(const std::string& name) {
    if (name_ == name) return this;
    for (auto& child : children_)
        if (MenuItem* found = child->find(name)) return found;
    return nullptr;
}

// A disabled ancestor disables all its descendants.
bool MenuItem::isEnabled() const {
    for (const MenuItem* m = this; m != nullptr; m = m->parent())
        if (!m->enabled()) return false;
    return true;
}

// Returns false when nothing ran, which keyPress passes on as an unhandled key.
bool MenuItem::click() {
    if (!isEnabled() || isSeparator()) return false;
    if (onClick) onClick();
    return true;
}

// ---- Form ----------------------------------------------------------------------

Form::Form(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), menuBar_(std::make_unique<MenuItem>(*this, nullptr, "", "", "")) {}

Form::~Form() { runtime_.formDestroyed(*this); }

void Form::runtimeChanged(Property what) { runtime_.formChanged(*this, what); }

void Form::setCaption(const std::string& caption) { set(caption_, caption, Property::Caption); }

void Form::setPlace(const Rect& place) { set(place_, place, Property::Place); }

void Form::move(int left, int top) { setPlace(Rect{left, top, place_.width, place_.height}); }

// Subtracts what the runtime says the frame adds: a 4800-wide window with 120 extra gives a client
// width of 4680.
Size Form::clientSize() const {
    const Size extra = runtime_.frameExtra(*this);
    return Size{place_.width - extra.width, place_.height - extra.height};
}

void Form::setClientSize(int width, int height) {
    const Size extra = runtime_.frameExtra(*this);
    setPlace(Rect{place_.left, place_.top, width + extra.width, height + extra.height});
}

void Form::setBorderStyle(BorderStyle style) { set(borderStyle_, style, Property::Options); }

void Form::setControlBox(bool on) { set(controlBox_, on, Property::Options); }

void Form::setMinButton(bool on) { set(minButton_, on, Property::Options); }

void Form::setMaxButton(bool on) { set(maxButton_, on, Property::Options); }

void Form::setShowInTaskbar(bool on) { set(showInTaskbar_, on, Property::Options); }

void Form::setBackColor(Rgb color) { set(backColor_, color, Property::Look); }

void Form::setPicture(const std::string& key) { set(picture_, key, Property::Picture); }

void Form::setMousePointer(MousePointer pointer) { set(mousePointer_, pointer, Property::MousePointer); }

// For a 15360-twip-wide screen and a 4815-wide window, left is 7680 - 2407.5 = 5272.5, which
// rounds to 5272.
void Form::centre() {
    const ScreenInfo s = runtime_.screen();
    // The screen's half less the window's half, each in fractional twips,
    // rounded to the nearest twip (ties to even).
    const double top = s.heightTwips() / 2.0 - place_.height / 2.0;
    const double left = s.widthTwips() / 2.0 - place_.width / 2.0;
    move(static_cast<int>(std::nearbyint(left)), static_cast<int>(std::nearbyint(top)));
}

// loaded_ is set before onLoad, so a show called from the handler does not load the form again.
void Form::load() {
    if (loaded_ || runtime_.quitting()) return;
    loaded_ = true;
    runtime_.formLoaded(*this);
    for (auto& t : timers_) runtime_.timerChanged(*t);
    if (onLoad) onLoad();
}

void Form::show() { showActivating(true); }

void Form::showNoActivate() { showActivating(false); }

// Checked again after load, because loading may be refused or onLoad may unload the form or start
// quitting.
void Form::showActivating(bool activate) {
    load();
    if (!loaded_ || runtime_.quitting()) return;
    shown_ = true;
    runtime_.formShown(*this, activate);
}

// modal_ keeps a second showModal from starting while runModal runs; it is cleared once runModal
// returns.
void Form::showModal() {
    load();
    if (!loaded_ || runtime_.quitting() || modal_) return;
    shown_ = true;
    modal_ = true;
    runtime_.runModal(*this);
    modal_ = false;
}

// Drops the mouse capture, so a later release reaches no control of a hidden form.
void Form::hide() {
    if (!shown_) return;
    shown_ = false;
    capture_ = nullptr;
    runtime_.formHidden(*this);
}

// Returns whether the form ends up unloaded. After each handler, a cancel, a quit or an unload
// done by the handler itself stops the process. E.g. a cancel set in onQueryUnload returns false,
// and the form stays loaded.
bool Form::unload() {
    if (!loaded_) return true;
    bool cancel = false;
    if (onQueryUnload) onQueryUnload(cancel);
    if (cancel || runtime_.quitting() || !loaded_) return !loaded_;
    if (onUnload) onUnload(cancel);
    if (cancel || runtime_.quitting() || !loaded_) return !loaded_;
    hide();
    loaded_ = false;
    activeControl_ = nullptr;
    for (auto& t : timers_) runtime_.timerChanged(*t);
    runtime_.formUnloaded(*this);
    return true;
}

// Without a control box the user cannot close the window: returns false and nothing happens.
bool Form::requestClose() {
    if (!controlBox_ || !loaded_) return false;
    return unload();
}

Control* Form::find(const std::string& name) const {
    for (auto& c : controls_)
        if (c->name() == name) return c.get();
    return nullptr;
}

void Form::setActiveControl(Control* control) { set(activeControl_, control, Property::Focus); }

void Form::mouseDown(MouseButton button, int x, int y) {
    if (!loaded_) return;
    if (onMouseDown) onMouseDown(button, x, y);
}

// Only the release of the captured button ends the capture; a disabled picture loses the capture
// but gets no event.
void Form::mouseUp(MouseButton button, int x, int y) {
    Control* target = capture_;
    if (target == nullptr || button != captureButton_) return;
    capture_ = nullptr;
    auto* picture = dynamic_cast<Picture*>(target);
    if (picture != nullptr && picture->isEnabled() && picture->onMouseUp) picture->onMouseUp(button, x, y);
}

void Form::setMouseCapture(Control* control, MouseButton button) {
    capture_ = control;
    captureButton_ = button;
}

// Reported at once, so a timer added to a loaded form can start.
Timer& Form::addTimer(const std::string& name, int intervalMs, bool enabled) {
    timers_.push_back(std::make_unique<Timer>(*this, name, intervalMs, enabled));
    Timer& t = *timers_.back();
    runtime_.timerChanged(t);
    return t;
}

void Form::popupMenu(MenuItem& menu, int x, int y) {
    if (!loaded_ || runtime_.quitting()) return;
    runtime_.popupMenu(*this, menu, x, y);
}

namespace {

// Depth-first over visible items only; a hidden item's submenu is skipped with it. Disabled items
// are still found, and their click then returns false.
MenuItem* findShortcut(MenuItem& item, const std::string& shortcut) {
    for (auto& child : item.children()) {
        if (!child->visible()) continue;
        if (child->shortcut() == shortcut) return child.get();
        if (MenuItem* found = findShortcut(*child, shortcut)) return found;
    }
    return nullptr;
}

}  // namespace

// Menu shortcuts take precedence over F1. Help gets context 0 when no control has the focus.
bool Form::keyPress(const std::string& shortcut) {
    if (!loaded_ || runtime_.quitting()) return false;
    if (MenuItem* item = findShortcut(*menuBar_, shortcut)) return item->click();
    if (shortcut == "F1") {
        runtime_.requestHelp(*this, activeControl_ != nullptr ? activeControl_->helpContext() : 0);
        return true;
    }
    return false;
}

}  // namespace tv::forms
