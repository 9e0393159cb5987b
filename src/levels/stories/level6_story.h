// The last story: rain brings back Zuli's scales, Korvo keeps her secret, and five pictures tell what happened next.
#pragma once

#include <string>
#include <vector>

#include "levels/stories/level_story.h"

namespace pavolia {

class Armature;
class Image;
class ParticleSystem;
class Text;
class UITouchScale;

class Level6Story : public LevelStory {
public:
    static void Describe(Type<Level6Story>& type);
    Level6Story() : LevelStory("LRLLRRLRLR", 0.3f) {}

    void StartStory() override;
    /// No play follows this story.
    void LeaveOut() override {}
    /// Takes the skip button away, and pops it in after `delay` with `callback` as its only action.
    void ShowSkipBtn(std::function<void()> callback, float delay);
    /// Starts the closing texts, unless they have begun.
    void OnNext();

    Ref<Armature> mainArmature;
    Ref<ParticleSystem> scaleAppearPar;
    Ref<ParticleSystem> raining;
    Ref<UITouchScale> btnSkip;

    /// The closing panel.
    Ref<SceneObject> next;
    Ref<Text> nextText;
    Ref<Image> nextBG;
    /// A row of pictures, a screen's width apart: the cover, and then one for each text.
    Ref<SceneObject> nextDisplay;
    std::vector<std::string> nextStrings{
        "Korvo has got cold because of the heavy rain. ",
        "Zuli prepared some warm and tasty comfort food to make him feel better. ",
        "Korvo decided to invite Zuli to a movie in order to thank her for good care. ",
        "After the movie, Korvo confessed his feelings to Zuli. Will Zuli be his girfriend? ",
        "More Sirelle Vessity will be revealed. stay tuned for our next app！",
    };

private:
    void PlayCues(int line) override;
    void OnFinish() override;

    void PopInSkipBtn(std::function<void()> callback);
    void RetireSkipBtn();
    int ClosingVoiceCount() const { return static_cast<int>(nextStrings.size()) + 1; }
    Routine StartText();
    void ShowClosingText(int index, float voiceLength);
    void SkipClosingTexts();
    void StoryEnd();

    /// The next closing voice. Voice 0 has no text.
    int soundIndex = 0;
    bool _isCallStoryEnd = false;
};

}  // namespace pavolia
