#pragma once
// The text box. Its maxLength stops typed and pasted text (typeText,
// setSelText, userEdit) but not text set in code (setText).
#include <cstddef>
#include <functional>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/text.h"

namespace tv::forms {

enum class ScrollBars { None, Horizontal, Vertical, Both };

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name);

    const std::string& text() const {
        takePendingEdits();
        return edit_.text();
    }
    // From code: not limited by maxLength; the caret goes to the start.
    void setText(const std::string& text);

    std::size_t selStart() const {
        takePendingEdits();
        return edit_.selStart();
    }
    std::size_t selLength() const {
        takePendingEdits();
        return edit_.selLength();
    }
    std::string selText() const {
        takePendingEdits();
        return edit_.selText();
    }
    void setSelStart(std::size_t start);
    void setSelLength(std::size_t length);
    // Replaces the selection as a paste does: maxLength holds.
    void setSelText(const std::string& text);

    // 0 = no limit. Characters, not bytes.
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLength(std::size_t length);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    ScrollBars scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollBars bars);
    // 0 = shown in clear.
    char passwordChar() const { return passwordChar_; }
    void setPasswordChar(char c);
    // Locked: the user reads, scrolls and selects but cannot change the text
    // (typing and widget edits are refused); code still sets it.
    bool locked() const { return locked_; }
    void setLocked(bool on);
    // The box may hold a text of many megabytes (a whole log). A backend may
    // then fill its widget a slice at a time, and keep the operator's edits
    // in the widget until the model is next read or changed, so a keystroke
    // copies nothing of the text; onChange runs when they are taken.
    bool largeText() const { return largeText_; }
    void setLargeText(bool on);

    // For a backend that keeps the operator's edits in its widget for a
    // while: `take` hands them over (through userEdit and the selection
    // setters). The box calls it once, before it is next read or changed.
    void setPendingEdits(std::function<void()> take) { pendingEdits_ = std::move(take); }
    bool hasPendingEdits() const { return static_cast<bool>(pendingEdits_); }
    void takePendingEdits() const;

    // Runs after every change of the text, from code or from the user.
    std::function<void()> onChange;

    // User actions: typing replaces the selection at the caret and stops at
    // maxLength; userEdit takes a whole edited text from a widget and keeps
    // the same limit for the part that changed.
    void typeText(const std::string& text);
    void userEdit(const std::string& edited);

private:
    void textChanged(bool changed);
    EditText edit_;
    std::size_t maxLength_ = 0;
    bool multiLine_ = false;
    ScrollBars scrollBars_ = ScrollBars::None;
    char passwordChar_ = 0;
    bool locked_ = false;
    bool largeText_ = false;
    mutable std::function<void()> pendingEdits_;
};

}  // namespace tv::forms
