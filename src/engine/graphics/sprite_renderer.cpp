/*
 * Draws one sprite under its object's world matrix, mirrored if asked. Drawing and bounds both go
 * through Flip, so they agree; without a sprite both are empty.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("material", &SpriteRenderer::material)
        .Field("flipX", &SpriteRenderer::flipX);
}

void SpriteRenderer::Draw(Batcher& batcher) {
    // The flip applies before the world matrix, so it mirrors around the pivot: x from 0 to 2
    // becomes -2 to 0.
    if (sprite) batcher.AddSprite(*sprite, Object()->WorldMatrix() * Flip(), color, material.get());
}

Rect SpriteRenderer::LocalBounds() const {
    return sprite ? BoundsOf(sprite->Bounds(), Flip()) : Rect{};
}

Affine SpriteRenderer::Flip() const {
    return {.xAxis = {flipX ? -1 : 1, 0}, .yAxis = {0, 1}};
}

}  // namespace pavolia
