#pragma once
// Builders for the controls that windows lay out by the dozen in their
// constructors: each adds one control to the form, in its container (nullptr:
// the form itself), with the properties every window sets on it. A window
// sets whatever else it needs on the control returned.
#include <optional>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace tv::forms::build {

// How a label or a panel shows its caption.
struct TextLook {
    std::optional<Rgb> fore;  // nullopt: the system's colour
    Alignment align = Alignment::Left;
    bool transparent = true;  // over the form's or the frame's background
};

namespace detail {
template <class T>
T& styled(T& control, const TextLook& look) {
    if (look.fore) control.setForeColor(*look.fore);
    control.setAlignment(look.align);
    control.setTransparent(look.transparent);
    return control;
}
}  // namespace detail

inline Label& label(Form& form, const std::string& name, const Rect& place, Control* container,
                    const std::string& caption, const TextLook& look) {
    auto& l = detail::styled(form.add<Label>(name, place, container), look);
    l.setCaption(caption);
    return l;
}

inline Panel3D& panel(Form& form, const std::string& name, const Rect& place, Control* container,
                      const std::string& caption, const TextLook& look) {
    auto& p = detail::styled(form.add<Panel3D>(name, place, container), look);
    p.setCaption(caption);
    return p;
}

// `tag` is the tooltip key.
inline Command3D& command(Form& form, const std::string& name, const Rect& place, Control* container,
                          const std::string& caption, const std::string& tag) {
    auto& c = form.add<Command3D>(name, place, container);
    c.setCaption(caption);
    c.setTag(tag);
    return c;
}

// `key` names the picture among the program's resources.
inline Picture& picture(Form& form, const std::string& name, const Rect& place, Control* container,
                        const std::string& key) {
    auto& p = form.add<Picture>(name, place, container);
    p.setPicture(key);
    return p;
}

}  // namespace tv::forms::build
