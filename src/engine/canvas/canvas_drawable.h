// Lets a component draw at its object's place in the order of a canvas.
#pragma once

#include "engine/graphics/batcher.h"

namespace pavolia {

/// What the canvas groups and clips above an object do to it.
struct CanvasContext {
    float alpha = 1;
    std::optional<Rect> clip;  ///< In the world.

    Color Tint() const { return kWhite.WithAlpha(alpha); }
};

/// A canvas calls this on the enabled components of the active objects below it, parents before children. A `Renderer`
/// that is one as well sets `drawnByOther` while `Canvas::Of` finds a canvas, so that it is not drawn twice.
class CanvasDrawable {
public:
    virtual void DrawOnCanvas(Batcher& batcher, const CanvasContext& context) = 0;

protected:
    ~CanvasDrawable() = default;
};

}  // namespace pavolia
