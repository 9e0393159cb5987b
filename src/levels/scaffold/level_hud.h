// The HUD controller of every level: the top buttons, the hand hint and the checklist.
#pragma once

#include "engine/tween/tween.h"

namespace pavolia {

/// How long the hand takes to show a drag or a stroke.
inline constexpr float kHintSeconds = 1.5f;

class LevelHud : public Component {
public:
    /// The arguments of `ShowHandTip` as the one value that a scene's listener can give.
    struct HandPath {
        static void Describe(Type<HandPath>& type);

        Vec3 start{0};
        Vec3 end{0};
        float during = kHintSeconds;
    };

    static void Describe(Type<LevelHud>& type);

    /// The HUD's entrance.
    virtual Routine ShowUI(float delay) = 0;

    /// The hand glides from `start` to `end`, in the world, again and again until it is hidden.
    void ShowHandTip(Vec3 start, Vec3 end, float during);
    void ShowHandTip(const HandPath& path) { ShowHandTip(path.start, path.end, path.during); }
    void HideHandTip();
    void ShowProgressPopup(Ref<SceneObject> btn);

    Ref<SceneObject> btnHome;
    Ref<SceneObject> btnMoregame;
    Ref<SceneObject> handTip;

protected:
    /// The last step of every entrance.
    Routine DropInTopButtons();

private:
    Tween m_HandTipQue;
};

}  // namespace pavolia
