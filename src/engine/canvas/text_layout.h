// Turns marked-up UTF-8 into letters placed in a box. It works in canvas units and knows nothing of the screen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace pavolia {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
EnumNames<Alignment> NamesOf(Alignment);

/// The point of a box that an alignment names, from (0, 0) at the bottom left to (1, 1).
Vec2 AlignmentPoint(Alignment alignment);

struct TextStyle {
    Rect box;
    float fontSize = 0;
    float minFontSize = 0;  ///< a text too big for its box shrinks as far as this
    float lineSpacing = 1;
    Alignment alignment = Alignment::Center;
    bool bold = false;
    bool wrap = true;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct Letter {
    char32_t character = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;  ///< set by markup
    float advance = 0;
    Vec2 pen{0};  ///< its left end on the baseline
};

struct TextLayout {
    std::vector<Letter> letters;
    Vec2 size{0};
    int lineCount = 0;
};

/// Understands `<b>`, `<color=#rrggbb>` and `<size=40>` with their closing tags; any other `<` is a letter.
TextLayout LayOutText(std::string_view text, const TextStyle& style);

}  // namespace pavolia
