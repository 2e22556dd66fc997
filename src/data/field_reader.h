#pragma once
// Reads the comma-separated fields of modem.cfg and lang.dat, one after the
// other, by the same rules for both files:
//  - blanks before a field are skipped;
//  - a field that begins with a double quote is the text up to the next
//    double quote: commas, blanks and line breaks inside belong to it; what
//    stands between the closing quote and the next comma or line end is
//    dropped; a quote that is never closed takes the rest of the file;
//  - any other field is the text up to the next comma or line end, without
//    surrounding blanks; an empty one is unset (std::nullopt);
//  - a comma or a line end (CR LF, CR or LF) ends a field;
//  - asking for a field when nothing is left fails with "Input past end of
//    file" (number 62), a DataFailure that counts the fields read;
//  - a UTF-8 byte-order mark before the first field counts as nothing.
// The work is linear in the bytes read, whatever they hold (NUL included).
#include <optional>
#include <string>
#include <string_view>

namespace tv::data {

class FieldReader {
public:
    // `truncated` tells that the file went on beyond `bytes` (it was cut at
    // the read limit): a field that would need the rest fails as too large
    // instead of yielding a cut text.
    FieldReader(std::string_view bytes, bool truncated, std::string fileName);

    // The next field; throws a DataFailure at the end of the input.
    std::optional<std::string> next();

private:
    std::optional<std::string> readField();
    [[noreturn]] void failTooLarge() const;
    void skipPastTerminator();

    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::size_t fieldsRead_ = 0;
    bool truncated_;
    std::string fileName_;
};

}  // namespace tv::data
