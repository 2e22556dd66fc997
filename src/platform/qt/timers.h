#pragma once
// The forms' timers on QTimer. None fires while the program is quitting.
#include <map>

#include "platform/forms/form.h"

class QObject;
class QTimer;

namespace tv::qt {

class Timers {
public:
    // `owner` parents the QTimers and carries their connections; `quitting`
    // is read at each tick.
    Timers(QObject& owner, const bool& quitting) : owner_(owner), quitting_(quitting) {}
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // The timer was enabled, disabled or given a new interval.
    void changed(forms::Timer& timer);
    void stopAll();
    // The form's timers are gone.
    void forget(const forms::Form& form);

private:
    QObject& owner_;
    const bool& quitting_;
    std::map<const forms::Timer*, QTimer*> timers_;
};

}  // namespace tv::qt
