/*
 * Plays a popup's life as a chain of coroutines. `OnFirstFrame` hides the body and starts `Dim`,
 * which darkens the mask and waits for `checkViewLoaded`; `StartPreLoad` then starts `Open`, which
 * loads the pictures, calls `OnStart`, brings the body in and calls `OnShow`. `Close` stops
 * whichever of the two is running and starts `Leave`, which reverses the motion, destroys the
 * object and calls `OnClose`. `opening_` holds the current opening routine, and `closing_` lets
 * the leaving start only once.
 */
#include "ui/popups/base_pop_up.h"

#include "core/audio_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/pages/base_view.h"
#include "ui/popups/block_layer.h"
#include "ui/popups/dialog.h"

namespace pavolia {
namespace {

constexpr float kAboveScreenY = 1200;
constexpr float kGrowSeconds = 0.8f;
constexpr float kShrinkSeconds = 0.6f;
constexpr float kSlideSeconds = 0.6f;

}  // namespace

PAVOLIA_COMPONENT(BasePopUp);

void BasePopUp::Describe(Type<BasePopUp>& type) {
    type.Field("mask", &BasePopUp::mask)
        .Field("container", &BasePopUp::container)
        .Field("animType", &BasePopUp::animType)
        .Field("animDisables", &BasePopUp::animDisables)
        .Field("onStartEvent", &BasePopUp::onStartEvent)
        .Field("onShowEvent", &BasePopUp::onShowEvent)
        .Field("onCloseEvent", &BasePopUp::onCloseEvent)
        .Field("preLoadTextures", &BasePopUp::preLoadTextures)
        .Method("Close", &BasePopUp::Close);
}

Ref<SceneObject> BasePopUp::ShowObject(const std::string& name, Ref<SceneObject> scaleCenter) {
    const Ref<SceneObject> object = PlaceOnCanvas(name, SceneObject::FindWithTag("Canvas"));
    if (const Ref<BasePopUp> popUp = object ? object->GetComponent<BasePopUp>() : nullptr) {
        popUp->scaleCenter = scaleCenter;
        // A frame may be drawn before its first one, in which it would flash up fully open.
        object->GetOrAddComponent<CanvasGroup>()->alpha = 0;
    }
    return object;
}

void BasePopUp::OnFirstFrame() {
    if (const auto group = GetComponent<CanvasGroup>()) group->alpha = 1;
    // Read before the body is moved: growing out of `scaleCenter` ends here, and shrinking keeps
    // this depth.
    restPosition_ = container->Position();
    SetCatchesPointers(false);
    mask->color = kClear;
    if (animType == AnimType::Scale) {
        container->SetLocalScale(0);
    } else {
        container->SetAnchoredPosition({container->AnchoredPosition().x, kAboveScreenY});
    }
    // `Close` may have been called before the first frame; `Leave` is then running, and an opening
    // would compete with it.
    if (!closing_) opening_ = StartRoutine(Dim());
}

void BasePopUp::SetCatchesPointers(bool catches) {
    for (const Ref<Graphic>& graphic : animDisables) {
        if (graphic) graphic->raycastTarget = catches;
    }
}

Routine BasePopUp::Dim() {
    co_await tween::Fade(mask, kMaskAlpha, 0.4f);
    // With the fade this makes 0.8 seconds before a scaled body may appear, and 0.5 before a
    // sliding one.
    co_await Wait(animType == AnimType::Scale ? 0.4f : 0.1f);
    while (checkViewLoaded && !checkViewLoaded->isPreloaded()) co_await EndOfFrame();
    StartPreLoad();
}

void BasePopUp::StartPreLoad() {
    // `Dim` calls this as its last step, so its handle can be replaced; from here on `Close` stops
    // `Open`.
    opening_ = StartRoutine(Open());
}

Routine BasePopUp::Open() {
    co_await Preload(this, preLoadTextures, *this, *this);
    OnStart();
    co_await Wait(0.05f);
    PlayEffect(kPopUpOpenSound);
    if (animType == AnimType::Scale) {
        if (scaleCenter) {
            container->SetPosition(Vec2(scaleCenter->Position()));
            // Not awaited, so that it runs beside the scaling below, which takes the same time.
            tween::Move(container, restPosition_, kGrowSeconds).With(Ease::OutQuart);
        }
        co_await tween::Scale(container, 1, kGrowSeconds).With(Ease::OutQuart);
    } else {
        co_await tween::AnchorY(container, 0, kSlideSeconds);
    }
    SetCatchesPointers(true);
    OnShow();
}

void BasePopUp::Close() {
    if (std::exchange(closing_, true)) return;
    opening_.Stop();
    StartRoutine(Leave());
}

Routine BasePopUp::Leave() {
    BlockLayer::Show();
    co_await Wait(0.5f);
    PlayEffect(kPopUpCloseSound);
    // The opening's tween may still be running: a `Close` 0.1 seconds into the growth leaves 0.2
    // of its 0.8 seconds after the wait.
    tween::Kill(container);
    if (animType == AnimType::Scale) {
        if (scaleCenter) {
            const Vec3 centre(Vec2(scaleCenter->Position()), restPosition_.z);
            tween::Move(container, centre, kShrinkSeconds).With(Ease::OutQuart);
        }
        co_await tween::Scale(container, 0, kShrinkSeconds).With(Ease::OutQuart);
    } else {
        co_await tween::AnchorY(container, kAboveScreenY, kSlideSeconds).With(Ease::InQuad);
    }
    co_await tween::Fade(mask, 0, 0.35f);
    BlockLayer::Remove();
    // Asked for first, so that a fault in `OnClose` cannot leave the mask blocking the screen.
    Object()->Destroy();
    OnClose();
}

}  // namespace pavolia
