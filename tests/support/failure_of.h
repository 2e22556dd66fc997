#pragma once
// The failure number a piece of work throws, for tests of what fails how.
#include "platform/failure.h"

namespace tv::test {

// Runs `fn` and returns the number of the tv::Failure it threw, or 0 when it
// threw none.
template <class Fn>
int failureOf(Fn&& fn) {
    try {
        fn();
    } catch (const Failure& f) {
        return f.number();
    }
    return 0;
}

}  // namespace tv::test
