#pragma once
// The failure numbers the forms raise. They are fixed: an operator may know
// them, and a window may act on them.
#include "platform/failure.h"

namespace tv::forms {

enum FailureNumber : int {
    kInvalidPropertyValue = 380,
    kInvalidArrayIndex = 381,
    kInvalidObjectUse = 425,
    kControlNotFound = 730,
};

// The two failures every kind of control raises, with their fixed texts.
[[noreturn]] inline void badIndex() { throw Failure(kInvalidArrayIndex, "Invalid property array index"); }
[[noreturn]] inline void badValue() { throw Failure(kInvalidPropertyValue, "Invalid property value"); }

}  // namespace tv::forms
