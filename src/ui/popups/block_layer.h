// A stack of clear, full-screen layers that keep touches from a step that must not be interrupted.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pavolia {

/// The template of the layer that the game uses.
inline constexpr const char* kBlockLayer = "BlockLayer2";

/// Pair each `Show` with one `Remove`, or let the layer go with its scene.
class BlockLayer : public Component {
public:
    static void Show(const std::string& name = kBlockLayer);
    /// Takes the newest layer off the stack at once; it goes on blocking for `delay` seconds.
    static void Remove(float delay = 0);
    /// Oldest first.
    static const std::vector<Ref<BlockLayer>>& blocks();

    void OnCreate() override;
    void OnTeardown() override;
};

}  // namespace pavolia
