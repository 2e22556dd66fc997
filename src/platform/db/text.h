#pragma once
// How the database compares text: letter case does not count, for the
// accented Latin letters (Á/á, Ñ/ñ, Ü/ü ...) as much as for A to Z. The
// columns, finds and conditions all use this one comparison, so that a
// lookup, a find and the unique group index agree on what "the same" is.
#include <cstddef>
#include <string_view>

namespace tv::db {

// Name of the collation registered on every connection.
inline constexpr const char* kTextCollation = "tv_nocase";

// <0, 0 or >0 as `a` sorts before, equal to or after `b`, letter case aside.
// Total and transitive for any bytes: malformed UTF-8 sorts after every
// character, byte by byte.
int compareText(std::string_view a, std::string_view b) noexcept;
inline bool equalText(std::string_view a, std::string_view b) noexcept { return compareText(a, b) == 0; }

// Characters (not bytes) of UTF-8 text: what a declared text size counts.
std::size_t characterCount(std::string_view text) noexcept;

}  // namespace tv::db
