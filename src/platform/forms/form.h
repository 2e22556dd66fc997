#pragma once
// A form: one window with its controls, timers and menus. Window classes build
// their controls in their constructor (form.add<Label>(...)) and set the event
// handlers; the runtime shows the form once it is loaded.
//
// Lifecycle: constructed (not loaded) -> load() (onLoad; timers start) ->
// show()/showModal() -> hide() -> unload() (onQueryUnload, onUnload; either
// may cancel; timers stop). A form keeps its controls' state across unload and
// load; a window that must start afresh is constructed afresh.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/failure.h"
#include "platform/forms/assign.h"
#include "platform/forms/controls.h"
#include "platform/forms/failures.h"
#include "platform/forms/runtime.h"

namespace tv::forms {

class Form;

class Timer {
public:
    Timer(Form& form, std::string name, int intervalMs, bool enabled);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Form& form() const { return form_; }
    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    // Changing the interval of a running timer restarts its count.
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    // Switching on starts a fresh count: the first tick comes one interval later.
    void setEnabled(bool on);
    // Enabled, with an interval above 0, on a loaded form.
    bool isRunning() const;

    std::function<void()> onTimer;

private:
    Form& form_;
    std::string name_;
    int interval_;
    bool enabled_;
};

class MenuItem {
public:
    MenuItem(Form& form, MenuItem* parent, std::string name, std::string caption, std::string shortcut);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Form& form() const { return form_; }
    MenuItem* parent() const { return parent_; }
    const std::string& name() const { return name_; }
    // "-" is a separator.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool isSeparator() const { return caption_ == "-"; }
    // Such as "F2" or "Ctrl+X"; "" for none.
    const std::string& shortcut() const { return shortcut_; }
    bool checked() const { return checked_; }
    void setChecked(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);

    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }
    MenuItem& add(const std::string& name, const std::string& caption, const std::string& shortcut = "");
    MenuItem& addSeparator(const std::string& name) { return add(name, "-"); }
    // Searches this entry and everything under it.
    MenuItem* find(const std::string& name);

    // Enabled, and so is every entry above it.
    bool isEnabled() const;

    std::function<void()> onClick;
    // The user chose the entry: runs only when isEnabled().
    bool click();

private:
    Form& form_;
    MenuItem* parent_;
    std::string name_;
    std::string caption_;
    std::string shortcut_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };

class Form {
public:
    Form(Runtime& runtime, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Runtime& runtime() const { return runtime_; }
    const std::string& name() const { return name_; }

    // ---- window properties
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // Outer place on the screen, twips.
    const Rect& place() const { return place_; }
    void setPlace(const Rect& place);
    void move(int left, int top);
    // Inside the border, caption and menu bar, twips. Setting either size
    // sets the other through the runtime's frame size.
    Size clientSize() const;
    void setClientSize(int width, int height);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool on);
    bool minButton() const { return minButton_; }
    void setMinButton(bool on);
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool on);
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool on);
    std::optional<Rgb> backColor() const { return backColor_; }
    void setBackColor(Rgb color);
    // Resource key of the background picture ("" for none).
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& key);
    MousePointer mousePointer() const { return mousePointer_; }
    void setMousePointer(MousePointer pointer);
    // Top = half the screen height less half the form's height; left alike.
    void centre();

    // ---- lifecycle
    bool isLoaded() const { return loaded_; }
    bool isShown() const { return shown_; }
    bool isModal() const { return modal_; }
    // Loads once: registers with the runtime, starts the timers, runs onLoad.
    void load();
    // Modeless; loads first. Showing a shown form brings it to the front.
    void show();
    // Shown without taking the focus (tooltips).
    void showNoActivate();
    // Loads first; returns once the form is hidden or unloaded.
    void showModal();
    void hide();
    // onQueryUnload, then onUnload; either may cancel. Returns true once the
    // form is unloaded (also when it was not loaded).
    bool unload();
    // The close box: nothing without a control box, else unload().
    bool requestClose();

    std::function<void()> onLoad;
    std::function<void(bool& cancel)> onQueryUnload;
    std::function<void(bool& cancel)> onUnload;
    // A press on the form's background (not on a control); twips.
    std::function<void(MouseButton, int x, int y)> onMouseDown;

    // ---- controls
    template <class T>
    T& add(const std::string& name, const Rect& place, Control* container = nullptr, int page = -1) {
        static_assert(std::is_base_of_v<Control, T>);
        auto control = std::make_unique<T>(*this, name);
        T& ref = *control;
        controls_.push_back(std::move(control));
        ref.setPlace(place);
        if (container) ref.setContainer(container, page);
        return ref;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const std::string& name) const;
    // The named control of kind T; failure 730 when there is none.
    template <class T>
    T& get(const std::string& name) const {
        if (auto* t = dynamic_cast<T*>(find(name))) return *t;
        throw Failure(kControlNotFound, "Control '" + name + "' not found");
    }

    // The control with the focus, or nullptr.
    Control* activeControl() const { return activeControl_; }
    void setActiveControl(Control* control);

    // User actions: a mouse press on the background, and the release of a
    // button, which goes to the picture that took the press.
    void mouseDown(MouseButton button, int x, int y);
    void mouseUp(MouseButton button, int x, int y);
    Control* mouseCapture() const { return capture_; }
    void setMouseCapture(Control* control, MouseButton button);

    // ---- timers
    Timer& addTimer(const std::string& name, int intervalMs, bool enabled);
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

    // ---- menus: the bar's entries are the children of menuBar().
    MenuItem& menuBar() { return *menuBar_; }
    const MenuItem& menuBar() const { return *menuBar_; }
    MenuItem* findMenu(const std::string& name) { return menuBar_->find(name); }
    bool hasMenuBar() const { return !menuBar_->children().empty(); }
    // Shows `menu`'s entries as a pop-up at (x, y) twips in the client area.
    void popupMenu(MenuItem& menu, int x, int y);
    // A key such as "F2" or "Ctrl+X": runs the visible, enabled entry (all its
    // parents enabled and visible too) with that shortcut. "F1" with no entry
    // asks the runtime's help handler, with the active control's context.
    // Returns true when something ran.
    bool keyPress(const std::string& shortcut);

private:
    friend class Control;
    friend class Timer;
    friend class MenuItem;
    void runtimeChanged(Property what);
    // show() and showNoActivate(): loads first.
    void showActivating(bool activate);
    // As Control::set: the runtime hears of a window property only when it
    // changes.
    template <class T>
    bool set(T& member, const std::type_identity_t<T>& value, Property what) {
        if (!assignIfChanged(member, value)) return false;
        runtimeChanged(what);
        return true;
    }

    Runtime& runtime_;
    std::string name_;
    std::string caption_;
    Rect place_{0, 0, 4800, 3600};
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool showInTaskbar_ = true;
    std::optional<Rgb> backColor_;
    std::string picture_;
    MousePointer mousePointer_ = MousePointer::Default;

    bool loaded_ = false;
    bool shown_ = false;
    bool modal_ = false;

    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unique_ptr<MenuItem> menuBar_;
    Control* activeControl_ = nullptr;
    Control* capture_ = nullptr;
    MouseButton captureButton_ = MouseButton::Left;
};

}  // namespace tv::forms
