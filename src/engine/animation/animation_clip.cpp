/*
 * Reads animation clips from data, completes them with tracks of other clips and ties them to the
 * objects of a scene. Each pair of target and property is one channel of the library, and tracks
 * refer to channels by index. Read fills clips and channels; Bind then turns the channels into
 * properties in the same order, so a track's channel is also its index in Bind's result. Sample
 * and Passes answer what a clip shows, and how often a moment in it has gone by, at a given time.
 */
#include "engine/animation/animation_clip.h"

#include "engine/scene/field_error.h"
#include "engine/scene/type.h"

namespace pavolia {
namespace {

constexpr float kDefaultBlend = 0.2f;

/// Clips are written in a drawing's measures, y down and clockwise.
struct TrackKind {
    std::string_view name;
    Property property;
    Vec4 (*read)(const Data&);
    bool stepped = false;
};

// Moves and turns change sign here: a key of 3 right and 5 down becomes (3, -5), and a turn of 30
// becomes -30. Bind looks up the name by property without testing the result, so every Property
// needs an entry.
constexpr TrackKind kTrackKinds[] = {
    {"move", Property::Move, [](const Data& key) { return Vec4(key.AsVec2() * Vec2(1, -1), 0, 0); }},
    {"turn", Property::Turn, [](const Data& key) { return -NumberKey(key); }},
    {"scale", Property::Scale, [](const Data& key) { return Vec4(key.AsVec2(), 0, 0); }},
    {"alpha", Property::Alpha, NumberKey},
    {"color", Property::Color, ColorKey},
    {"display", Property::Display, [](const Data& key) { return Vec4(static_cast<float>(key.AsInt())); }, true},
    {"active", Property::Active, [](const Data& key) { return Vec4(key.AsBool() ? 1.0f : 0.0f); }, true},
};

bool Keys(const AnimationClip& clip, std::size_t channel) {
    return std::ranges::count(clip.tracks, channel, &AnimationClip::Track::channel) > 0;
}

void CheckEvent(const AnimationClip::TimedCall& event, SceneObject& root) {
    // What lies outside the animator's tree may only get there while the game runs.
    if (event.target.starts_with('/')) return;
    const Ref<SceneObject> target = ClipLibrary::FindTarget(root, event.target);
    if (!target) throw FieldError("clips", event.target, fmt::format("there is no object '{}' to call", event.target));
    const auto answers = [&](const Ref<Component>& c) { return TypeInfo::Of(*c).FindMethod(event.method, {}); };
    // "Destroy" is accepted on any target, without a component that has such a method.
    if (event.method == "Destroy" || std::ranges::any_of(target->Components(), answers)) return;
    throw FieldError("clips", event.method,
                     fmt::format("nothing on {} has a method '{}'", target->Path(), event.method));
}

}  // namespace

Vec4 AnimationClip::Sample(const Track& track, double time) const {
    const double period = track.period > 0 ? track.period : loop ? length : 0;
    return track.keys.At(static_cast<float>(period > 0 ? std::fmod(time, period) : std::min<double>(time, length)));
}

// The moment itself does not count yet. For a moment of 0.5 in a loop of 2 seconds, time 0.5 gives
// 0, 0.6 and 2.5 give 1, and 2.6 gives 2. The difference between the counts at two times is the
// number of calls due between them.
int AnimationClip::Passes(float moment, double time) const {
    if (time <= moment) return 0;
    return loop ? static_cast<int>(std::ceil((time - moment) / length)) : 1;
}

void ClipLibrary::Read(const Data& data) {
    *this = {};
    for (const auto& [name, clip] : data.Entries()) clips_.push_back(ReadClip(name, clip));

    // Tracks are added to a copy while Borrow reads from clips_, which still holds just what each
    // clip was written with. The order of the clips in the data therefore does not change the
    // outcome.
    std::vector<AnimationClip> completed = clips_;
    for (AnimationClip& clip : completed) {
        std::vector<std::string> seen;
        // Begins at the clip itself, which adds no tracks because it already has all its own, and
        // goes on to its `with` list.
        Borrow(clip, data, clip.name, seen);
        if (!clip.next.empty() && !Find(clip.next)) {
            data[clip.name]["next"].Fail(fmt::format("there is no clip '{}'", clip.next));
        }
    }
    clips_ = std::move(completed);
}

// The first Bind is strict and throws for a missing target or property. Once it succeeds,
// uncheckedPlaces_ is empty, and later calls return such entries with Exists() false.
std::vector<AnimatedProperty> ClipLibrary::Bind(SceneObject& root) {
    std::vector<AnimatedProperty> properties;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const auto& [name, property] = channels_[i];
        const Ref<SceneObject> target = FindTarget(root, name);
        // The property is appended before it is tested, since leaving one out would shift the
        // indices that the tracks use.
        if (properties.emplace_back(target, property).Exists() || uncheckedPlaces_.empty()) continue;
        const std::string_view kind = std::ranges::find(kTrackKinds, property, &TrackKind::property)->name;
        const std::string fault = target ? fmt::format("'{}' has no {} to animate", name, kind)
                                         : fmt::format("there is no object '{}' to animate", name);
        throw ContentError(fmt::format("{}: {}", uncheckedPlaces_[i], fault));
    }
    if (uncheckedPlaces_.empty()) return properties;
    for (const AnimationClip& clip : clips_) {
        for (const AnimationClip::TimedCall& event : clip.events) CheckEvent(event, root);
    }
    uncheckedPlaces_.clear();
    return properties;
}

