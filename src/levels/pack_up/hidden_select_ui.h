// The find-the-items game: a panel with a picture of each thing hidden in the scene, a counter and a hint button.
// It is the receiver of the world touch router.
#pragma once

#include <vector>

#include "core/sprite_layer_input_manager.h"
#include "engine/scene/event.h"

namespace pavolia {

class AudioSource;
class Image;
class Particle2DSystem;
class Text;

class HiddenSelectUI : public Component {
public:
    using TouchEvent = SpriteLayerInputManager::TouchEvent;

    /// How far the panel slides to be off the screen.
    static constexpr float kSlide = kDesignSize.x;

    static void Describe(Type<HiddenSelectUI>& type);

    void OnFirstFrame() override;
    void Tick() override;

    void OnDown(const TouchEvent&) {}
    void OnUp(const TouchEvent&) {}
    void OnClick(const TouchEvent& evt);
    void OnClickNone(const TouchEvent& evt);

    /// Gives a hint, and rests the button for `promptInterval`.
    void OnPromptClick();
    /// Pulses the picture of a thing that is still to be found.
    void OnPrompt();
    /// With `disable`, the picture vanishes after its pulse.
    void PromptAnimation(Ref<SceneObject> target, bool disable);
    /// `index` counts among the things not yet found.
    void ClickDone(int index);
    void Dismiss(float delay);

    Ref<Image> btnPrompt;
    float promptInterval = 5;
    /// The parent of the things. Each has a collider, a name of its own, and a first child that marks it as found.
    Ref<SceneObject> hiddContent;
    /// The parent of their pictures, in the same order.
    Ref<SceneObject> targetHiddContent;
    Ref<Particle2DSystem> hintParticle;
    Ref<Text> countText;
    Ref<Text> totalText;
    Event<> OnAllFinished;

private:
    void SetPromptReady(bool ready);

    /// The things not yet found, and their pictures; both shrink together.
    std::vector<Ref<SceneObject>> hiddContentList;
    std::vector<Ref<SceneObject>> targetHiddContentList;
    int _totalCount = 0;
    float _promptTimeDelta = 0;
    Ref<AudioSource> missVoice_;
};

}  // namespace pavolia
