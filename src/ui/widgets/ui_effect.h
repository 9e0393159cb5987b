// Slides an object to its place from a little way off, and away again. All distances are world units.
#pragma once

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "ui/widgets/effect.h"

namespace pavolia {

class UIEffect : public Effect {
public:
    /// The side that it comes from; `Center` is the world's origin.
    enum class AppearDirection { None, Left, Right, Center, Up };
    /// Where it comes to rest: where it stands, or at a point of the screen.
    enum class TargetType {
        None,
        CURRENT,
        CENTER,
        TOP,
        BOTTOM,
        LEFT,
        RIGHT,
        TOP_LEFT,
        TOP_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_RIGHT
    };
    enum class DisAppearType { None, AppearPoint, OppositeAppearPoint };

    friend EnumNames<AppearDirection> NamesOf(AppearDirection);
    friend EnumNames<TargetType> NamesOf(TargetType);
    friend EnumNames<DisAppearType> NamesOf(DisAppearType);

    struct UIEffectCallBack {
        static void Describe(Type<UIEffectCallBack>& type);

        Event<> onDidShow;
        Event<> onDidDisappear;
    };

    static void Describe(Type<UIEffect>& type);

    /// Each of these two takes over from a slide that is under way.
    void show() override;
    void disAppear() override;

    Vec3 targetPos() const { return m_targetPos; }
    Vec3 appearPos() const { return m_appearPos; }
    Vec3 getTargetPosition() const;
    Vec3 getAppearPosition(Vec3 target) const;
    Vec3 getDisAppearPosition(Vec3 appear, Vec3 target) const;

    AppearDirection appearDirection = AppearDirection::None;
    TargetType targetType = TargetType::None;
    DisAppearType disAppearType = DisAppearType::AppearPoint;
    /// Scaled by the parent's own horizontal scale.
    Vec2 targetOffset{0};
    float appearOffset = 1;
    /// Used only with `showMoveBackEffect`.
    Ease easeShow = Ease::InBack;
    Ease easeDisappear = Ease::OutQuad;
    float tweenTime = 0.5f;
    float tweenTimeDisappear = 0.5f;
    /// Overshoots and settles.
    bool showMoveBackEffect = false;
    /// Whether the target's active state becomes `disappearActive` once it has left.
    bool disAppearAffterEffect = true;
    bool disappearActive = false;
    Shared<AudioClip> showSound;
    Shared<AudioClip> disappearSound;
    UIEffectCallBack callBack;

protected:
    void OnFirstFrame() override;

private:
    Ref<SceneObject> Target() const { return effectTarget ? effectTarget : Object(); }
    /// Works out the two positions and waits at the first; only once, and also for a call before the first frame.
    void TakePlace();
    Tween SlideWithOvershoot() const;

    Vec3 m_targetPos{0};
    Vec3 m_appearPos{0};
    bool placed_ = false;
    Tween slide_;
};

}  // namespace pavolia
