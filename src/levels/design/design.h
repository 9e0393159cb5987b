// A picture of the child's own making, as a design popup builds it up and a level shows it afterwards.
#pragma once

#include "engine/scene/scene_object.h"

namespace pavolia {

class RenderTexturePainter;
class SpriteRenderer;

/// The layers, from back to front.
struct Design {
    /// Makes `display` look like this, also when this has gone. Its stickers get the sorting layer "Default" and order
    /// 0, and cannot be picked up; its painter needs the size and the mask of this one.
    void ShowOn(const Design& display) const;

    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> pattern;
    Ref<RenderTexturePainter> painter;
    /// Holds the stickers, placed in world units from the middle.
    Ref<SceneObject> stickers;
};

}  // namespace pavolia
