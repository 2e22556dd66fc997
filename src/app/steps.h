#pragma once
// The steps of a command that goes on when one of them fails (start-up,
// hang-up, clean database): each is tried, and the first failure is kept to
// tell at the end, or let go where the command tells nothing.
#include <exception>
#include <string>

namespace tv::app {

class Steps {
public:
    template <class F>
    void run(F&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            if (first_.empty()) first_ = e.what();
        }
    }
    bool failed() const { return !first_.empty(); }
    const std::string& firstFailure() const { return first_; }

private:
    std::string first_;
};

}  // namespace tv::app
