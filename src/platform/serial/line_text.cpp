// What the serial line carries of a text: the 7-bit mapping of output.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/serial/serial_port.h"

namespace tv::serial {

// The outgoing 7-bit mapping.
//
//   7-bit bytes (0x00-0x7F)            unchanged, control characters included
//   À Á Â Ã Ä Å / à á â ã ä å          A / a
//   Ç / ç                              C / c
//   È É Ê Ë / è é ê ë                  E / e
//   Ì Í Î Ï / ì í î ï                  I / i
//   Ñ / ñ                              N / n
//   Ò Ó Ô Õ Ö Ø / ò ó ô õ ö ø          O / o
//   Ù Ú Û Ü / ù ú û ü                  U / u
//   Ý / ý ÿ                            Y / y
//   ¿  ¡                               ?  !
//   combining accent (U+0300-U+036F)   dropped after a letter (é written as e
//                                      plus accent), else ?
//   any other character                ?  (one per character)
//   a byte that is not valid UTF-8     ?  (one per byte)

namespace {

// U+00C0 to U+00FF in order; '?' for the ones that are not accented letters
// (Æ Ð × Þ ß æ ð ÷ þ).
constexpr char kLatin1Letters[] =
    "AAAAAA?CEEEEIIII?NOOOOO?OUUUUY??"
    "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";
static_assert(sizeof kLatin1Letters == 65);

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string toLineText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        size_t len = 0;
        std::uint32_t cp = 0;
        std::uint32_t least = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1Fu, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0Fu, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07u, least = 0x10000;
        }
        bool valid = len > 0 && i + len <= utf8.size();
        for (size_t k = 1; valid && k < len; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (c & 0x3Fu);
        }
        if (valid && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        i += len;
        if (cp == 0xA1)
            out += '!';
        else if (cp == 0xBF)
            out += '?';
        else if (cp >= 0xC0 && cp <= 0xFF)
            out += kLatin1Letters[cp - 0xC0];
        else if (cp >= 0x300 && cp <= 0x36F) {
            if (out.empty() || !isAsciiLetter(out.back())) out += '?';
        } else
            out += '?';
    }
    return out;
}

}  // namespace tv::serial
