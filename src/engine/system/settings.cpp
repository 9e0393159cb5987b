/*
 * Keeps the values in one map in memory, filled from the file the first time a setting is read,
 * set or saved. Reads and changes touch the map alone; `Save` writes the whole of it out. A file
 * that fails its check is renamed, and the run starts from an empty map, so callers get their
 * fallbacks.
 */
#include "engine/system/settings.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/assets/content.h"
#include "engine/system/application.h"
#include "engine/system/global.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;

std::string FilePath() {
    return Application::DataDir() + "/settings.txt";
}

/// 32-bit FNV-1a.
std::uint32_t Checksum(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return hash;
}

/// One "key=value" a line, and a checksum that gives away a file that was cut short or changed.
std::string Format(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) text += fmt::format("{}={}\n", key, value);
    return fmt::format("{}checksum {:08x}\n", text, Checksum(text));
}

std::optional<Values> Parse(const std::string& text) {
    Values values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The last sign divides the line, so a key may hold one itself: "a=b=5" is the key "a=b"
        // with the value 5. The checksum line has none and is skipped.
        const std::size_t sign = line.rfind('=');
        if (sign == std::string::npos) continue;
        // A value that is no number stays 0, which the comparison below then catches.
        std::from_chars(line.data() + sign + 1, line.data() + line.size(), values[line.substr(0, sign)]);
    }
    // Writing the values out again must give the same text byte for byte. That checks the
    // checksum, and also turns down repeated keys, keys out of order and "x=05", which would come
    // back as "x=5".
    return Format(values) == text ? std::optional(values) : std::nullopt;
}

void SetAside(const std::string& path, const std::string& fault) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Earlier damaged files are kept: the names tried are ".damaged", ".damaged2", ".damaged3" and
    // so on.
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", path, number);
    fs::rename(path, aside, error);
    LogError("{}; the default settings apply, and the file {}", fault,
             error ? "could not be set aside: " + error.message() : "is kept as " + aside);
}

struct Store {
    Values values;
    /// Set when the file is there but could not be read: it is left as it is, and nothing is saved over it.
    bool unread = false;
};

Store Load() {
    const std::string path = FilePath();
    if (std::error_code unreachable; !fs::exists(path, unreachable)) return {};
    const FileRead file = ReadWithinPatience(path);
    if (!file.error.empty()) {
        if (!file.said) LogError("{}; the default settings apply, and nothing is saved over the file", file.error);
        return {.unread = true};
    }
    if (auto values = Parse(file.bytes)) return {.values = *values};
    SetAside(path, path + " is damaged");
    return {};
}

Store& Stored() {
    // A type of its own, whose member initializer runs `Load` when `Global` makes the object.
    struct Loaded {
        Store store = Load();
    };
    return Global<Loaded>().store;
}

}  // namespace

int Settings::GetInt(const std::string& key, int fallback) {
    const Values& values = Stored().values;
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void Settings::SetInt(const std::string& key, int value) {
    Stored().values[key] = value;
}

bool Settings::Save() {
    const Store& store = Stored();
    if (store.unread) return false;  // as said when it was read
    const std::string error = WriteFile(FilePath(), Format(store.values));
    if (!error.empty()) LogError("The settings could not be saved: {}", error);
    return error.empty();
}

}  // namespace pavolia
