/*
 * Runs a scene change behind an overlay that is kept across scenes. `OnCreate` claims `current`
 * and blocks world input, then `OnFirstFrame` starts `Appear`, which shows the overlay and hands
 * over to `ChangeScene`. That passes through the scene `LoadingPage` to `nextScene` and leaves the
 * overlay up. `Remove` starts `Disappear`, which ends in the destruction of the object.
 */
#include "core/loading.h"

#include "core/audio_manager.h"
#include "core/input_util.h"
#include "core/messenger.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace pavolia {
namespace {

constexpr float kBackgroundFadeSeconds = 0.3f;
constexpr float kTransitionAnimSeconds = 1.5f;
constexpr float kLoadingPageSeconds = 3;
constexpr Vec2 kCanvasBlockSize{2048};

// Distances past the camera's near plane.
constexpr float kOutOfView = -100;
constexpr float kInView = 1;

Routine TwoFrameEnds() {
    co_await EndOfFrame();
    co_await EndOfFrame();
}

}  // namespace

PAVOLIA_COMPONENT(Loading);

void Loading::Describe(Type<Loading>& type) {
    type.Field("canvas", &Loading::canvas)
        .Field("block", &Loading::block)
        .Field("content", &Loading::content)
        .Field("bgImage", &Loading::bgImage)
        .Field("studioAnim", &Loading::studioAnim)
        .Field("transitionAnim", &Loading::transitionAnim)
        .Field("delay", &Loading::delay)
        .Field("nextDelay", &Loading::nextDelay)
        .Field("tweenTime", &Loading::tweenTime)
        .Field("nextScene", &Loading::nextScene)
        .Field("isLaunchLoading", &Loading::isLaunchLoading)
        .Method("Remove", &Loading::Remove)
        .Method("CheckAdShow", &Loading::CheckAdShow);
}

Ref<Loading> Loading::Create(const std::string& nextScene, float delay) {
    if (current) return current;
    const auto loading = Instantiate("Loading")->GetComponent<Loading>();
    // `Appear` reads these fields, and it starts only in `OnFirstFrame`, so they can still be set
    // here.
    loading->nextScene = nextScene;
    loading->delay = delay;
    return loading;
}

void Loading::Remove() {
    // The flag is never reset, so repeated calls start `Disappear` once.
    if (!std::exchange(removing_, true)) StartRoutine(Disappear());
}

void Loading::CheckAdShow() {
    nextScene.empty() ? Remove() : StartSceneChange();
}

void Loading::AddCanvasBlock() {
    if (canvasBlock_) canvasBlock_->Destroy();
    const auto sceneCanvas = SceneObject::FindWithTag("Canvas");
    if (!sceneCanvas) {
        LogWarning("The scene '{}' has no object tagged Canvas to take the input blocker", Scenes::ActiveName());
        return;
    }
    // A child of the scene's canvas, so it goes when that scene does; `ChangeScene` therefore adds
    // another in the new scene.
    canvasBlock_ = SceneObject::Create("___block", sceneCanvas);
    canvasBlock_->SetSize(kCanvasBlockSize);
    canvasBlock_->AddComponent<Image>()->color = kClear;
}

void Loading::OnCreate() {
    Object()->KeepAcrossScenes();
    PlaceBeforeCamera(kOutOfView);
    current = this;
    InputUtil::SetIsOnUI(true);
    if (transitionAnim) transitionAnim->SetActive(false);
    if (studioAnim) studioAnim->SetActive(false);
}

void Loading::OnFirstFrame() {
    StartRoutine(Appear());
}

void Loading::OnTeardown() {
    // `Disappear` clears `current` before the object goes, so by now it may name a newer overlay,
    // which must keep its place.
    if (current == this) current = nullptr;
    // A handler of `OnRemoved` may have begun the next transition.
    InputUtil::SetIsOnUI(current);
    if (canvasBlock_) canvasBlock_->Destroy();
}

Routine Loading::Appear() {
    PlaceBeforeCamera(kInView);
    block->color = kClear;
    AddCanvasBlock();
    co_await Wait(delay);

    // Not awaited: the fade runs while the animation below starts.
    if (bgImage) tween::Fade(bgImage, 1, kBackgroundFadeSeconds);
    if (isLaunchLoading || !transitionAnim) {
        if (studioAnim) studioAnim->SetActive(true);
        PlayEffect("UI/loading");
    } else {
        transitionAnim->SetActive(true);
        co_await TwoFrameEnds();
        co_await Wait(kTransitionAnimSeconds);
    }
    OnLoadStart.Raise(this);
    // Without a next scene the overlay waits here for `CheckAdShow` or `Remove`.
    if (!nextScene.empty()) StartSceneChange();
}

void Loading::StartSceneChange() {
    // `CheckAdShow` can arrive while a change is under way, and a second routine would load the
    // scenes twice.
    if (!sceneChange_.IsRunning()) sceneChange_ = StartRoutine(ChangeScene());
}

Routine Loading::ChangeScene() {
    Messenger::Cleanup();
    co_await Scenes::Load("LoadingPage");
    // The camera is looked up anew after each load, since the canvas was tied to one of the scene
    // before.
    PlaceBeforeCamera(kInView);
    co_await TwoFrameEnds();
    // Comes after the old scene has been replaced, so that what only it used can be freed.
    Resources::FreeUnused();
    co_await Wait(kLoadingPageSeconds);
    // Added to the fixed wait: a `nextDelay` of 2 makes 3 + 2 = 5 seconds.
    if (nextDelay > 0) co_await Wait(nextDelay);

    OnLoading.Raise(this);
    co_await Scenes::Load(nextScene);
    PlaceBeforeCamera(kInView);
    AddCanvasBlock();
    co_await EndOfFrame();
    OnLoadEnd.Raise(this);
}

Routine Loading::Disappear() {
    co_await tween::Fade(block, 1, tweenTime);
    // Hidden at once: a destroyed object is still drawn in the frame, and this one begins to clear the cover.
    content->SetActive(false);
    content->Destroy();
    co_await tween::Fade(block, 0, tweenTime);
    // Cleared before the event, so that a handler calling `Create` gets a new overlay and not this
    // one.
    current = nullptr;
    OnRemoved.Raise(this);
    Object()->DestroyNow();
}

// With a near plane at 0.3, `kInView` gives a distance of 1.3 and `kOutOfView` one of -99.7,
// behind the camera. Without a main camera the canvas stays as it was.
void Loading::PlaceBeforeCamera(float pastNearPlane) {
    const auto camera = Camera::Main();
    if (!camera) return;
    canvas->worldCamera = camera;
    canvas->planeDistance = camera->nearPlane + pastNearPlane;
    Object()->SetPosition(camera->Object()->Position() + Vec3(0, 0, canvas->planeDistance));
}

}  // namespace pavolia
