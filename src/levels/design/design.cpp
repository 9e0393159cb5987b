/*
 * Puts a finished design onto another set of layers. The material, the sprite and the painted
 * texture are passed on as they are, while the stickers are duplicated.
 */
#include "levels/design/design.h"

#include "engine/physics/collider_2d.h"
#include "tools/drag/sprite_drag.h"
#include "tools/paint/render_texture_painter.h"

namespace pavolia {
namespace {

void StickDown(Ref<SpriteRenderer> sticker) {
    sticker->sortingLayer = "Default";
    sticker->sortingOrder = 0;
    if (const auto drag = sticker->GetComponent<SpriteDrag>()) drag->DestroyNow();
    if (const auto collider = sticker->GetComponent<Collider2D>()) collider->DestroyNow();
}

}  // namespace

void Design::ShowOn(const Design& display) const {
    display.background->material = background->material;
    display.pattern->sprite = pattern->sprite;
    display.painter->Init();
    display.painter->canvasMat()->SetMainTexture(painter->renderTexture());

    // Loops over a copy of the list, as destroying a child at once changes the list itself.
    for (const auto& old : std::vector(display.stickers->Children())) old->DestroyNow();
    // The originals are stripped before they are copied, so the copy never has a drag or a
    // collider.
    for (const auto& sticker : stickers->GetComponentsInChildren<SpriteRenderer>(true)) StickDown(sticker);
    const Ref<SceneObject> copy = stickers->Copy(display.stickers);
    copy->SetLocalScale(1.0f);
    copy->SetLocalPosition(Vec3(0));
}

}  // namespace pavolia
