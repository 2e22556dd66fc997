#pragma once
// Text in the forms model is UTF-8; lengths, caret positions and limits count
// characters (code points), as the operator sees them, never bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace tv::forms {

// Number of characters in `s`.
std::size_t charCount(std::string_view s);

// The first `count` characters of `s` (all of it when it is shorter).
std::string leftChars(std::string_view s, std::size_t count);

// Characters [start, start + count) of `s`, clipped to the text.
std::string midChars(std::string_view s, std::size_t start, std::size_t count);

// The edit part of a text or combo box: text, caret and selection, and the
// rule that typing and pasting stop at a length limit (0 = no limit).
class EditText {
public:
    const std::string& text() const { return text_; }
    // Replaces the text from code: no limit applies; the caret goes to 0.
    void setText(const std::string& text);

    std::size_t selStart() const { return selStart_; }
    std::size_t selLength() const { return selLength_; }
    std::string selText() const;
    // Both clipped to the text: a value past its end raises nothing.
    void setSelStart(std::size_t start);
    void setSelLength(std::size_t length);

    // Replaces the selection (or inserts at the caret) as typing or pasting
    // would: with a limit, only as many characters as still fit go in. The
    // caret ends after the inserted text. Returns true when the text changed.
    bool replaceSelection(std::string_view inserted, std::size_t maxLength);

    // Takes a whole new text from an editing widget: the part that differs
    // from the current text counts as typed, so the limit holds for it.
    bool applyEdit(const std::string& edited, std::size_t maxLength);

private:
    std::string text_;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
};

}  // namespace tv::forms
