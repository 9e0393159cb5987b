/*
 * Parses YAML into a tree of Data values and gives them out as checked types. DataParser copies
 * the yaml-cpp nodes, noting file and line; scalars stay text until an accessor such as AsInt
 * converts them. The accessors rest on AsString, Items and Entries, which check the kind. Problems
 * end in Fail, which throws with the place in front, so callers use a value straight after its
 * check.
 */
#include "engine/assets/data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

namespace pavolia {

struct DataParser {
    // An alias that contains itself, or aliases of aliases, would otherwise grow without end.
    static constexpr int kDeepest = 100;
    static constexpr int kMostValues = 1'000'000;

    std::shared_ptr<const std::string> file;
    int values = 0;

    Data Convert(const YAML::Node& node, int line, int depth) {
        Data data;
        data.file_ = file;
        data.line_ = line;
        // Counted before descending, so that the limits stop a runaway alias in time. The root has
        // depth 0, so depth 100 still passes and 101 fails.
        if (depth > kDeepest || ++values > kMostValues) data.Fail("this value never ends");
        if (node.IsScalar()) {
            data.kind_ = Data::Kind::Scalar;
            data.text_ = node.Scalar();
        } else if (node.IsSequence()) {
            data.kind_ = Data::Kind::List;
            for (const auto& item : node) data.items_.push_back(Convert(item, item.Mark().line + 1, depth + 1));
        } else if (node.IsMap()) {
            data.kind_ = Data::Kind::Map;
            for (const auto& entry : node) {
                // A value takes the line of its key, even if it begins further down. Marks count
                // from 0, hence the 1.
                Data value = Convert(entry.second, entry.first.Mark().line + 1, depth + 1);
                const std::string& key = entry.first.Scalar();
                // Fails at the second of the two, as `value` already carries that line.
                if (data.Find(key)) value.Fail(fmt::format("'{}' is given twice", key));
                data.entries_.emplace_back(key, std::move(value));
            }
        }
        return data;
    }
};

namespace {

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base) {
    // The whole text must be used up: "12px" stops at the p and fails, as do an empty text, a
    // leading space and a number too big for the type.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

Data Data::Parse(const std::string& text, const std::string& fileName) {
    try {
        return DataParser{std::make_shared<const std::string>(fileName)}.Convert(YAML::Load(text), 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Data Data::New(Kind kind) const {
    Data data;
    data.kind_ = kind;
    data.file_ = file_;
    data.line_ = line_;
    return data;
}

Data Data::NewScalar(std::string text) const {
    Data data = New(Kind::Scalar);
    data.text_ = std::move(text);
    return data;
}

Data Data::NewList(std::vector<Data> items) const {
    Data data = New(Kind::List);
    data.items_ = std::move(items);
    return data;
}

Data Data::NewMap() const {
    return New(Kind::Map);
}

void Data::Expect(Kind kind, const char* what) const {
    // A null passes for any kind, so a key left blank reads as an empty text, list or map. AsInt
    // and AsFloat still fail on it, since empty text holds no number.
    if (kind_ == kind || IsNull()) return;
    Fail(IsScalar() ? fmt::format("expected {}, not '{}'", what, text_) : fmt::format("expected {}", what));
}

const std::string& Data::AsString() const {
    Expect(Kind::Scalar, "a single value");
    return text_;
}

bool Data::AsBool() const {
    if (AsString() != "true" && text_ != "false") Fail(fmt::format("expected true or false, not '{}'", text_));
    return text_ == "true";
}

int Data::AsInt() const {
    int number = 0;
    if (!ParseWhole(AsString(), number)) Fail(fmt::format("expected a whole number, not '{}'", text_));
    return number;
}

float Data::AsFloat() const {
    float number = 0;
    // `from_chars` also takes "inf" and "nan", so these are turned away here.
    if (!ParseWhole(AsString(), number) || !std::isfinite(number)) {
        Fail(fmt::format("expected a number, not '{}'", text_));
    }
    return number;
}

std::vector<float> Data::Numbers(std::size_t least, std::size_t most) const {
    if (Items().size() < least || items_.size() > most) Fail(fmt::format("expected a list of {} numbers", most));
    std::vector<float> numbers;
    for (const Data& item : items_) numbers.push_back(item.AsFloat());
    return numbers;
}

Vec2 Data::AsVec2() const {
    if (IsScalar()) return Vec2(AsFloat());
    const auto n = Numbers(2, 2);
    return {n[0], n[1]};
}

Vec3 Data::AsVec3(float z) const {
    // A single number fills z too; the argument `z` serves only a list of two.
    if (IsScalar()) return Vec3(AsFloat());
    const auto n = Numbers(2, 3);
    return {n[0], n[1], n.size() > 2 ? n[2] : z};
}

Vec4 Data::AsVec4() const {
    const auto n = Numbers(4, 4);
    return {n[0], n[1], n[2], n[3]};
}

Rect Data::AsRect() const {
    const Vec4 n = AsVec4();
    return {n[0], n[1], n[2], n[3]};
}

std::optional<Color> ParseColor(std::string_view text) {
    // Six digits get full alpha: "#ffd45e" is read as "#ffd45eff".
    const std::string digits = std::string(text) + (text.size() == 7 ? "ff" : "");
    unsigned rgba = 0;
    if (digits.size() != 9 || digits[0] != '#' || !ParseWhole(std::string_view(digits).substr(1), rgba, 16)) {
        return std::nullopt;
    }
    // Shifting 0xffd45eff by 16 and masking leaves 0xd4, or 212, which gives about 0.83 for green.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Data::AsColor() const {
    if (IsList()) {
        const auto n = Numbers(3, 4);
        // Listed channels are used as written, not divided by 255; alpha is 1 unless given.
        return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
    }
    const auto color = ParseColor(AsString());
    if (!color) Fail(fmt::format("expected a colour such as \"#ffd45e\", not '{}'", text_));
    return *color;
}

const std::vector<Data>& Data::Items() const {
    Expect(Kind::List, "a list");
    return items_;
}

std::vector<Data>& Data::Items() {
    Expect(Kind::List, "a list");
    // Turns a null into a list, so that it can be filled; the const form leaves the kind alone.
    kind_ = Kind::List;
    return items_;
}

const std::vector<Data::Entry>& Data::Entries() const {
    Expect(Kind::Map, "a map");
    return entries_;
}

std::vector<Data::Entry>& Data::Entries() {
    Expect(Kind::Map, "a map");
    kind_ = Kind::Map;
    return entries_;
}

// Gives nullptr for an absent key, also when this value is null; on a scalar or a list it throws.
const Data* Data::Find(std::string_view key) const {
    const auto entry = std::ranges::find(Entries(), key, &Entry::first);
    return entry == entries_.end() ? nullptr : &entry->second;
}

Data* Data::Find(std::string_view key) {
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::operator[](std::string_view key) const {
    const Data* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

Data& Data::Set(const std::string& key, Data value) {
    // An old key keeps its place and a new one goes to the end. The returned reference holds only
    // until another entry is added.
    if (Data* old = Find(key)) return *old = std::move(value);
    return Entries().emplace_back(key, std::move(value)).second;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        // The value is blamed, because it carries the line of the unknown key.
        if (std::ranges::find(keys, key) == keys.end()) value.Fail(fmt::format("unknown key '{}'", key));
    }
}

std::string Data::Place() const {
    return fmt::format("{}:{}", file_ ? *file_ : "?", line_);
}

void Data::Fail(const std::string& message) const {
    throw ContentError(fmt::format("{}: {}", Place(), message));
}

}  // namespace pavolia
