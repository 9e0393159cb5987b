// Slides a sprite that stands outside the screen in at its left or right edge, and out again.
#pragma once

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"

namespace pavolia {

class AppearInOutScreen : public Component {
public:
    enum class AppearType { Left, Right };
    friend EnumNames<AppearType> NamesOf(AppearType);

    struct EventCallBack {
        static void Describe(Type<EventCallBack>& type);

        Event<> OnShowBegin;
        Event<> OnShowEnd;
        Event<> OnHideBegin;
        Event<> OnHideEnd;
    };

    static void Describe(Type<AppearInOutScreen>& type);

    void show();
    void hide();
    /// Sets `disappearActive` first.
    void hide(bool active);
    /// Pulses without end.
    void indicateAnimation();

    /// From the start of the slide in to the end of the slide out.
    bool isShowing() const { return m_isShowing; }
    bool isShowEnd() const { return m_isShowEnd; }

    bool autoShow = false;
    float autoShowDelay = 0;
    AppearType appearType = AppearType::Left;
    float appearOffsetX = 0;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    Ease appearEase = Ease::OutBack;
    Ease disappearEase = Ease::InBack;
    /// Pulses once it has arrived.
    bool appearIndicate = false;
    /// The object's active state once it has left.
    bool disappearActive = true;
    Shared<AudioClip> showSound;
    Shared<AudioClip> disappearSound;
    EventCallBack eventCallBack;

protected:
    void OnFirstFrame() override;

private:
    void Measure();
    /// A pulse that is cut short would leave the sprite a little larger each time.
    void StopTweens();

    bool m_isShowing = false;
    bool m_isShowEnd = false;
    float spriteWidth = 0;
    float desinationX = 0;
    float hideX = 0;
    Tween slide_;
    Tween pulse_;
    Vec3 scaleBeforePulse_{1};
};

}  // namespace pavolia
