/*
 * Keeps sent marks as tab-separated lines in queuesent.dat. writeSentMarks escapes each field and
 * replaces the file in one step, or removes it when there are no marks. readSentMarks reads at
 * most kReadLimit bytes and keeps only complete lines that parse, so a damaged or cut-off file
 * loses lines rather than failing.
 */
#include "data/sent_marks.h"

#include <charconv>
#include <system_error>

#include "data/file_io.h"

namespace tv::data {

namespace {

// Far more than any number of pages a queue holds: a runaway file is not
// pulled into memory whole.
constexpr std::size_t kReadLimit = 4 << 20;

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            // Tab and the line breaks separate fields and lines, so neither they nor the backslash
            // itself are ever written raw inside a field.
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out;
}

// False for a field with an escape this file never writes.
bool unescape(std::string_view field, std::string& out) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // A lone backslash at the end of a field has nothing to escape, so the line is rejected.
        if (++i == field.size()) return false;
        switch (field[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            default: return false;
        }
    }
    return true;
}

bool parse(std::string_view line, SentMark& mark) {
    const auto tab1 = line.find('\t');
    if (tab1 == std::string_view::npos) return false;
    const auto tab2 = line.find('\t', tab1 + 1);
    // Exactly two tabs: escaped fields hold none, so a third tab means this file did not write the
    // line.
    if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) return false;
    const std::string_view key = line.substr(0, tab1);
    // The whole key must be a number; "12" gives row 12, while "12x", " 12" or an empty key reject
    // the line.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), mark.row);
    if (error != std::errc() || end != key.data() + key.size()) return false;
    return unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), mark.unit) &&
           unescape(line.substr(tab2 + 1), mark.message);
}

}  // namespace

std::vector<SentMark> readSentMarks(const std::filesystem::path& folder) {
    const auto file = folder / kSentMarksFile;
    std::error_code ec;
    // symlink_status tests the entry itself, so a link whose target is gone still counts as
    // present, and its read reports the reason.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
    const FilePrefix text = readFilePrefix(file, kReadLimit);
    std::vector<SentMark> marks;
    std::string_view rest = text.bytes;
    while (!rest.empty()) {
        const auto lf = rest.find('\n');
        // A last line without its end was cut short: not a mark.
        if (lf == std::string_view::npos) break;
        std::string_view line = rest.substr(0, lf);
        rest.remove_prefix(lf + 1);
        // A CR before the LF is dropped, so lines ending in LF alone read the same.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Each line gets a fresh mark, because unescape appends to the texts it fills.
        SentMark mark;
        if (parse(line, mark)) marks.push_back(std::move(mark));
    }
    return marks;
}

void writeSentMarks(const std::filesystem::path& folder, const std::vector<SentMark>& marks) {
    const auto file = folder / kSentMarksFile;
    if (marks.empty()) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (ec) throwFileFailure(FileAction::Delete, file, ec.value());
        return;
    }
    std::string text;
    for (const SentMark& m : marks)
        text += std::to_string(m.row) + "\t" + escaped(m.unit) + "\t" + escaped(m.message) + "\r\n";
    replaceFileAtomically(file, text, ReplacedMode::WritableByOwner);
}

}  // namespace tv::data
