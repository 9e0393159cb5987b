// Reads the numbers of content texts.
#pragma once

#include <optional>
#include <string_view>

namespace pavolia {

/// A finite number with a point, whatever the locale. None unless that is all the text holds, spaces apart.
std::optional<float> ParseDecimal(std::string_view text);

}  // namespace pavolia
