#pragma once
// The failure numbers the forms raise, as the old window system numbered
// them: an operator may know them, and a window may act on them.
namespace tv::forms {

enum FailureNumber : int {
    kInvalidPropertyValue = 380,
    kInvalidArrayIndex = 381,
    kInvalidObjectUse = 425,
    kControlNotFound = 730,
};

}  // namespace tv::forms
