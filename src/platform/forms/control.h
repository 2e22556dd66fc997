#pragma once
// The base of every control on a form. Properties are plain data; a setter
// that changes something tells the runtime, so a backend can redraw. User
// actions (click, typing, choosing ...) live on the kinds and respect the
// control being enabled and showing.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/forms/assign.h"
#include "platform/forms/runtime.h"
#include "platform/forms/types.h"

namespace tv::forms {

class Form;

enum class ControlKind {
    Label,       // plain text, no window of its own
    Panel3D,     // bevelled panel with a caption
    Command3D,   // bevelled command button, may carry a picture
    Button,      // ordinary command button
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    Picture,     // image or picture box: no window of its own, may contain controls
    Frame,       // captioned frame, contains controls
    TabControl,  // tabs, each a page that contains controls
    Outline,     // tree of items kept as a flat list with levels
};

// How a control looks: read by the backend, never by window logic.
struct Look {
    std::optional<Rgb> foreColor;   // nullopt: the system's colour
    std::optional<Rgb> backColor;
    bool transparent = false;       // back style transparent (labels over a picture)
    Alignment alignment = Alignment::Left;
    bool border = false;
    std::string fontName = "MS Sans Serif";
    double fontSize = 8.25;
    bool bold = false;
    friend bool operator==(const Look&, const Look&) = default;
};

class Control {
public:
    Control(Form& form, ControlKind kind, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    // The tooltip key.
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);
    int helpContext() const { return helpContext_; }
    void setHelpContext(int context) { helpContext_ = context; }

    // Place in twips relative to the container's client area.
    const Rect& place() const { return place_; }
    void setPlace(const Rect& place);
    void move(int left, int top);

    // nullptr: the form itself. A tab control's children sit on one page.
    Control* container() const { return container_; }
    int containerPage() const { return containerPage_; }
    // Only a frame, a picture or a tab control (with its page) contains.
    void setContainer(Control* container, int page = -1);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);

    const Look& look() const { return look_; }
    void setLook(const Look& look);
    void setForeColor(Rgb color);
    void setBackColor(Rgb color);
    void setTransparent(bool transparent);
    void setAlignment(Alignment alignment);
    void setBorder(bool border);
    void setFont(const std::string& name, double size, bool bold = false);

    // Visible through its container chain, on the current page of a tab.
    bool isShowing() const;
    // Enabled through its container chain.
    bool isEnabled() const;
    // Takes user input now: showing and enabled.
    bool acceptsInput() const { return isShowing() && isEnabled(); }

    // Has a window of its own (tooltips look for these). Labels and pictures
    // have none.
    virtual bool hasWindow() const { return true; }
    // Can hold the focus.
    virtual bool canFocus() const { return hasWindow(); }
    // Makes it the form's active control when it can take the focus.
    bool setFocus();
    bool hasFocus() const;

protected:
    void changed(Property what);
    Runtime& runtime() const;
    // A property's setter: stores the value and tells the runtime, only when
    // it differs from the one held; true when it did.
    template <class T>
    bool set(T& member, const std::type_identity_t<T>& value, Property what) {
        if (!assignIfChanged(member, value)) return false;
        changed(what);
        return true;
    }

private:
    // setLook with the parts `edit` changes.
    template <class Edit>
    void changeLook(Edit edit) {
        Look l = look_;
        edit(l);
        setLook(l);
    }

    Form& form_;
    ControlKind kind_;
    std::string name_;
    std::string tag_;
    int helpContext_ = 0;
    Rect place_;
    Control* container_ = nullptr;
    int containerPage_ = -1;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = 0;
    Look look_;
};

}  // namespace tv::forms
