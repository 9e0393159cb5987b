/*
 * Turns marked-up UTF-8 into placed letters. `ReadLetters` decodes the text and measures each
 * letter once at full size, `BreakLines` cuts the letters into lines, and `LayOutText` repeats the
 * cutting for smaller fonts until the block fits, then scales and places the letters. The lines
 * are spans into `layout.letters`, so that vector must not grow or lose letters until the last
 * line is placed.
 */
#include "engine/canvas/text_layout.h"

#include <bit>
#include <charconv>
#include <span>

#include "engine/assets/data.h"
#include "engine/canvas/font.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

// In multiples of the font size. The font's own line is far taller, to leave room for stacked accents.
constexpr float kAscent = 0.95f;
constexpr float kDescent = 0.3f;

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes one character off the front of `text`, which must not be empty. The count of leading one
// bits in the first byte is the length of the sequence; a single one marks a continuation byte,
// which can't start a character.
char32_t TakeCharacter(std::string_view& text) {
    const auto takeByte = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = takeByte();
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // The bytes E2 82 AC have length 3: the lead keeps 2, and six bits from each of the others
    // make 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, to be read as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (takeByte() & 0x3F);
    }
    return character;
}

std::optional<float> ParseSize(std::string_view digits) {
    int size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // The whole value must be a positive number, so "40px" is refused.
    if (error != std::errc{} || end != digits.data() + digits.size() || size <= 0) return std::nullopt;
    return static_cast<float>(size);
}

/// The tags that are open at some point of a text.
struct Markup {
    int boldDepth = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;

    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.find('>');
        // A tag that is unknown, malformed or closes nothing leaves the text untouched, and its
        // "<" is then read as an ordinary letter.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        // Without a "=", `find` gives `npos`, and adding 1 wraps to 0. The value is then the whole
        // tag, which no branch uses.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b" && boldDepth > 0) {
            --boldDepth;
        } else if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt) {
            colors.push_back(*color);
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (const auto size = tag.starts_with("size=") ? ParseSize(value) : std::nullopt) {
            sizes.push_back(*size);
        } else if (tag == "/size" && !sizes.empty()) {
            sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }
};

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
    Font& font = Global<Font>();
    std::vector<Letter> letters;
    // Enough for any text, as each letter takes at least one byte.
    letters.reserve(text.size());
    Markup markup;
    while (!text.empty()) {
        if (markup.TakeTag(text)) continue;
        Letter letter;
        letter.character = TakeCharacter(text);
        // Dropped so that a Windows line end counts as one break.
        if (letter.character == '\r') continue;
        if (letter.character == '\t') letter.character = ' ';
        letter.size = markup.sizes.empty() ? style.fontSize : markup.sizes.back();
        letter.bold = style.bold || markup.boldDepth > 0;
        if (!markup.colors.empty()) letter.color = markup.colors.back();
        letter.advance = font.Advance(letter.character, letter.bold) * letter.size;
        letters.push_back(letter);
    }
    return letters;
}

struct Line {
    std::span<Letter> letters;
    float width = 0;     ///< without the blanks at its end
    float baseline = 0;  ///< below the top of the text
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

bool IsBlank(const Letter& letter) {
    return letter.character == ' ' || letter.character == '\n';
}

/// How many letters go on the next line. Blanks may hang over its end.
size_t FitLine(std::span<const Letter> letters, float width) {
    size_t afterBlank = 0;
    float pen = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == '\n') return i + 1;
        pen += letters[i].advance;
        if (IsBlank(letters[i])) {
            afterBlank = i + 1;
        } else if (pen > width && i > 0) {
            return afterBlank > 0 ? afterBlank : i;
        }
    }
    return letters.size();
}

Block BreakLines(std::span<Letter> letters, float width, float lineSpacing) {
    Block block;
    float top = 0;
    while (!letters.empty()) {
        Line line{letters.first(FitLine(letters, width))};
        letters = letters.subspan(line.letters.size());
        // A line that ends without a blank while letters remain was cut inside a word.
        block.splitsWord |= !letters.empty() && !IsBlank(line.letters.back());

        float pen = 0, tallest = 0;
        for (const Letter& letter : line.letters) {
            pen += letter.advance;
            if (!IsBlank(letter)) line.width = pen;
            // Blanks count here, so an empty line gets its height from its own line break.
            tallest = std::max(tallest, letter.size);
        }
        line.baseline = top + kAscent * tallest;
        top += (kAscent + kDescent) * tallest * lineSpacing;
        // The height ends at the last line's descent, without line spacing after it. Two lines of
        // size 40 at spacing 2 have baselines at 38 and 138 and a height of 150.
        block.size = {std::max(block.size.x, line.width), line.baseline + kDescent * tallest};
        block.lines.push_back(line);
    }
    return block;
}

}  // namespace

EnumNames<Alignment> NamesOf(Alignment) {
    using enum Alignment;
    return {{"TopLeft", TopLeft},        {"Top", Top},     {"TopRight", TopRight},     {"Left", Left},
            {"Center", Center},          {"Right", Right}, {"BottomLeft", BottomLeft}, {"Bottom", Bottom},
            {"BottomRight", BottomRight}};
}

Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Counts on the values running row by row from the top left, with y pointing up: 0 gives (0,
    // 1), and 5 gives (1, 0.5).
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    if (style.fontSize <= 0) return layout;
    layout.letters = ReadLetters(text, style);

    // Trying a smaller font is the same as trying a bigger box, which needs no new measuring.
    Block block;
    float scale = 1;
    for (float size = style.fontSize;; --size) {
        scale = size / style.fontSize;
        // At size 16 out of 32 the scale is 0.5, so a box 100 wide is treated as 200 wide. Sizes
        // set by tags shrink in the same proportion.
        const Vec2 room = style.box.Size() / scale;
        block = BreakLines(layout.letters, style.wrap ? room.x : INFINITY, style.lineSpacing);
        const bool fits = !block.splitsWord && block.size.x <= room.x && block.size.y <= room.y;
        // With a minimum of 16 the last size tried is 16. If that doesn't fit either, its lines
        // are used and run over the box. The floor of 1 keeps the scale above 0.
        if (fits || size - 1 < std::max(style.minFontSize, 1.0f)) break;
    }
    layout.size = block.size * scale;
    layout.lineCount = static_cast<int>(block.lines.size());

    const Vec2 align = AlignmentPoint(style.alignment);
    // In a box 100 high from 0, a centred text 40 high has its top at 60 * 0.5 + 40 = 70.
    const float top = style.box.y + (style.box.height - layout.size.y) * align.y + layout.size.y;
    for (const Line& line : block.lines) {
        Vec2 pen{style.box.x + (style.box.width - line.width * scale) * align.x, top - line.baseline * scale};
        for (Letter& letter : line.letters) {
            letter.size *= scale;
            letter.advance *= scale;
            letter.pen = pen;
            pen.x += letter.advance;
        }
    }
    // Blanks were needed for breaking lines and moving the pen, but there is nothing of them to
    // draw. This has to wait until here because it shifts the letters under the spans.
    std::erase_if(layout.letters, IsBlank);
    return layout;
}

}  // namespace pavolia
