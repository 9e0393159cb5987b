// Shows one of a list of pictures in a colour: a piece of a rig, or a picture on its own.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace pavolia {

class Armature;

/// Among the bones of a rig it measures in pixels and the armature draws it, by `sortingOrder` among the other slots.
/// Anywhere else it draws itself as a sprite does.
class Slot : public Renderer {
public:
    static void Describe(Type<Slot>& type);

    void Draw(Batcher& batcher) override;
    Rect LocalBounds() const override;

    /// Null while `displayIndex` names no picture.
    Shared<Sprite> Display() const;

    std::vector<Shared<Sprite>> displays;
    int displayIndex = 0;
    Color color;
    Shared<Material> material;

protected:
    void OnLoaded() override;

private:
    friend class Armature;

    void DrawWith(Batcher& batcher, Color tint, std::optional<Rect> clip) const;

    Ref<Armature> armature_;
};

}  // namespace pavolia
