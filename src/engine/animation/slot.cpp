/*
 * Draws the picture that `displayIndex` picks as one quad, placed by its object's world matrix and
 * coloured by its own colour times a tint. OnLoaded looks for an armature, and what it finds
 * settles both who asks for the drawing and the unit of the bounds.
 */
#include "engine/animation/slot.h"

#include "engine/animation/armature.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(Slot);

void Slot::Describe(Type<Slot>& type) {
    type.Base<Renderer>()
        .Field("displays", &Slot::displays)
        .Field("displayIndex", &Slot::displayIndex)
        .Field("color", &Slot::color)
        .Field("material", &Slot::material);
}

void Slot::Draw(Batcher& batcher) {
    DrawWith(batcher, kWhite, std::nullopt);
}

Rect Slot::LocalBounds() const {
    const Shared<Sprite> sprite = Display();
    if (!sprite) return {};
    // Scales the sprite's bounds to pixels when there is an armature; otherwise they stay as they
    // are.
    const float unit = armature_ ? kPixelsPerUnit : 1;
    return Rect::Between(sprite->Bounds().Min() * unit, sprite->Bounds().Max() * unit);
}

Shared<Sprite> Slot::Display() const {
    return displayIndex >= 0 && displayIndex < std::ssize(displays) ? displays[displayIndex] : nullptr;
}

void Slot::OnLoaded() {
    armature_ = Armature::Of(*Object());
    drawnByOther = armature_;
}

void Slot::DrawWith(Batcher& batcher, Color tint, std::optional<Rect> clip) const {
    const Shared<Sprite> sprite = Display();
    if (!sprite) return;
    const Look look{.texture = sprite->texture.get(), .material = material.get(), .clip = clip};
    batcher.AddQuad(LocalBounds(), sprite->Uv(), Object()->WorldMatrix(), look, color * tint);
}

}  // namespace pavolia
