#pragma once
// The interface language word and lang.dat, which keeps it between runs.
#include <filesystem>
#include <string>
#include <string_view>

#include "data/program_folder.h"

namespace tv::data {

inline constexpr std::string_view kLanguageFileName = "lang.dat";
inline constexpr std::string_view kEnglish = "ENGLISH";
inline constexpr std::string_view kSpanish = "SPANISH";

struct LanguageWord {
    enum class Source {
        Missing,  // no lang.dat: `word` is "ENGLISH"
        File,     // `word` is the file's first field, exactly as read
        NoWord,   // lang.dat is there but holds no word (empty, or an empty
                  // unquoted first field): `word` is empty; the caller decides
    };
    Source source;
    std::string word;
};

// lang.dat counts as present under any letter case of its name.
bool languageFilePresent(const std::filesystem::path& folder = programFolder());

// Reads the word; only the first field counts. The reader judges nothing:
// "english" comes back as "english". An unreadable file raises tv::Failure.
LanguageWord readLanguageWord(const std::filesystem::path& folder = programFolder());

// The interface language lang.dat chooses, as start-up takes it: "ENGLISH"
// when the file is missing, holds no word, cannot be read or holds exactly
// ENGLISH; "SPANISH" for any other word. Nothing is written.
std::string interfaceLanguage(const std::filesystem::path& folder = programFolder());

// The word from bytes already in memory (`truncated`: the file went on).
LanguageWord parseLanguageWord(std::string_view bytes, bool truncated = false);

// Replaces lang.dat by one line, the word in double quotes and CR LF. A file
// present under another letter case is the one replaced, and any further
// case variants are removed, so one lang.dat remains. On failure the old
// file stays whole.
void writeLanguageWord(std::string_view word, const std::filesystem::path& folder = programFolder());

}  // namespace tv::data
