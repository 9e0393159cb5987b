// The overlay that covers every change of page and swallows all input meanwhile. It stays until the new page removes
// it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pavolia {

class Canvas;
class Image;

class Loading : public Component {
public:
    static void Describe(Type<Loading>& type);

    /// Starts a transition after `delay` seconds. During another it gives that one, and drops the request.
    static Ref<Loading> Create(const std::string& nextScene, float delay = 0);

    void Remove();
    /// Goes on to `nextScene`, or, without one, removes the overlay.
    void CheckAdShow();
    /// Puts a clear image over the scene's canvas that catches every pointer.
    void AddCanvasBlock();

    /// Set while a transition is in progress.
    static inline Ref<Loading> current;

    Ref<Canvas> canvas;
    /// The cover behind which `content` vanishes.
    Ref<Image> block;
    Ref<SceneObject> content;
    Ref<Image> bgImage;
    Ref<SceneObject> studioAnim;
    Ref<SceneObject> transitionAnim;

    float delay = 0;
    /// Extra seconds in the intermediate scene.
    float nextDelay = 0;
    float tweenTime = 0.1f;
    std::string nextScene;
    /// Shows the studio animation in place of the transition animation.
    bool isLaunchLoading = false;

    /// The overlay is up, and the old scene is about to go.
    Event<Ref<Loading>> OnLoadStart;
    /// The target scene is about to be loaded.
    Event<Ref<Loading>> OnLoading;
    Event<Ref<Loading>> OnLoadEnd;
    Event<Ref<Loading>> OnRemoved;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTeardown() override;

private:
    Routine Appear();
    Routine ChangeScene();
    Routine Disappear();
    void StartSceneChange();
    void PlaceBeforeCamera(float pastNearPlane);

    RoutineHandle sceneChange_;
    bool removing_ = false;
    Ref<SceneObject> canvasBlock_;
};

}  // namespace pavolia
