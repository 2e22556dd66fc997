#include "data/text.h"

namespace tv::data {

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string vbNumber(long value) {
    if (value < 0) return std::to_string(value);
    return " " + std::to_string(value);
}

}  // namespace tv::data
