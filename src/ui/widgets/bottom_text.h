// The subtitle bar: it types a line in, shows who speaks, and offers a Next button once the line is complete.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/tween/tween.h"

namespace pavolia {

class Image;
class Text;
class UITouchScale;

class BottomText : public Component {
public:
    enum class AppearAniamtion { MOVE, SCALE };
    friend EnumNames<AppearAniamtion> NamesOf(AppearAniamtion) {
        return {{"MOVE", AppearAniamtion::MOVE}, {"SCALE", AppearAniamtion::SCALE}};
    }

    static void Describe(Type<BottomText>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override { Prepare(); }

    /// `right` is the side that the speaker is on.
    void ShowText(const std::string& text, float animationTime, bool right);
    /// On the side of the last speaker.
    void ShowText(const std::string& text, float animationTime);
    void HideText() { HideTextDelay(0); }
    void HideTextDelay(float delay);
    void NextClick();

    Ref<Text> bottomText;
    Ref<Image> bgImage;
    Ref<UITouchScale> btnNext;
    Ref<Image> headIcon;
    Ref<SceneObject> content;
    AppearAniamtion appearAnimation = AppearAniamtion::MOVE;
    Event<> OnNextClick;

private:
    void Prepare();
    void OnTimelineText(const std::string& text, float animationTime) { ShowText(text, animationTime); }
    float Side() const { return _defaultDirection ? 1.0f : -1.0f; }
    void ShowNext();
    void HideNext();

    bool prepared_ = false;
    /// Whether the speaker is on the right.
    bool _defaultDirection = true;
    Ref<Image> _btnNextImage;
    Tween drop_;
};

}  // namespace pavolia
