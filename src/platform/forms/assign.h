#pragma once
// The rule of every property setter in the forms: a value equal to the one
// held changes nothing, so the runtime hears only of real changes (a backend
// redraws for each, and some are costly: a list refilled, a text re-laid).
#include <type_traits>

namespace tv::forms {

// Stores `value` in `member` when the two differ; true when it did.
template <class T>
bool assignIfChanged(T& member, const std::type_identity_t<T>& value) {
    if (member == value) return false;
    member = value;
    return true;
}

}  // namespace tv::forms
