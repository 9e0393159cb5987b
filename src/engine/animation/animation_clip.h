// The clips of an animator, as a rig or a scene writes them.
#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/keyframes.h"

namespace pavolia {

struct AnimationClip {
    struct Track {
        std::size_t channel;
        Keyframes keys;
        /// The length of the loop that it was written in; 0 when it does not repeat.
        float period;
    };

    struct TimedCall {
        float time;
        std::string method;
        std::string target;
    };

    /// The key of one of its tracks, `time` seconds after the clip began.
    Vec4 Sample(const Track& track, double time) const;
    /// How often the clip has gone past `moment` after `time` seconds.
    int Passes(float moment, double time) const;

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    float blend = 0;
    std::vector<Track> tracks;
    std::vector<TimedCall> events;
};

class ClipLibrary {
public:
    /// A property of a named object that some clip keys.
    struct Channel {
        std::string target;
        Property property;
    };

    void Read(const Data& data);
    /// Finds every channel below `root`. The first time, one that is not there is a `ContentError`; a copy is spared
    /// that, because its original may have lost objects since.
    std::vector<AnimatedProperty> Bind(SceneObject& root);

    const AnimationClip* Find(std::string_view name) const;
    const std::vector<AnimationClip>& Clips() const { return clips_; }

    /// The object that a clip on `root` means by a name, by a path, or by "." for `root` itself.
    static Ref<SceneObject> FindTarget(SceneObject& root, std::string_view target);

private:
    AnimationClip ReadClip(const std::string& name, const Data& data);
    void ReadTrack(AnimationClip& clip, const std::string& target, const Data::Entry& track, bool linear);
    std::size_t ChannelIndex(const std::string& target, Property property, const Data& where);
    void Borrow(AnimationClip& clip, const Data& library, const std::string& from,
                std::vector<std::string>& seen) const;

    std::vector<AnimationClip> clips_;
    std::vector<Channel> channels_;
    /// Where each channel is first keyed; emptied once they have all been found.
    std::vector<std::string> uncheckedPlaces_;
};

}  // namespace pavolia
