// What a child would see go wrong on any frame, in any scene, whichever code breaks it. Each rule names the object and
// the frame, and logs an error, which fails the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/ref.h"
#include "engine/system/math.h"

namespace pavolia {
class AudioSource;
class Component;
class Drag;
class Image;
class ParticleSystem;
class SceneObject;
struct Voice;
}  // namespace pavolia

namespace pavolia::playtest {

class FrameRules {
public:
    /// `onFail` is told of each failure, with a label for its screenshot.
    explicit FrameRules(std::function<void(const std::string&)> onFail) : onFail_(std::move(onFail)) {}

    /// After each frame.
    void Check();
    /// At the end of the run: tells when no voice was heard at all, so that the rules on sound never ran.
    void Finish();

private:
    struct Tool {
        Ref<Drag> drag;
        bool held = false;
        /// Where it rests when nobody holds it: its parent and its place there.
        Ref<SceneObject> restParent;
        Vec3 restPlace{0};
        /// False for one first seen out of its place, until it has come to rest.
        bool restKnown = true;
        /// Its parent while held.
        Ref<SceneObject> heldParent;
        /// Game time by which it must be home again, from the frame it was let go.
        std::optional<double> dueBy;
        std::int64_t letGoFrame = 0;
        /// What the way back is to take away, if it does.
        std::optional<Ref<SceneObject>> destroyed;
        /// The last check that saw it on an active object.
        int seen = 0;
    };
    struct Effect {
        Ref<ParticleSystem> system;
        int starts = 0;
        double dueBy = 0;
        std::int64_t startFrame = 0;
    };

    enum class Kind { Drag, Effect, Picture, Sound, LevelHand, DesignHand, FoodHand, BottleHand, Control, Other };

    Kind KindOf(Component& component);
    void Visit(Ref<SceneObject> object);
    void AddControl(Ref<SceneObject> object);
    void CheckTool(Drag& drag);
    void CheckEffect(ParticleSystem& system);
    void CheckPicture(const Image& image);
    void CheckHeld(const Drag& drag);
    void CheckHand(Ref<SceneObject> hand, const char* whose);
    void CheckSound(const AudioSource& source);
    void CheckControls();
    /// Once for each object and rule.
    void Fail(const std::string& rule, const SceneObject& object, const std::string& what);

    double now_ = 0;
    std::int64_t frame_ = 0;
    int checks_ = 0;
    std::map<const Drag*, Tool> tools_;
    std::map<const ParticleSystem*, Effect> effects_;
    /// The voices of the game's sources already seen at the mixer.
    struct Heard {
        std::shared_ptr<const Voice> voice;
        /// What it should have been heard at after the frame before: the game steers its voices as each frame
        /// begins, so a change that a frame makes reaches the mixer with the next.
        float wanted = 0;
    };
    std::map<const Voice*, Heard> heard_;
    std::map<const Voice*, float> mixing_;
    bool anyHeard_ = false;
    /// What may take a tap on this frame.
    std::vector<Ref<SceneObject>> controls_;
    std::set<std::string> failed_;
    /// By the type of the component; a type may be known twice, if two libraries each hold its description.
    std::unordered_map<const std::type_info*, Kind> kinds_;
    std::function<void(const std::string&)> onFail_;
};

}  // namespace pavolia::playtest
