// The base of every component that a camera draws.
#pragma once

#include <array>
#include <tuple>

#include "engine/graphics/batcher.h"
#include "engine/scene/component.h"

namespace pavolia {

class Data;

/// From back to front.
inline constexpr std::array<std::string_view, 4> kSortingLayers{"Background", "Default", "UI", "Overlay"};

/// One of `kSortingLayers`. A file may name no other; from code, any other counts as "Default".
struct SortingLayerName : std::string {
    using std::string::string;
    using std::string::operator=;

    void Read(const Data& data);
    int Rank() const;
};

/// Renderers are drawn by sorting layer, then order, then z (lower is nearer), then in the order they were made.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    Renderer();

    /// Adds its triangles. It must not change the scene.
    virtual void Draw(Batcher& batcher) = 0;
    /// What it covers in its object's own space.
    virtual Rect LocalBounds() const { return {}; }
    /// What it covers in the world.
    Rect Bounds() const;
    /// Higher is drawn later.
    std::tuple<int, int, float> DrawRank() const;

    SortingLayerName sortingLayer{"Default"};
    int sortingOrder = 0;
    /// Cameras pass it over, because another renderer calls its `Draw`.
    bool drawnByOther = false;

protected:
    /// Whether it picks by `Batcher::ShowsLayer` itself, in place of being left out by its own object's layer.
    virtual bool DrawsOtherObjects() const { return false; }

private:
    friend class Camera;
    friend class Display;

    bool visible_ = false;
    bool stillVisible_ = false;
};

}  // namespace pavolia
