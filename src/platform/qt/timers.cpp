/*
 * Backs each forms::Timer with a QTimer parented to owner_. The QTimer is created on the timer's
 * first changed() call and then started or stopped to match isRunning and interval. Each tick
 * calls the timer's onTimer unless quitting_ is set. stopAll only stops the QTimers, while forget
 * also disconnects and removes those of one form.
 */
#include "platform/qt/timers.h"

#include <QTimer>

namespace tv::qt {

Timers::~Timers() {
    // The QTimers are deleted directly, and each disconnects as it goes.
    for (auto& [timer, q] : timers_) delete q;
}

void Timers::changed(forms::Timer& timer) {
    // operator[] inserts a null entry for a timer seen for the first time, which is then created
    // below.
    QTimer*& q = timers_[&timer];
    if (q == nullptr) {
        q = new QTimer(&owner_);
        q->setTimerType(Qt::PreciseTimer);
        forms::Timer* t = &timer;
        QObject::connect(q, &QTimer::timeout, &owner_, [this, t] {
            if (quitting_) return;
            // The handler is copied before the call, so the call keeps running even if onTimer is
            // reassigned during it.
            auto handler = t->onTimer;  // the handler may replace itself
            if (handler) handler();
        });
    }
    if (timer.isRunning() && !quitting_) q->start(timer.interval());
    else q->stop();
}

void Timers::stopAll() {
    for (auto& [timer, q] : timers_) q->stop();
}

void Timers::forget(const forms::Form& form) {
    for (auto& t : form.timers()) {
        auto it = timers_.find(t.get());
        if (it == timers_.end()) continue;
        it->second->stop();
        // Disconnecting stops a queued tick from calling the lambda, which holds a pointer to the
        // form's timer.
        it->second->disconnect();
        // deleteLater hands the deletion to the event loop instead of deleting the QTimer here.
        it->second->deleteLater();
        timers_.erase(it);
    }
}

}  // namespace tv::qt
