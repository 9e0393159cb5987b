/*
 * Registers the command-line flags with CLI11, whose parser then writes each value into the
 * `Flags` object through the callbacks and references set up here. `ParseSize` turns the text of
 * `--size` into numbers and refuses a bad one while the parse is still running.
 */
#include "app/flags.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <sstream>

namespace pavolia {
namespace {

Vec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 120;
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream stream(text);
    // `eof` refuses trailing text, so "768x1024px" fails, while `>>` skips blanks before each
    // part, so "768 x 1024" passes.
    const bool wellFormed = stream >> width >> times >> height && times == 'x' && stream.eof();
    // Both limits are allowed: 120x8192 passes, 119x800 does not.
    if (!wellFormed || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        throw CLI::ValidationError("--size", fmt::format("'{}' is not a size like 768x1024, with sides from {} to {}",
                                                         text, kSmallest, kLargest));
    }
    return {width, height};
}

}  // namespace

// The callbacks hold `this`, so the object must stay in place until the parse is over.
void Flags::AddTo(CLI::App& commandLine) {
    const auto option = [&](const char* name, const char* valueName, const char* help,
                            const std::function<void(const std::string&)>& take) {
        return commandLine.add_option_function<std::string>(name, take, help)->type_name(valueName);
    };
    option("--scene", "NAME", "Start in this scene", [this](const auto& name) { scene = name; });
    option("--size", "WxH", "The size of the window in pixels", [this](const auto& text) { size = ParseSize(text); });
    option("--platform", "NAME", "Run as on a desktop (the default) or on a simulated phone", [this](const auto& name) {
        platform = name == "phone" ? Platform::Phone : Platform::Desktop;
    })->check(CLI::IsMember({"desktop", "phone"}));
    // The added slash makes "save" and "save/" end as the same path, without a slash.
    option("--data-dir", "DIR", "Keep progress and photos in this folder",
           [this](const auto& dir) { dataDir = (std::filesystem::absolute(dir) / "").parent_path(); });
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
}

}  // namespace pavolia
