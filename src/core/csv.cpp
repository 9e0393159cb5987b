/*
 * Walks the text once, collecting letters into a field, fields into a row and rows into the
 * result.
 */
#include "core/csv.h"

#include <utility>

namespace pavolia {

std::optional<std::vector<CSV::Row>> CSV::Decode(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool atFieldStart = true;
    bool quoted = false;
    const auto endField = [&] {
        row.push_back(std::exchange(field, {}));
        atFieldStart = true;
    };

    for (std::size_t i = 0; i < text->size(); ++i) {
        const char letter = (*text)[i];
        // Serves two cases: a doubled quote inside a quoted field adds one quote, and a doubled
        // line feed ends a single row, so "a\n\nb" gives two rows, not three.
        const bool doubled = i + 1 < text->size() && (*text)[i + 1] == letter;
        if (quoted) {
            if (letter == '"' && !doubled) {
                quoted = false;
            } else {
                field += letter;
                if (letter == '"') ++i;
            }
        } else if (letter == '\n') {
            endField();
            rows.push_back(std::exchange(row, {}));
            if (doubled) ++i;
        } else if (letter == '"' && atFieldStart) {
            quoted = true;
        } else if (letter == ',') {
            endField();
        } else {
            field += letter;
            atFieldStart = false;
        }
    }
    // Text that ends in a line feed has nothing left over here, so it gets no extra empty row.
    if (!field.empty() || !row.empty()) {
        endField();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace pavolia
