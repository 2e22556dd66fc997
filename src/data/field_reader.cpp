/*
 * Walks the bytes with one cursor, pos_, that only moves forward. readField takes one field at the
 * cursor, skipPastTerminator moves the cursor past the comma or line end that closes it, and next
 * counts the fields it returns. Each place that would reach the end of the bytes first checks
 * truncated_, so a cut file fails as too large instead of yielding a cut field.
 */
#include "data/field_reader.h"

#include "data/failures.h"
#include "data/text.h"

namespace tv::data {

namespace {
// What editors that write UTF-8 with a signature put before the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

FieldReader::FieldReader(std::string_view bytes, bool truncated, std::string fileName)
    : bytes_(bytes), truncated_(truncated), fileName_(std::move(fileName)) {
    // The mark is skipped only at offset 0, so a file holding just the mark has no field left.
    if (bytes_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
}

void FieldReader::failTooLarge() const { throw DataFailure(DataFault::FileTooLarge, {.file = fileName_}); }

void FieldReader::skipPastTerminator() {
    const auto end = bytes_.find_first_of(",\r\n", pos_);
    if (end == std::string_view::npos) {
        pos_ = bytes_.size();
        return;
    }
    pos_ = end + 1;
    // A CR followed by LF counts as one line end, so "a\r\nb" yields a and b with no empty field
    // between them.
    if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

std::optional<std::string> FieldReader::next() {
    auto field = readField();
    // The count rises only after readField returns, so after three fields the fourth call throws
    // with count 3.
    ++fieldsRead_;
    return field;
}

std::optional<std::string> FieldReader::readField() {
    if (pos_ >= bytes_.size()) {
        if (truncated_) failTooLarge();
        throw DataFailure(DataFault::InputPastEnd, {.file = fileName_, .count = fieldsRead_});
    }
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;

    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        const auto close = bytes_.find('"', pos_ + 1);
        if (close == std::string_view::npos) {
            if (truncated_) failTooLarge();
            std::string text(bytes_.substr(pos_ + 1));
            pos_ = bytes_.size();
            return text;
        }
        std::string text(bytes_.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
        skipPastTerminator();
        return text;
    }

    auto end = bytes_.find_first_of(",\r\n", pos_);
    if (end == std::string_view::npos) {
        if (truncated_) failTooLarge();
        end = bytes_.size();
    }
    std::string text = trimBlanks(bytes_.substr(pos_, end - pos_));
    pos_ = end;
    skipPastTerminator();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace tv::data
