/*
 * Character-indexed helpers over UTF-8 strings, and the edit model built on them. Each character
 * position is turned into a byte offset by walking the string from its start. EditText keeps a
 * caret and a selection counted in characters. replaceSelection applies the length limit, and
 * applyEdit reduces a whole new text to a selection and its replacement before handing it to
 * replaceSelection.
 */
#include "platform/forms/text.h"

#include <algorithm>

namespace tv::forms {

namespace {

// A byte of the form 10xxxxxx continues a UTF-8 sequence and every other byte starts a character;
// charCount and byteOffset rely on nothing more than this.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character `index` in `s` (s.size() when past the end).
std::size_t byteOffset(std::string_view s, std::size_t index) {
    std::size_t pos = 0;
    // Each pass steps over one lead byte and then its continuation bytes. In "aé", where é takes
    // two bytes, index 1 gives 1 and index 2 gives 3.
    while (index > 0 && pos < s.size()) {
        ++pos;
        while (pos < s.size() && isContinuation(s[pos])) ++pos;
        --index;
    }
    return pos;
}

}  // namespace

std::size_t charCount(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !isContinuation(c); }));
}

std::string leftChars(std::string_view s, std::size_t count) {
    return std::string(s.substr(0, byteOffset(s, count)));
}

std::string midChars(std::string_view s, std::size_t start, std::size_t count) {
    const std::size_t from = byteOffset(s, start);
    // The count is measured from `from`, so a start past the end gives an empty result.
    const std::size_t to = from + byteOffset(s.substr(from), count);
    return std::string(s.substr(from, to - from));
}

void EditText::setText(const std::string& text) {
    text_ = text;
    selStart_ = 0;
    selLength_ = 0;
}

std::string EditText::selText() const { return midChars(text_, selStart_, selLength_); }

void EditText::setSelStart(std::size_t start) {
    selStart_ = std::min(start, charCount(text_));
    selLength_ = 0;
}

void EditText::setSelLength(std::size_t length) {
    selLength_ = std::min(length, charCount(text_) - selStart_);
}

bool EditText::replaceSelection(std::string_view inserted, std::size_t maxLength) {
    const std::size_t total = charCount(text_);
    const std::size_t kept = total - selLength_;
    std::string piece(inserted);
    if (maxLength > 0) {
        // Room is counted against the characters left once the selection goes. With limit 5, six
        // characters set from code and two selected, kept is 4 and one character goes in. With
        // nothing selected, room is 0, yet any selection is still removed.
        const std::size_t room = kept >= maxLength ? 0 : maxLength - kept;
        piece = leftChars(piece, room);
    }
    const std::size_t from = byteOffset(text_, selStart_);
    const std::size_t to = from + byteOffset(std::string_view(text_).substr(from), selLength_);
    const std::string before = text_;
    text_.replace(from, to - from, piece);
    selStart_ += charCount(piece);
    selLength_ = 0;
    return text_ != before;
}

bool EditText::applyEdit(const std::string& edited, std::size_t maxLength) {
    if (edited == text_) return false;
    // Common prefix and suffix (in bytes, backed off to whole characters);
    // what lies between was replaced by the edit.
    const std::string& old = text_;
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < edited.size() && old[prefix] == edited[prefix]) ++prefix;
    auto splitsChar = [](const std::string& s, std::size_t at) { return at < s.size() && isContinuation(s[at]); };
    while (prefix > 0 && (splitsChar(old, prefix) || splitsChar(edited, prefix))) --prefix;
    std::size_t suffix = 0;
    // Room keeps the suffix out of the prefix. Old "aa" and edited "aaa" give prefix 2, suffix 0,
    // and "a" inserted at character 2.
    const std::size_t room = std::min(old.size(), edited.size()) - prefix;
    while (suffix < room && old[old.size() - 1 - suffix] == edited[edited.size() - 1 - suffix]) ++suffix;
    while (suffix > 0 && (splitsChar(old, old.size() - suffix) || splitsChar(edited, edited.size() - suffix))) --suffix;
    const std::string inserted = edited.substr(prefix, edited.size() - prefix - suffix);
    // The differing middle of the old text becomes the selection, so the limit counts only the new
    // middle. Old "ab" and edited "axb" select nothing at character 1 and insert "x".
    selStart_ = charCount(std::string_view(old).substr(0, prefix));
    selLength_ = charCount(std::string_view(old).substr(prefix, old.size() - prefix - suffix));
    return replaceSelection(inserted, maxLength);
}

}  // namespace tv::forms
