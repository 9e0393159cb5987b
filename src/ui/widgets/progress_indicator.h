// The progress bar of the tool in use. It is driven through the event bus and remembers a fraction for each tool.
#pragma once

#include <map>
#include <string>

#include "engine/canvas/image.h"

namespace pavolia {

/// A key is the name of a tool's object. A bar that is full hides itself and forgets its key.
class ProgressIndicator : public Component {
public:
    static void Describe(Type<ProgressIndicator>& type);

    /// An empty key is ignored.
    void showProgress(const std::string& key);
    void hideProgress();
    /// Only for a key that has been shown, and only upwards. `percent` runs from 0 to 1.
    void setProgress(const std::string& key, float percent);
    /// Makes `key` the current one and jumps to `percent`.
    void swithProgress(const std::string& key, float percent);
    void resetProgress();
    void resetProgress(const std::string& key);
    void addProgressKey(const std::string& key);
    void removeProgressKey(const std::string& key);

    Ref<Image> background;
    Ref<Image> progress;
    /// Rides on the end of the fill.
    Ref<SceneObject> mark;
    /// The fill gained in a frame.
    float m_speed = 0.008f;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

private:
    void SetFill(float fraction);

    std::map<std::string, float> progressDic;
    std::string m_currentProgressKey;
    /// The fill that is still to be gained.
    float m_tempAddPercent = 0;
    Vec2 markStartPos{0};
    float barWidth = 0;
};

}  // namespace pavolia
