/*
 * Implements the test runtime's side of the forms layer. Timers live in a schedule of due times
 * and sequence numbers, which advance() walks on the virtual clock, firing handlers in order.
 * Boxes, input boxes, pop-ups and modal forms are recorded in the order they open and are answered
 * by responders the test sets. A list of loaded forms and an activation order give the active form
 * unless setActiveForm overrides it. Form notifications keep these lists in step, so an unloaded
 * form's timers leave the schedule.
 */
#include "platform/forms/headless_runtime.h"

#include <algorithm>

namespace tv::forms {

HeadlessRuntime::HeadlessRuntime() = default;
HeadlessRuntime::~HeadlessRuntime() = default;

// ---- timers ----------------------------------------------------------------------

void HeadlessRuntime::unschedule(const Timer& timer) {
    std::erase_if(schedule_, [&](const Scheduled& s) { return s.timer == &timer; });
}

void HeadlessRuntime::timerChanged(Timer& timer) {
    unschedule(timer);
    // Due one interval from the current virtual time: at now 1000 with interval 250 the timer is
    // due at 1250. The sequence number orders timers that share a due time by when they were set.
    if (timer.isRunning()) schedule_.push_back(Scheduled{&timer, clock_.now_ + timer.interval(), sequence_++});
}

std::optional<long long> HeadlessRuntime::nextDue(const Timer& timer) const {
    for (const Scheduled& s : schedule_)
        if (s.timer == &timer) return s.due;
    return std::nullopt;
}

void HeadlessRuntime::advance(long long ms) {
    // A negative amount counts as zero, so the clock never runs backwards.
    if (ms < 0) ms = 0;
    const long long target = clock_.now_ + ms;
    const auto inHandler = [this](const Timer* t) {
        return std::find(inHandler_.begin(), inHandler_.end(), t) != inHandler_.end();
    };
    while (!quit_) {
        // As in Qt, a timer whose handler is still running (inside a box or
        // a modal window) is not fired again until that handler returns.
        auto next = schedule_.end();
        // Finds the earliest due entry, skipping timers whose handler is still on the stack; equal
        // due times go to the lower sequence.
        for (auto it = schedule_.begin(); it != schedule_.end(); ++it) {
            if (inHandler(it->timer)) continue;
            if (next == schedule_.end() || it->due < next->due ||
                (it->due == next->due && it->sequence < next->sequence))
                next = it;
        }
        if (next == schedule_.end() || next->due > target) break;
        Timer* timer = next->timer;
        // A nested advance may already have moved the clock past this due time.
        clock_.now_ = std::max(clock_.now_, next->due);
        // The next due time and sequence are set before the handler runs, so an advance nested
        // inside the handler already sees this timer moved on.
        next->due = clock_.now_ + timer->interval();
        next->sequence = sequence_++;
        // A copy: the handler may replace or destroy the timer's handler.
        auto handler = timer->onTimer;
        // A timer without a handler still uses up its tick: its due time has moved on.
        if (!handler) continue;
        // While marked here, nested advance calls skip this timer.
        inHandler_.push_back(timer);
        handler();
        // Unmarks the timer once its handler returns; the loop below then moves any due time that
        // fell behind the clock during the handler.
        std::erase(inHandler_, timer);
        // Ticks missed while the handler ran are not made up: the timer is
        // next due one interval from now, as Qt does.
        for (Scheduled& s : schedule_)
            if (s.timer == timer && s.due < clock_.now_) s.due = clock_.now_ + timer->interval();
    }
    // Reached when the loop breaks on quit or with nothing due. The max keeps the time a nested
    // advance reached: if advance(100) from 0 fires a handler at 50 that calls advance(200), the
    // clock ends at 250, not 100.
    clock_.now_ = std::max(clock_.now_, target);
}

// ---- boxes -----------------------------------------------------------------------

Answer HeadlessRuntime::messageBox(const MessageBoxSpec& request) {
    // An index rather than a reference: boxes opened inside the responder push onto boxes_, which
    // may reallocate it.
    const std::size_t slot = boxes_.size();
    // Recorded before the responder runs, so boxes it opens come after this one.
    boxes_.push_back(BoxRecord{request, defaultAnswer(request)});
    // The responder may advance the clock, and timers may open more boxes:
    // the record keeps its place in the order the boxes opened.
    const Answer answer = responder_ ? responder_(request) : defaultAnswer(request);
    boxes_[slot].answer = answer;
    return answer;
}

std::optional<std::string> HeadlessRuntime::inputBox(const InputBoxSpec& request) {
    const std::size_t slot = inputBoxes_.size();
    inputBoxes_.push_back(InputRecord{request, request.defaultText});
    // With no input responder, the box answers OK with its default text.
    std::optional<std::string> answer = inputResponder_ ? inputResponder_(request) : std::optional<std::string>(request.defaultText);
    inputBoxes_[slot].answer = answer;
    return answer;
}

void HeadlessRuntime::clearRecords() {
    boxes_.clear();
    inputBoxes_.clear();
    modalLog_.clear();
    popups_.clear();
    drawings_.clear();
}

// ---- forms -----------------------------------------------------------------------

void HeadlessRuntime::runModal(Form& form) {
    // Logged before the handler runs, so modal forms it opens come later in the log.
    modalLog_.push_back(form.name());
    formShown(form, true);
    if (modalHandler_) {
        // A copy, so a handler that calls setModalHandler does not replace itself while running.
        auto handler = modalHandler_;
        handler(form);
    }
    // Hides a form still shown, so the form's showModal can return.
    if (form.isShown()) form.hide();
}

void HeadlessRuntime::formLoaded(Form& form) {
    // Each form appears once, however often it is loaded.
    if (std::find(loaded_.begin(), loaded_.end(), &form) == loaded_.end()) loaded_.push_back(&form);
}

void HeadlessRuntime::formShown(Form& form, bool activate) {
    // Showing without activation leaves the activation order as it is.
    if (!activate) return;
    std::erase(shownOrder_, &form);
    shownOrder_.push_back(&form);
    // Activating a form ends any override from setActiveForm.
    activeOverridden_ = false;
}

void HeadlessRuntime::formHidden(Form& form) {
    std::erase(shownOrder_, &form);
    // The override stays in force but now names no form, so activeForm() returns nullptr.
    if (activeOverridden_ && activeOverride_ == &form) activeOverride_ = nullptr;
}

void HeadlessRuntime::formUnloaded(Form& form) {
    formHidden(form);
    std::erase(loaded_, &form);
    // Drops the form's timers from the schedule, so advance no longer fires them.
    for (auto& t : form.timers()) unschedule(*t);
}

void HeadlessRuntime::dropForm(Form& form) {
    formUnloaded(form);
    std::erase_if(popups_, [&](const PopupRecord& p) { return p.form == &form; });
    // A pointer hit naming the destroyed form is reset to the empty hit.
    if (hit_.form == &form) hit_ = WindowHit{};
}

void HeadlessRuntime::formDestroyed(Form& form) { dropForm(form); }

void HeadlessRuntime::setActiveForm(Form* form) {
    activeOverridden_ = true;
    activeOverride_ = form;
}

Form* HeadlessRuntime::activeForm() const {
    if (activeOverridden_) return activeOverride_;
    // With no override, the last form activated and not hidden is the active one.
    return shownOrder_.empty() ? nullptr : shownOrder_.back();
}

void HeadlessRuntime::popupMenu(Form& form, MenuItem& menu, int x, int y) {
    const PopupRecord record{&form, &menu, x, y};
    popups_.push_back(record);
    if (!popupResponder_) return;
    MenuItem* chosen = popupResponder_(record);
    // A hidden entry is not run; click() itself ignores an entry that is not enabled.
    if (chosen != nullptr && chosen->visible()) chosen->click();
}

void HeadlessRuntime::movePointer(Point position, Form& form, Control* control, bool comboEdit) {
    while (control != nullptr && !control->hasWindow()) control = control->container();
    // Only an editable combo box has an edit field.
    auto* combo = dynamic_cast<ComboBox*>(control);
    // Only a DropdownCombo reports the edit field; for other controls comboEdit is ignored.
    const bool edit = comboEdit && combo != nullptr && combo->style() == ComboStyle::DropdownCombo;
    setPointer(position, WindowHit{true, &form, control, edit});
}

void HeadlessRuntime::movePointerAfterNextReading(Point position, Form& form, Control* control) {
    const Point now = pointer_;
    const WindowHit hit = hit_;
    movePointer(position, form, control);
    // Runs movePointer to work out where the pointer is going, keeps that for the next reading,
    // and restores the current place and hit, so the next reading still sees the old position.
    nextMove_ = std::pair{pointer_, hit_};
    pointer_ = now;
    hit_ = hit;
}

PointerReading HeadlessRuntime::pointer() const {
    const PointerReading read{pointer_, hit_};
    if (nextMove_) {
        // The reading returns the old place, then applies the pending move: a second reading sees
        // the new one.
        pointer_ = nextMove_->first;
        hit_ = nextMove_->second;
        nextMove_.reset();
    }
    return read;
}

Size HeadlessRuntime::measureText(const std::string& text, const std::string&, double, bool, int wrapWidth) const {
    // Lines split at line breaks; with a wrap width, long lines wrap by
    // characters (a simple stand-in for word wrapping).
    int widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // Characters per wrapped line: wrap width 1000 with width 90 gives 11; never fewer than 1.
    const int perLine = wrapWidth > 0 ? std::max(1, wrapWidth / charWidth_) : 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A CR before the LF is not counted as a character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const int chars = static_cast<int>(charCount(line));
        if (perLine > 0) {
            // Rounds up: 25 characters at 11 per line take 3 lines; an empty line still takes 1.
            lines += std::max(1, (chars + perLine - 1) / perLine);
            widest = std::max(widest, std::min(chars, perLine) * charWidth_);
        } else {
            lines += 1;
            widest = std::max(widest, chars * charWidth_);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // With a wrap width, the reported width is that width, not the widest line. "hello" unwrapped
    // is 5 × 90 = 450 wide and 195 high.
    return Size{wrapWidth > 0 ? wrapWidth : widest, lines * lineHeight_};
}

}  // namespace tv::forms
