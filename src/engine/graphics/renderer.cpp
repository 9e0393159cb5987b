/*
 * Gives renderers their place in the drawing order and their bounds in the world. Each one joins
 * the global roster when it is constructed, and DrawRank turns its layer, order and depth into a
 * tuple that compares in that sequence.
 */
#include "engine/graphics/renderer.h"

#include "engine/scene/roster.h"
#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {

void SortingLayerName::Read(const Data& data) {
    if (std::ranges::count(kSortingLayers, data.AsString()) == 0) {
        data.Fail(fmt::format("there is no sorting layer '{}'", data.AsString()));
    }
    assign(data.AsString());
}

int SortingLayerName::Rank() const {
    const auto layer = std::ranges::find(kSortingLayers, std::string_view(*this));
    // The call for "Default" finds its entry in the list, so this goes only one level deep; it
    // would never end if that entry were renamed.
    return layer == kSortingLayers.end() ? SortingLayerName("Default").Rank()
                                         : static_cast<int>(layer - kSortingLayers.begin());
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
}

// Joining here keeps the roster in the order of the file, and leaves the hooks free for subclasses.
Renderer::Renderer() {
    Global<Roster<Renderer>>().Add(this);
}

std::tuple<int, int, float> Renderer::DrawRank() const {
    // z is negated so that nearer comes later: z 5 gives -5, which sorts before the -1 of z 1.
    return {sortingLayer.Rank(), sortingOrder, -Object()->Position().z};
}

Rect Renderer::Bounds() const {
    return BoundsOf(LocalBounds(), Object()->WorldMatrix());
}

}  // namespace pavolia
