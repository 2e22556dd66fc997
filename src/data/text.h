#pragma once
// Three text rules the program shares: what "trimmed" means, how a text goes
// into one field of the paging terminal's dialogue, and how a number is joined
// into a text.
#include <string>
#include <string_view>

namespace tv::data {

// Removes leading and trailing space characters only; tabs and line breaks
// are part of the text and stay.
std::string trimBlanks(std::string_view text);

// A text as one field of the paging terminal's dialogue: every line break
// (CR LF, CR or LF) and every tab becomes one blank and every other control
// character is left out, since the terminal takes each CR as the end of a
// field.
std::string oneLineField(std::string_view text);

// A number as it is joined into a status or count text: decimal, with one
// leading blank where a minus sign would stand (5 -> " 5", -3 -> "-3").
std::string vbNumber(long value);

}  // namespace tv::data
