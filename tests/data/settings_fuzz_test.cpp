// Seeded random inputs for the modem.cfg and lang.dat readers: whatever the
// bytes, a reader either yields items or raises a tv::Failure of a known
// kind, and whatever texts are written (bar the unescapable double quote)
// read back unchanged. Fixed seeds keep every run the same.
#include <gtest/gtest.h>

#include <random>

#include "data/file_io.h"
#include "data/language_file.h"
#include "data/modem_config.h"
#include "platform/failure.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

class Bytes {
public:
    explicit Bytes(std::uint32_t seed) : rng_(seed) {}

    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    // Mostly short inputs, some long lines; rich in the characters that
    // steer the reader.
    std::string input() {
        const std::size_t roll = below(100);
        const std::size_t length = roll < 70 ? below(64) : roll < 97 ? below(2048) : below(200000);
        std::string s;
        s.reserve(length);
        for (std::size_t i = 0; i < length; ++i) s += character(true);
        return s;
    }

    // A text that can be stored: anything but a double quote.
    std::string text() {
        std::string s;
        const std::size_t length = below(4) == 0 ? below(300) : below(12);
        for (std::size_t i = 0; i < length; ++i) s += character(false);
        return s;
    }

    char character(bool quotesAllowed) {
        static constexpr char kSteering[] = {'"', ',', '\r', '\n', '\0', ' ', ' ', '\t'};
        for (;;) {
            char c;
            const std::size_t roll = below(10);
            if (roll < 4) c = kSteering[below(sizeof kSteering)];
            else if (roll < 8) c = static_cast<char>('0' + below(43));  // digits, some letters
            else c = static_cast<char>(below(256));
            if (quotesAllowed || c != '"') return c;
        }
    }

private:
    std::mt19937 rng_;
};

void expectKnownFailure(const Failure& f, bool truncated) {
    if (truncated) {
        EXPECT_TRUE(f.number() == kFailureInputPastEnd || f.number() == kFailureFileTooLarge) << f.number();
    } else {
        EXPECT_EQ(f.number(), kFailureInputPastEnd);
    }
}

TEST(SettingsFuzz, ArbitraryBytesReadOrFailCleanly) {
    Bytes gen(20240611);
    int read = 0, failed = 0;
    for (int i = 0; i < 6000; ++i) {
        const std::string bytes = gen.input();
        const bool truncated = gen.below(8) == 0;
        ModemConfig config;
        try {
            parseModemConfig(bytes, config, truncated);
            ++read;
        } catch (const Failure& f) {
            expectKnownFailure(f, truncated);
            ++failed;
        }
        try {
            const auto word = parseLanguageWord(bytes, truncated);
            if (word.source == LanguageWord::Source::NoWord) {
                EXPECT_TRUE(word.word.empty());
            }
        } catch (const Failure& f) {
            expectKnownFailure(f, truncated);
        }
    }
    // The generator must reach both outcomes, or the test proves little.
    EXPECT_GT(read, 100);
    EXPECT_GT(failed, 100);
}

TEST(SettingsFuzz, WrittenItemsReadBackUnchangedWhateverFollows) {
    Bytes gen(19970419);
    for (int i = 0; i < 3000; ++i) {
        ModemConfig config;
        for (auto* item : {&config.CommPort, &config.BaudRate, &config.InitString, &config.DialMode,
                           &config.Handshaking, &config.SendCR, &config.TimeOut}) {
            if (gen.below(5) != 0) *item = gen.text();
        }
        config.DialPrefix = gen.text();

        // Anything after the line is ignored.
        const std::string line = modemConfigLine(config);
        const std::string bytes = gen.below(2) == 0 ? line : line + gen.input();
        ModemConfig back;
        ASSERT_NO_THROW(parseModemConfig(bytes, back)) << "case " << i;
        ASSERT_EQ(back, config) << "case " << i;

        const std::string word = gen.text();
        const auto language = parseLanguageWord("\"" + word + "\"\r\n" + gen.input());
        ASSERT_EQ(language.source, LanguageWord::Source::File);
        ASSERT_EQ(language.word, word);
    }
}

TEST(SettingsFuzz, FilesOnDiskReadOrFailCleanly) {
    Bytes gen(4191997);
    test::TempDir dir;
    for (int i = 0; i < 300; ++i) {
        const std::string bytes = gen.input();
        dir.write("modem.cfg", bytes);
        dir.write("LANG.DAT", bytes);
        ModemConfig config;
        try {
            EXPECT_TRUE(readModemConfig(config, dir.path()));
        } catch (const Failure& f) {
            expectKnownFailure(f, false);
        }
        try {
            EXPECT_NE(readLanguageWord(dir.path()).source, LanguageWord::Source::Missing);
        } catch (const Failure& f) {
            expectKnownFailure(f, false);
        }
    }
}

}  // namespace
}  // namespace tv::data
