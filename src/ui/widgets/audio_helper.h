// Speaks the lines of a story: the voice, its subtitle, and a callback when the line has ended or is skipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"

namespace pavolia {

class BottomText;

class AudioHelper : public Singleton<AudioHelper> {
public:
    static void Describe(Type<AudioHelper>& type);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Gives the clip's length. A missing clip calls back at once and gives 0. A path that is
    /// still pending is refused. `callBack` is dropped with `owner`, and with this helper's scene.
    float PlaySoundEffectWithText(const std::string& resourcePath, const std::string& text, bool dirRight,
                                  Ref<Tracked> owner = nullptr, std::function<void()> callBack = {});
    /// Gives the clip's length, or 0 when it is missing.
    float PlaySoundEffect(const std::string& resourcePath, float volume = 1, float delay = 0);
    /// Completes the oldest pending line and stops its voice.
    void Skip();
    /// Completes the pending line of that path, if there is one.
    void ExcuteCallBack(const std::string& key);

    /// Without it the subtitle goes out on the event bus.
    Ref<BottomText> bottomText;

private:
    struct Line {
        std::string path;
        int serial;
        Ref<Tracked> owner;
        std::function<void()> callBack;
    };

    void OnVoiceEnded(int serial);

    /// The pending lines, oldest first.
    std::vector<Line> _soundEffectCallBack;
    int linesSpoken_ = 0;
};

}  // namespace pavolia