const AnimationClip* ClipLibrary::Find(std::string_view name) const {
    const auto clip = std::ranges::find(clips_, name, &AnimationClip::name);
    return clip == clips_.end() ? nullptr : &*clip;
}

// "." is the root itself and a leading slash searches the scene. In "arm/hand", "arm" is looked
// for among the descendants of the root and "hand" as a path from there.
Ref<SceneObject> ClipLibrary::FindTarget(SceneObject& root, std::string_view target) {
    if (target == ".") return &root;
    if (target.starts_with('/')) return SceneObject::Find(target);
    const std::size_t slash = target.find('/');
    const Ref<SceneObject> first = root.FindDescendant(target.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindChild(target.substr(slash + 1)) : first;
}

AnimationClip ClipLibrary::ReadClip(const std::string& name, const Data& data) {
    data.AllowOnly({"length", "loop", "next", "blend", "with", "linear", "keys", "events"});
    AnimationClip clip{.name = name, .length = data["length"].AsFloat(), .blend = kDefaultBlend};
    // Passes divides by the length of a looping clip, so 0 must not get through.
    if (clip.length <= 0) data["length"].Fail("a clip's length must be above 0");
    // Loop and length must be known before the tracks are read, because ReadTrack derives each
    // track's period from them.
    if (const Data* loop = data.Find("loop")) clip.loop = loop->AsBool();
    if (const Data* next = data.Find("next")) clip.next = next->AsString();
    if (const Data* blend = data.Find("blend")) clip.blend = blend->AsFloat();

    const bool linear = data.Find("linear") && data["linear"].AsBool();
    if (const Data* keys = data.Find("keys")) {
        for (const auto& [target, tracks] : keys->Entries()) {
            for (const Data::Entry& track : tracks.Entries()) ReadTrack(clip, target, track, linear);
        }
    }
    if (const Data* events = data.Find("events")) {
        for (const Data& event : events->Items()) {
            event.AllowOnly({"at", "call", "target"});
            const Data* target = event.Find("target");
            clip.events.push_back({event["at"].AsFloat(), event["call"].AsString(), target ? target->AsString() : "."});
        }
    }
    return clip;
}

void ClipLibrary::ReadTrack(AnimationClip& clip, const std::string& target, const Data::Entry& track, bool linear) {
    const auto& [name, data] = track;
    const TrackKind* kind = std::ranges::find(kTrackKinds, name, &TrackKind::name);
    if (kind == std::end(kTrackKinds)) data.Fail(fmt::format("unknown track '{}'", name));

    using enum Keyframes::Motion;
    // Display and active switch at their keys even in a clip marked `linear`, as there is nothing
    // between two of their values.
    const Keyframes::Motion motion = kind->stepped ? Stepped : linear ? Linear : Smooth;
    // The period is stored with the track, so that a clip which borrows it keeps the rhythm of the
    // loop it came from.
    clip.tracks.push_back(
        {ChannelIndex(target, kind->property, data), Keyframes(data, kind->read, motion), clip.loop ? clip.length : 0});
}

// Clips that animate the same property of the same target share one channel. Its recorded place is
// that of the first track that used it.
std::size_t ClipLibrary::ChannelIndex(const std::string& target, Property property, const Data& where) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].property == property && channels_[i].target == target) return i;
    }
    channels_.push_back({target, property});
    // Must grow together with channels_: Bind uses one index for both.
    uncheckedPlaces_.push_back(where.Place());
    return channels_.size() - 1;
}

/// Gives `clip` the tracks it lacks from the clip `from`, and then from those that one is written `with`.
void ClipLibrary::Borrow(AnimationClip& clip, const Data& library, const std::string& from,
                         std::vector<std::string>& seen) const {
    // Ends the recursion when two clips name each other in `with`, and visits a clip reached by
    // two ways once.
    if (std::ranges::count(seen, from) > 0) return;
    seen.push_back(from);
    for (const AnimationClip::Track& track : Find(from)->tracks) {
        // The first to supply a channel keeps it: the clip's own tracks, then the first clip in
        // `with` and all that it borrows, then the second.
        if (!Keys(clip, track.channel)) clip.tracks.push_back(track);
    }
    const Data* with = library[from].Find("with");
    if (!with) return;
    for (const Data& other : with->Items()) {
        // Tested before the recursion, which uses the result of Find without a check.
        if (!Find(other.AsString())) other.Fail(fmt::format("there is no clip '{}'", other.AsString()));
        Borrow(clip, library, other.AsString(), seen);
    }
}

}  // namespace pavolia
