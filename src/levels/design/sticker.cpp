/*
 * Builds a sticker and gives it its behaviour through two drag callbacks. During a drag it faces
 * the way the finger moves and shows whether it would be kept; on release it is either set to its
 * normal size or shrunk and destroyed. Both callbacks judge by the sticker's own position, not the
 * finger's.
 */
#include "levels/design/sticker.h"

#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/system/clock.h"
#include "engine/tween/tween.h"
#include "tools/drag/sprite_drag.h"

namespace pavolia {
namespace {

constexpr float kScale = 0.8f;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A move of 0.01 pixels or less keeps the direction, so a resting finger does not turn the
// picture.
void FaceAlong(Ref<SpriteRenderer> picture, float pixelsToTheRight) {
    if (std::abs(pixelsToTheRight) > 0.01f) picture->flipX = pixelsToTheRight < 0;
}

/// Beside the design it turns grey and trembles, for it is about to be thrown away.
void ShowWhetherItStays(Ref<SpriteRenderer> picture, bool stays) {
    const Ref<SceneObject> sticker = picture->Object();
    // Swings between -0.1 and 0.1 with the frame number. It is added to the current scale, which
    // returning to the design sets back to 0.8.
    const float tremble = 0.1f * std::sin(static_cast<float>(Time::Frame()));
    sticker->SetLocalScale(stays ? Vec3(kScale) : sticker->LocalScale() + Vec3(tremble, tremble, 1));
    picture->color = stays ? kWhite : kGrey;
}

void PutDown(Ref<SpriteDrag> drag, bool stays) {
    const Ref<SceneObject> sticker = drag->Object();
    // The drag is taking it back to the size it was grabbed at, which may be half grown.
    tween::Kill(sticker);
    sticker->SetLocalScale(kScale);
    if (stays) return;
    // Without its drag the sticker cannot be caught again while it shrinks.
    drag->DestroyNow();
    tween::Scale(sticker, 0, 0.8f).With(Ease::InBack).OnComplete(sticker, [sticker] { sticker->Destroy(); });
}

}  // namespace

Ref<SpriteDrag> CreateSticker(Shared<Sprite> picture, Ref<SceneObject> parent, Vec3 place, Ref<Collider2D> area) {
    const Ref<SceneObject> sticker = SceneObject::Create(picture->name, parent);
    sticker->SetLocalPosition(place);
    sticker->SetLocalScale(0);
    tween::Scale(sticker, kScale, 0.3f).With(Ease::OutBack);

    const auto renderer = sticker->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(picture);
    renderer->sortingLayer = "UI";
    renderer->sortingOrder = 1;
    sticker->AddComponent<BoxCollider2D>()->isTrigger = true;

    const auto drag = sticker->AddComponent<SpriteDrag>();
    drag->dragCheckUI = false;
    drag->dragOffsetZ = -1;
    drag->isDragOriginPoint = true;
    drag->dragOffset = {-0.25f, 0.25f};

    const auto stays = [sticker, area] { return area->OverlapPoint(sticker->Position()); };
    // The last x is kept from one drag to the next. It starts at 0, so the first move counts as
    // one to the right.
    drag->OnDragAction.Add(sticker, [renderer, stays, lastX = std::make_shared<float>(0)] {
        const float x = Input::PointerPosition().x;
        FaceAlong(renderer, x - std::exchange(*lastX, x));
        ShowWhetherItStays(renderer, stays());
    });
    drag->OnEndDragAction.Add(sticker, [drag, stays] { PutDown(drag, stays()); });
    return drag;
}

}  // namespace pavolia
