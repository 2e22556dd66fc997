#pragma once
// The steps of a command that goes on when one of them fails (start-up,
// hang-up, clean database): each is tried, and the first failure is kept to
// tell at the end, or let go where the command tells nothing.
#include <exception>

namespace tv::app {

class Steps {
public:
    template <class F>
    void run(F&& step) {
        try {
            step();
        } catch (const std::exception&) {
            if (!first_) first_ = std::current_exception();
        }
    }
    bool failed() const { return static_cast<bool>(first_); }
    // The failure itself, so that its box words it in the language of the
    // moment it is shown.
    const std::exception_ptr& firstFailure() const { return first_; }

private:
    std::exception_ptr first_;
};

}  // namespace tv::app
