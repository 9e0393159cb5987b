// The child's progress, kept from one run to the next. Every write is saved at once.
#pragma once

#include <string>

namespace pavolia {

/// The key of the stored sound switch: 1, the default, is on.
inline constexpr char kAudioSetting[] = "audio";

class UnlockManager {
public:
    static constexpr char Level1[] = "Level1";
    static constexpr char Level2[] = "Level2";
    static constexpr char Level3[] = "Level3";
    static constexpr char Level4[] = "Level4";
    static constexpr char Level5[] = "Level5";
    static constexpr char Level6[] = "Level6";

    static UnlockManager& instance();

    /// Reads `currentLv`.
    void Init();
    void SaveCurrentlv();

    /// How many levels of the map are open.
    int GetUnlockMapLevel() const;
    /// Only ever raises it.
    void SetMapLevel(int value);
    /// Back to the first level; the rating and the count of completions stay.
    void ResetMapLevel();

    void SaveRateused();
    bool GetRateused() const;

    /// Counts one more completed level.
    void SaveLvCompleteCount();
    int GetLvCompleteCount() const;
    void ResetLvCompleteCount();

    /// The level last chosen on the map.
    int currentLv = 1;
    /// Appended to share messages.
    std::string downloadLink;
};

}  // namespace pavolia
