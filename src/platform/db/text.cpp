#include "platform/db/text.h"

namespace tv::db {
namespace {

// A byte that does not start a well-formed sequence stands for itself above
// the last code point, so it never equals a real character.
constexpr char32_t kStrayByte = 0x110000;

char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end) noexcept {
    const unsigned lead = *p++;
    if (lead < 0x80) return lead;
    int tail = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        tail = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        tail = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        tail = 3;
        cp = lead & 0x07;
    } else {
        return kStrayByte + lead;
    }
    if (end - p < tail) return kStrayByte + lead;
    for (int i = 0; i < tail; ++i)
        if ((p[i] & 0xC0) != 0x80) return kStrayByte + lead;
    for (int i = 0; i < tail; ++i) cp = (cp << 6) | (p[i] & 0x3F);
    p += tail;
    return cp;
}

// Upper case to lower case for Latin (ASCII, Latin-1, Latin Extended-A),
// Greek and Cyrillic capitals; one code point always gives one code point.
char32_t foldCase(char32_t c) noexcept {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32;  // 0xD7 is the multiplication sign
    if (c < 0x100) return c;
    if (c <= 0x17F) {
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        if (c == 0x178) return 0xFF;  // Y with diaeresis: its small letter is in Latin-1
        if ((c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;          // even capital, odd small
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179)) return (c & 1) ? c + 1 : c;  // odd capital
        return c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

}  // namespace

int compareText(std::string_view a, std::string_view b) noexcept {
    auto pa = reinterpret_cast<const unsigned char*>(a.data());
    auto pb = reinterpret_cast<const unsigned char*>(b.data());
    const auto ea = pa + a.size();
    const auto eb = pb + b.size();
    while (pa < ea && pb < eb) {
        const char32_t ca = foldCase(nextCodePoint(pa, ea));
        const char32_t cb = foldCase(nextCodePoint(pb, eb));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (pa < ea) return 1;
    if (pb < eb) return -1;
    return 0;
}

std::size_t characterCount(std::string_view text) noexcept {
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    const auto end = p + text.size();
    std::size_t n = 0;
    while (p < end) {
        nextCodePoint(p, end);
        ++n;
    }
    return n;
}

}  // namespace tv::db
