/*
 * Trims the text and lets `std::from_chars` read the rest, which must be used up to its last
 * character.
 */
#include "core/decimal.h"

#include <charconv>
#include <cmath>

namespace pavolia {

std::optional<float> ParseDecimal(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == text.npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(kSpaces) + 1;
    float number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // Turns away "1.5px" for its tail, and "inf" because `from_chars` accepts it.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace pavolia
