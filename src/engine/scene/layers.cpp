/*
 * Turns a layer's name into its index by exact, case-sensitive match in a table whose order gives
 * the numbers, so "Items" yields 3.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

namespace pavolia {

std::optional<int> LayerByName(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kNames{"Default", "UI", "ScreenShot", "Items"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<int>(found - kNames.begin());
}

}  // namespace pavolia
