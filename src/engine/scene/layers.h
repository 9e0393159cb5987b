// Object layers, by which cameras and physics queries choose what they see.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pavolia {

/// The index of "Default" (0), "UI", "ScreenShot" or "Items".
std::optional<int> LayerByName(std::string_view name);

struct LayerMask {
    static constexpr LayerMask All() { return {UINT32_MAX}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    constexpr bool Has(int layer) const { return (bits >> layer) & 1; }

    std::uint32_t bits = UINT32_MAX;
};

}  // namespace pavolia
