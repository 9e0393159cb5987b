// Decodes comma-separated text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pavolia {

class CSV {
public:
    using Row = std::vector<std::string>;

    /// Rows end at a line feed, or at two in a row; a carriage return is an ordinary character. A field that starts
    /// with a double quote may hold commas, line feeds and doubled quotes. No text gives no result.
    static std::optional<std::vector<Row>> Decode(std::optional<std::string_view> text);
};

}  // namespace pavolia
