/*
 * Reads and writes the interface language word kept in lang.dat, which is found under any letter
 * case of its name. readLanguageWord reads at most kSettingsReadLimit bytes and hands them to
 * parseLanguageWord. interfaceLanguage maps that result to ENGLISH or SPANISH and turns any
 * exception into ENGLISH.
 */
#include "data/language_file.h"

#include <exception>
#include <system_error>

#include "data/field_reader.h"
#include "data/file_io.h"
#include "data/modem_config.h"

namespace tv::data {

bool languageFilePresent(const std::filesystem::path& folder) {
    return findAnyCase(folder, kLanguageFileName).has_value();
}

LanguageWord parseLanguageWord(std::string_view bytes, bool truncated) {
    // Only a file that is empty and was read whole holds no word; a truncated one still goes to
    // the field reader.
    if (bytes.empty() && !truncated) return {LanguageWord::Source::NoWord, {}};
    FieldReader fields(bytes, truncated, std::string(kLanguageFileName));
    auto first = fields.next();
    if (!first) return {LanguageWord::Source::NoWord, {}};
    return {LanguageWord::Source::File, std::move(*first)};
}

LanguageWord readLanguageWord(const std::filesystem::path& folder) {
    const auto file = findAnyCase(folder, kLanguageFileName);
    if (!file) return {LanguageWord::Source::Missing, std::string(kEnglish)};
    const auto prefix = readFilePrefix(*file, kSettingsReadLimit);
    return parseLanguageWord(prefix.bytes, prefix.truncated);
}

std::string interfaceLanguage(const std::filesystem::path& folder) {
    try {
        const LanguageWord read = readLanguageWord(folder);
        // The comparison is exact: a word "english" gives SPANISH, while NoWord gives ENGLISH.
        if (read.source == LanguageWord::Source::File && read.word != kEnglish) return std::string(kSpanish);
    } catch (const std::exception&) {
    }
    return std::string(kEnglish);
}

void writeLanguageWord(std::string_view word, const std::filesystem::path& folder) {
    const auto variants = caseVariants(folder, kLanguageFileName);
    // caseVariants lists the exact spelling first, so that file is replaced when present; with no
    // variant at all, the exact name is created.
    const auto target = variants.empty() ? folder / kLanguageFileName : variants.front();
    replaceFileAtomically(target, "\"" + std::string(word) + "\"\r\n");
    // Readers pick the same variant as the target above, so a leftover that
    // cannot be removed changes nothing they see; the word is written.
    for (std::size_t i = 1; i < variants.size(); ++i) {
        std::error_code ec;
        std::filesystem::remove(variants[i], ec);
    }
}

}  // namespace tv::data
