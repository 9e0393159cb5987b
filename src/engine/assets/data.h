// A piece of a YAML content file that remembers where it stands, so that every complaint names file and line.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/math.h"

namespace pavolia {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// `said`: the fault is said already, as the lack of a thread is, once in all; whoever catches it says no more.
    ContentError(const std::string& what, bool said) : std::runtime_error(what), said_(said) {}
    bool Said() const { return said_; }

private:
    bool said_ = false;
};

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// Reading a value as what it is not throws a `ContentError`. Null reads as an empty list or map.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, Data>;

    static Data Parse(const std::string& text, const std::string& fileName);

    /// New values that blame this one's place.
    Data NewScalar(std::string text) const;
    Data NewList(std::vector<Data> items = {}) const;
    Data NewMap() const;

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// One number stands for both.
    Vec2 AsVec2() const;
    /// Two numbers leave z at `z`.
    Vec3 AsVec3(float z = 0) const;
    Vec4 AsVec4() const;
    Rect AsRect() const;
    Color AsColor() const;

    const std::vector<Data>& Items() const;
    std::vector<Data>& Items();
    /// In the file's order.
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();

    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// The key must be there.
    const Data& operator[](std::string_view key) const;
    Data& Set(const std::string& key, Data value);
    /// Fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    friend struct DataParser;
    Data New(Kind kind) const;
    void Expect(Kind kind, const char* what) const;
    std::vector<float> Numbers(std::size_t least, std::size_t most) const;

    Kind kind_ = Kind::Null;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string text_;
    std::vector<Data> items_;
    std::vector<Entry> entries_;
};

}  // namespace pavolia
