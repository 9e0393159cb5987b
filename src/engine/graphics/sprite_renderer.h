// Draws a sprite in the world, with its pivot at the object's position.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace pavolia {

class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Draw(Batcher& batcher) override;
    Rect LocalBounds() const override;

    Shared<Sprite> sprite;
    Color color;
    Shared<Material> material;
    bool flipX = false;

private:
    Affine Flip() const;
};

}  // namespace pavolia
