/*
 * Layers join a global stack in `OnCreate` and leave it through `Remove` or, at the latest, in
 * `OnTeardown`.
 */
#include "ui/popups/block_layer.h"

#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

struct BlockStack : std::vector<Ref<BlockLayer>> {};

}  // namespace

PAVOLIA_COMPONENT(BlockLayer);

void BlockLayer::Show(const std::string& name) {
    Instantiate(name);
}

void BlockLayer::Remove(float delay) {
    BlockStack& stack = Global<BlockStack>();
    if (stack.empty()) return;
    const Ref<BlockLayer> newest = stack.back();
    // Popped before the delay starts, so a second `Remove` takes the next layer; `OnTeardown` then
    // finds nothing to erase.
    stack.pop_back();
    newest->Object()->DestroyAfter(delay);
}

const std::vector<Ref<BlockLayer>>& BlockLayer::blocks() {
    return Global<BlockStack>();
}

void BlockLayer::OnCreate() {
    Global<BlockStack>().push_back(this);
}

void BlockLayer::OnTeardown() {
    std::erase(Global<BlockStack>(), this);
}

}  // namespace pavolia
