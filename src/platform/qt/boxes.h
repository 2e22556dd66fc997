#pragma once
// The message box and the input box as Qt's modal dialogs over the active
// window; each returns when the operator has answered.
#include <optional>
#include <string>

#include "platform/forms/types.h"

namespace tv::qt {

// The button pressed; closed without one (the program is ending), the
// request's default.
forms::Answer showMessageBox(const forms::MessageBoxSpec& request);
// The text typed, or nothing when cancelled.
std::optional<std::string> showInputBox(const forms::InputBoxSpec& request);

}  // namespace tv::qt
