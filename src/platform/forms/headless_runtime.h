#pragma once
// A runtime without a screen, for tests: a virtual clock that fires timers as
// the test advances it, boxes answered by the test, modal forms handed to the
// test, an in-memory clipboard, a settable screen and pointer.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace tv::forms {

// Virtual milliseconds and a wall clock that starts at a settable moment and
// moves with them.
class VirtualClock : public Clock {
public:
    long long nowMs() const override { return now_; }
    DateTime wallNow() const override { return addSeconds(start_, now_ / 1000); }
    void setStart(const DateTime& start) { start_ = start; }

private:
    friend class HeadlessRuntime;
    long long now_ = 0;
    DateTime start_{2000, 1, 1, 0, 0, 0};
};

class MemoryClipboard : public Clipboard {
public:
    void clear() override { text_.reset(); }
    void setText(const std::string& text) override { text_ = text; }
    std::optional<std::string> text() const override { return text_; }

private:
    std::optional<std::string> text_;
};

class HeadlessRuntime : public Runtime {
public:
    struct BoxRecord {
        MessageBoxSpec request;
        Answer answer;
    };
    struct InputRecord {
        InputBoxSpec request;
        std::optional<std::string> answer;
    };
    struct PopupRecord {
        Form* form;
        MenuItem* menu;
        int x;
        int y;
    };

    HeadlessRuntime();
    ~HeadlessRuntime() override;

    // ---- the virtual clock
    VirtualClock& virtualClock() { return clock_; }
    // Moves the clock on by `ms`, firing every timer that falls due on the
    // way, in due order; ties go in the order their due times were set. A timer
    // is due again one interval after it fired. May be called from inside a
    // timer handler or a box responder: the other timers keep firing, but, as
    // in Qt, a timer whose handler is still running is not fired again until
    // it returns (then it is next due one interval later). Does nothing once
    // quit() was called.
    void advance(long long ms);
    // When `timer` fires next, or nullopt when it is not scheduled.
    std::optional<long long> nextDue(const Timer& timer) const;

    // ---- boxes: answered by the responder, or by the default button (input
    // boxes: OK with the default text) when none is set. Each is recorded.
    void setResponder(std::function<Answer(const MessageBoxSpec&)> responder) { responder_ = std::move(responder); }
    void setInputResponder(std::function<std::optional<std::string>(const InputBoxSpec&)> responder) {
        inputResponder_ = std::move(responder);
    }
    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    const std::vector<InputRecord>& inputBoxes() const { return inputBoxes_; }
    void clearRecords();

    // ---- modal forms: the handler gets the shown form and may act on it;
    // a form still shown when it returns is hidden, so runModal returns.
    void setModalHandler(std::function<void(Form&)> handler) { modalHandler_ = std::move(handler); }
    // Names of the forms shown modal, in order.
    const std::vector<std::string>& modalLog() const { return modalLog_; }

    // ---- pop-up menus: recorded; the responder may pick an entry to run.
    void setPopupResponder(std::function<MenuItem*(const PopupRecord&)> responder) {
        popupResponder_ = std::move(responder);
    }
    const std::vector<PopupRecord>& popups() const { return popups_; }

    // ---- screen, pointer, active form
    void setScreen(const ScreenInfo& screen) { screen_ = screen; }
    void setPointer(Point position, WindowHit hit) {
        pointer_ = position;
        hit_ = hit;
    }
    // The pointer at `position` over `control` of `form` (nullptr: the form's
    // bare background), as the window system sees it: a control without a
    // window of its own is its container's window, or the form's.
    // `comboEdit`: over the edit field of a combo box.
    void movePointer(Point position, Form& form, Control* control = nullptr, bool comboEdit = false);
    // The pointer over another program's window.
    void movePointerOutside(Point position) { setPointer(position, WindowHit{}); }
    // The pointer moves on, as movePointer, as soon as its place has next
    // been read: as on a busy machine, where it moves while the program
    // reads it.
    void movePointerAfterNextReading(Point position, Form& form, Control* control = nullptr);
    // Overrides the active form (nullptr: another program is active).
    void setActiveForm(Form* form);
    // Text metrics of measureText: every character this wide, every line this
    // high, in twips, whatever the font.
    void setTextMetrics(int charWidth, int lineHeight) {
        charWidth_ = charWidth;
        lineHeight_ = lineHeight;
    }
    const std::vector<std::pair<std::vector<Rect>, Rgb>>& screenDrawings() const { return drawings_; }
    bool quitCalled() const { return quit_; }

    // ---- Runtime
    Clock& clock() override { return clock_; }
    void timerChanged(Timer& timer) override;
    Answer messageBox(const MessageBoxSpec& request) override;
    std::optional<std::string> inputBox(const InputBoxSpec& request) override;
    void runModal(Form& form) override;
    void formLoaded(Form& form) override;
    void formShown(Form& form, bool activate) override;
    void formHidden(Form& form) override;
    void formUnloaded(Form& form) override;
    void formDestroyed(Form& form) override;
    void formChanged(Form&, Property) override {}
    void controlChanged(Control&, Property) override {}
    void menuChanged(Form&, MenuItem&) override {}
    void popupMenu(Form& form, MenuItem& menu, int x, int y) override;
    std::vector<Form*> forms() const override { return loaded_; }
    Form* activeForm() const override;
    Clipboard& clipboard() override { return clipboard_; }
    ScreenInfo screen() const override { return screen_; }
    PointerReading pointer() const override;
    Size measureText(const std::string& text, const std::string& fontName, double fontSize, bool bold,
                     int wrapWidth) const override;
    Rgb windowBackColor() const override { return Rgb{192, 192, 192}; }
    void drawScreenRectangles(const std::vector<Rect>& rects, Rgb fill) override { drawings_.emplace_back(rects, fill); }
    void quit() override { quit_ = true; }
    bool quitting() const override { return quit_; }

private:
    struct Scheduled {
        Timer* timer;
        long long due;
        long long sequence;
    };
    void unschedule(const Timer& timer);
    void dropForm(Form& form);

    VirtualClock clock_;
    std::vector<Scheduled> schedule_;
    std::vector<const Timer*> inHandler_;  // timers whose handler is running
    long long sequence_ = 0;

    std::function<Answer(const MessageBoxSpec&)> responder_;
    std::function<std::optional<std::string>(const InputBoxSpec&)> inputResponder_;
    std::function<void(Form&)> modalHandler_;
    std::function<MenuItem*(const PopupRecord&)> popupResponder_;
    std::vector<BoxRecord> boxes_;
    std::vector<InputRecord> inputBoxes_;
    std::vector<std::string> modalLog_;
    std::vector<PopupRecord> popups_;

    std::vector<Form*> loaded_;
    std::vector<Form*> shownOrder_;  // activation order, last = active
    bool activeOverridden_ = false;
    Form* activeOverride_ = nullptr;

    MemoryClipboard clipboard_;
    ScreenInfo screen_;
    // Mutable: a reading may set off the move that waits for it.
    mutable Point pointer_;
    mutable WindowHit hit_;
    // Where the pointer goes once it has next been read.
    mutable std::optional<std::pair<Point, WindowHit>> nextMove_;
    int charWidth_ = 90;
    int lineHeight_ = 195;
    std::vector<std::pair<std::vector<Rect>, Rgb>> drawings_;
    bool quit_ = false;
};

}  // namespace tv::forms
