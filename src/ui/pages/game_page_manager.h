// A page manager that starts its page behind the scene-transition overlay, and praises and hints while it is played.
#pragma once

#include "ui/pages/base_page_manager.h"

namespace pavolia {

class AudioSource;
class ParticleSystem;

/// What one line of the checklist popup shows.
struct ChecklistLine {
    static void Describe(Type<ChecklistLine>& type);

    Shared<Sprite> picture;
    std::string words;
};

class GamePageManager : public BasePageManager {
public:
    static void Describe(Type<GamePageManager>& type);

    /// The manager of the page that is up, from its first frame.
    static inline Ref<GamePageManager> gamePageInstance;

    void OnFirstFrame() override;
    void PreLoadComplete() override;
    /// Sets the page up while the overlay still covers it; its pictures are loaded.
    virtual void Init() = 0;
    /// The overlay is gone: the page starts.
    virtual void OnLoadingRemoved() = 0;
    void RemoveLoading();

    /// Praises on the first call, and then on every `randCount`th.
    void PlayRandomSound();
    /// The next `PlayRandomSound` will praise.
    void ResetSoundRandCount() { soundCount_ = randCount; }
    void PlayRandomSoundImmediately();
    void PlayAudio(const std::string& path, bool addRandomCount);
    void StopSound();
    void SetSounds(const std::vector<std::string>& snd) { sounds = snd; }

    void ShowFingerTip();
    void ShowFingerTip(Vec3 worldPos);
    void HideFingerTip();

    Ref<ParticleSystem> levelfinishParticle;
    Ref<ParticleSystem> togetherParticle;
    Ref<ParticleSystem> quanpingParticle;
    Ref<ParticleSystem> quanpingsmallParticle;
    Ref<SceneObject> fingerTip;
    /// Which lines of the checklist are ticked.
    bool STEP_1 = false;
    bool STEP_2 = false;
    bool STEP_3 = false;
    bool STEP_4 = false;
    bool STEP_5 = false;
    std::vector<ChecklistLine> checklist;
    std::vector<std::string> sounds{"Vo/19", "Vo/20", "Vo/21"};
    int randCount = 3;

private:
    void Praise();

    int soundCount_ = 3;
    int lastSound_ = -1;
    Ref<AudioSource> voice_;
};

}  // namespace pavolia
