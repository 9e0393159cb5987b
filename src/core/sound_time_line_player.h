// Plays voice timelines: rows of a time, a clip and a subtitle. It lives with its scene.
#pragma once

#include <deque>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace pavolia {

class SoundTimeLinePlayer : public Component {
public:
    struct TimeLineData {
        /// Seconds from the start; in a dialogue, the number of the speaker's head icon, from 1.
        float timeLine = 0;
        std::string filePath;
        std::string text;
        std::string loop = {};
    };

    /// One running timeline. It starts its rows in the order given, one in a frame at most.
    class TimeLineScheduler {
    public:
        explicit TimeLineScheduler(const std::vector<TimeLineData>& rows) : _timeLineQueue(rows.begin(), rows.end()) {}

        /// Advances by the frame's time and `delta` more. True when it has finished.
        bool Tick(float delta);
        /// Ends it, and gives the seconds that were left until the row it waited for; 0 without one.
        float Skip();

        float timeTick = 0;

    private:
        std::deque<TimeLineData> _timeLineQueue;
        std::optional<TimeLineData> _nowData;
        bool _isSkip = false;
    };

    static void Describe(Type<SoundTimeLinePlayer>& type);

    /// The newest player; made on first use.
    static Ref<SoundTimeLinePlayer> Instance();

    /// The rows after the header. One that is short, or whose time is no number, is logged and left out.
    static std::vector<TimeLineData> ReadVoiceData(const std::string& csvString);

    void PlayTimeLine(const Shared<TextAsset>& csvText);
    void StartVoiceTimeLine(const std::vector<TimeLineData>& datas);
    /// Ends the first running timeline, and moves the others on by the time that this saves.
    void Skip() { _needSkip = true; }

protected:
    void OnCreate() override;
    void Tick() override;

private:
    static inline Ref<SoundTimeLinePlayer> m_instance;

    std::list<TimeLineScheduler> _schedulers;
    bool _needSkip = false;
};

}  // namespace pavolia
