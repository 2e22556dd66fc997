#pragma once
// The window system as the forms see it: one Runtime per program. Window
// logic talks only to this interface, so it runs the same under the headless
// runtime of the tests and under the Qt backend of the real program.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace tv::forms {

class Form;
class Control;
class Timer;
class MenuItem;

// What changed on a form or control, so a backend updates only that.
enum class Property {
    Caption,      // caption of a form, control or tab
    Text,         // text of a text or combo box
    Selection,    // caret/selection of a text or combo box
    Items,        // entries of a list, combo box, outline or the tabs
    ListIndex,    // chosen entry of a list, combo box or outline
    Value,        // check box value
    CurrentTab,   // current tab of a tab control
    Visible,
    Enabled,
    Place,        // position and size
    Look,         // colours, font, alignment, border, transparency
    Picture,      // picture key or stretch
    Options,      // fixed settings: multi-line, scroll bars, password char,
                  // max length, sorted, combo style, border style, buttons
    Tag,
    TabIndex,
    Focus,        // the form's active control
    Redraw,       // an outline's redraw switch
    MousePointer,
};

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic milliseconds since an arbitrary start.
    virtual long long nowMs() const = 0;
    // Local date and time now.
    virtual DateTime wallNow() const = 0;
};

// The real clock: a steady counter and the local time of day.
class SystemClock : public Clock {
public:
    long long nowMs() const override;
    DateTime wallNow() const override;
};

// Plain text only.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0;
    // nullopt when the clipboard holds no text.
    virtual std::optional<std::string> text() const = 0;
};

// What lies under the pointer, for the tooltips: a window of another program
// (`ownProgram` false), or one of ours: a form and, when the pointer is over a
// control with a window of its own, that control (labels and pictures have
// none: the pointer over them is over their container's window). An editable
// combo box has two windows: its own and its edit field (`comboEdit`).
struct WindowHit {
    bool ownProgram = false;
    Form* form = nullptr;
    Control* control = nullptr;
    bool comboEdit = false;
    friend bool operator==(const WindowHit&, const WindowHit&) = default;
};

// Where the pointer is, in screen pixels, and what lies under it there.
struct PointerReading {
    Point position;
    WindowHit hit;
};

class Runtime {
public:
    virtual ~Runtime() = default;

    virtual Clock& clock() = 0;

    // ---- timers: the runtime schedules a timer while it runs
    // (Timer::isRunning) and stops it otherwise.
    virtual void timerChanged(Timer& timer) = 0;

    // ---- modal boxes
    virtual Answer messageBox(const MessageBoxSpec& request) = 0;
    // nullopt when the operator cancels.
    virtual std::optional<std::string> inputBox(const InputBoxSpec& request) = 0;

    // ---- forms
    // Shows `form` modal and returns once it is hidden or unloaded.
    virtual void runModal(Form& form) = 0;
    virtual void formLoaded(Form& form) = 0;
    // Shown, or shown again (brought to the front). `activate` false: shown
    // without taking the focus from the active window (tooltips).
    virtual void formShown(Form& form, bool activate) = 0;
    virtual void formHidden(Form& form) = 0;
    virtual void formUnloaded(Form& form) = 0;
    // The form object is going away: drop every reference to it, its
    // controls, timers and menus.
    virtual void formDestroyed(Form& form) = 0;
    virtual void formChanged(Form& form, Property what) = 0;
    virtual void controlChanged(Control& control, Property what) = 0;
    // Any change of a menu entry (caption, check, enabled, visible) or of a
    // form's menu tree.
    virtual void menuChanged(Form& form, MenuItem& item) = 0;
    // The children of `menu` as a pop-up menu at (x, y) twips in the form's
    // client area; the chosen entry runs its click before this returns.
    virtual void popupMenu(Form& form, MenuItem& menu, int x, int y) = 0;

    // Loaded forms in load order; the program's active form (nullptr when
    // another program is active).
    virtual std::vector<Form*> forms() const = 0;
    virtual Form* activeForm() const = 0;
    // One of the program's windows is the active window (a box counts too).
    virtual bool programActive() const { return activeForm() != nullptr; }

    // ---- the rest of the window system
    virtual Clipboard& clipboard() = 0;
    virtual ScreenInfo screen() const = 0;
    // The pointer's position and what lies under it, from one reading: read
    // apart, the pointer may have moved on between the two on a busy
    // machine.
    virtual PointerReading pointer() const = 0;
    // Size in twips that a text takes in a font: one line when wrapWidth is
    // 0, else wrapped at wrapWidth twips.
    virtual Size measureText(const std::string& text, const std::string& fontName, double fontSize, bool bold,
                             int wrapWidth) const = 0;
    // The window background colour of the system's colour scheme.
    virtual Rgb windowBackColor() const = 0;
    // Outlined rectangles drawn straight onto the screen (pixels), over
    // whatever lies there, in the order given (the window effects).
    virtual void drawScreenRectangles(const std::vector<Rect>& rects, Rgb fill) = 0;

    // Ends the program at once: no further event, box or timer.
    virtual void quit() = 0;
    virtual bool quitting() const = 0;

    // Border and caption (and menu bar) that a form adds around its client
    // area, in twips.
    virtual Size frameExtra(const Form& form) const;

    // F1: the program's help handler gets the form and the help context of
    // its active control (0 when none).
    void setHelpHandler(std::function<void(Form&, int)> handler) { helpHandler_ = std::move(handler); }
    void requestHelp(Form& form, int helpContext) {
        if (helpHandler_) helpHandler_(form, helpContext);
    }

private:
    std::function<void(Form&, int)> helpHandler_;
};

}  // namespace tv::forms
