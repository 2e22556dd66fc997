// The outgoing 7-bit mapping: what each kind of character becomes on the line.
#include <gtest/gtest.h>

#include <string>

#include "platform/serial/serial_port.h"

namespace {

using tv::serial::toLineText;

// One row of the table: `what` names the row in a failure message, `in` is the text handed to
// toLineText and `out` is what must come back.
struct Case {
    const char* what;
    std::string in;
    std::string out;
};

TEST(LineText, MapsTextToSevenBits) {
    // The control-character row builds both strings with an explicit length of 6 so the embedded
    // null byte is kept rather than ending the string early.
    const Case cases[] = {
        {"plain ASCII unchanged", "ATDT 555-1234, ok!", "ATDT 555-1234, ok!"},
        {"control characters unchanged", std::string("a\r\n\0\x1b\x7f", 6), std::string("a\r\n\0\x1b\x7f", 6)},
        {"Spanish lower case", "á é í ó ú ñ ü", "a e i o u n u"},
        {"Spanish upper case", "Á É Í Ó Ú Ñ Ü", "A E I O U N U"},
        {"Spanish punctuation", "¿Dónde? ¡Ya!", "?Donde? !Ya!"},
        {"other Latin-1 accented letters", "àâãäåçèêëìîïòôõöøùûýÿ", "aaaaaceeeiiiooooouuyy"},
        {"upper Latin-1 accented letters", "ÀÂÃÄÅÇÈÊËÌÎÏÒÔÕÖØÙÛÝ", "AAAAACEEEIIIOOOOOUUY"},
        {"Latin-1 non-letters", "Æß×÷ÐþºªÇ°£©«»", "????????C?????"},
        {"decomposed accent after a letter is dropped", "Jose\xCC\x81 n\xCC\x83", "Jose n"},
        {"lone combining accent", "\xCC\x81x", "?x"},
        {"other scripts, one ? per character", "€ 日本 😀", "? ?? ?"},
        {"invalid bytes, one ? each", "a\xFF\xC3z\x80", "a??z?"},
        {"truncated sequence at the end", "ab\xE2\x82", "ab??"},
        {"overlong encoding", "\xC0\xAF\xE0\x80\xAF", "?????"},
        {"surrogate half", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(toLineText(c.in), c.out) << c.what;
}

TEST(LineText, EveryOutputByteIsSevenBit) {
    std::string all;
    // Every byte value from 0 to 255 on its own, followed by well-formed multi-byte characters, so
    // that both lone bytes and valid sequences pass through the mapping.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    all += "ñÑ¿¡€😀";
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise compare as
    // negative and pass the check.
    for (char c : toLineText(all)) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

}  // namespace
