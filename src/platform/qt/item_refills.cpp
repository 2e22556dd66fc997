/*
 * Holds back list entry writes until the event loop comes round again. An Items change records the
 * control with its binder and posts one flush. While a control is recorded, the properties a
 * refill sets wait too. The flush then refills each recorded control once, with every change let
 * through.
 */
#include "platform/qt/item_refills.h"

#include <QMetaObject>
#include <memory>

#include "platform/qt/form_view.h"

namespace tv::qt {

namespace f = tv::forms;

bool ListBinder::writesNow(f::Control& control, f::Property what) {
    return view_.refills().writesNow(*this, control, what);
}

bool ItemRefills::writesNow(ListBinder& binder, f::Control& control, f::Property what) {
    // During a flush, or while an AtOnce lives, every change is written at once.
    if (flushing_) return true;
    if (what == f::Property::Items) {
        dirty_.try_emplace(&control, &binder);  // no node made while it waits already
        queue();
        return false;
    }
    // Other properties of a waiting list, and all properties of lists not waiting, go out now.
    return !(dirty_.count(&control) && (what == f::Property::ListIndex || what == f::Property::Text ||
                                        what == f::Property::Selection || what == f::Property::Redraw));
}

void ItemRefills::queue() {
    if (queued_) return;
    queued_ = true;
    std::weak_ptr<bool> alive = view_.alive();
    QMetaObject::invokeMethod(
        &view_.backend().owner,
        [this, alive] {
            auto live = alive.lock();
            if (!live || !*live) return;
            flush();
        },
        Qt::QueuedConnection);
}

void ItemRefills::flush() {
    queued_ = false;
    const std::map<f::Control*, ListBinder*> dirty = std::move(dirty_);
    dirty_.clear();
    flushing_ = true;
    for (const auto& [control, binder] : dirty) binder->refill(*control);
    flushing_ = false;
}

}  // namespace tv::qt
