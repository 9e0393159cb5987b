#include "frame_rules.h"

#include "engine/animation/particle_system.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider_2d.h"
#include "engine/system/application.h"
#include "engine/system/clock.h"
#include "engine/system/global.h"
#include "engine/system/log.h"
#include "engine/tween/tween.h"
#include "levels/design/design_popup.h"
#include "levels/make_food/popups/food_pop_up.h"
#include "levels/make_up/magic_bottle_popup_controller.h"
#include "levels/scaffold/level_hud.h"
#include "player.h"
#include "tools/drag/ui_drag.h"

namespace pavolia::playtest {
namespace {

/// Two frames of the slowest rate played, for the frame on which a way back or an effect ends to be seen.
constexpr double kFramesLate = 2.0 / 30;
/// How far a tool that is home may be from where it rested: what rounding leaves, or a twentieth of its size for one
/// that the game keeps moving a little, as it bobs.
constexpr float kHomeTolerance = 0.01f;
constexpr float kHomeShare = 0.05f;
/// The least stretch that a child could make out in a picture: 2 per cent.
constexpr float kVisibleStretch = 0.02f;
/// Of what the finger holds, at least this share of its width and of its height stays on the screen.
constexpr float kShareInSight = 0.25f;
/// Two controls overlap when they share at least this many pixels across and down, and this share of the smaller.
constexpr float kOverlapPixels = 8;
constexpr float kOverlapShare = 0.1f;
/// A clip this long is still being mixed when the frame that started it is over, on the busiest machine.
constexpr float kLongEnoughSeconds = 3;
/// What a voice's gain may differ by: the rounding of a float.
constexpr float kGainTolerance = 1e-4f;

Rect ScreenBounds(const SceneObject& object) {
    const auto collider = object.GetComponent<Collider2D>();
    std::vector<Vec3> corners;
    if (collider) {
        const Rect bounds = collider->Bounds();
        corners = {Vec3(bounds.Min(), 0), Vec3(bounds.Max(), 0)};
    } else {
        const Rect rect = object.LocalRect();
        for (const Vec2 corner : {rect.Min(), rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
            corners.push_back(object.ToWorld(Vec3(corner, 0)));
        }
    }
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3 corner : corners) {
        const Vec2 onScreen = Camera::Main()->WorldToScreen(corner);
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    return Rect::Between(low, high);
}

Rect Intersection(Rect a, Rect b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return Rect::Between(low, glm::max(low, high));
}

Rect WholeScreen() {
    return Rect::Between(Vec2(0), Screen::Size());
}

std::string Shown(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

std::string NameOf(const Ref<SceneObject>& object) {
    return object ? object->Path() : "nothing";
}

bool TakesTaps(const Control& control) {
    return control.IsRunning() && control.IsInteractable();
}

/// A tool on a canvas takes a press while it is in its place.
bool TakesTaps(const Drag& drag) {
    return drag.IsRunning() && dynamic_cast<const UIDrag*>(&drag) && drag.canDrag() && !drag.IsLifted() &&
           !drag.isBacking();
}

/// Where a control can take a tap, on the screen: its rectangle, less what the clips above it cut off. None while it or
/// what holds it is on the move, as when buttons drop into their places.
std::optional<Rect> TapArea(const SceneObject& control) {
    Rect area = ScreenBounds(control);
    for (Ref<SceneObject> above = &const_cast<SceneObject&>(control); above; above = above->Parent()) {
        if (tween::IsTweening(above)) return std::nullopt;
        if (above.Get() != &control && above->GetComponent<RectClip>()) area = Intersection(area, ScreenBounds(*above));
    }
    return area;
}

}  // namespace

void FrameRules::Check() {
    now_ += Time::Delta();
    frame_ = Time::Frame();
    ++checks_;
    std::erase_if(tools_, [](const auto& entry) { return !entry.second.drag; });
    std::erase_if(effects_, [](const auto& entry) { return !entry.second.system; });
    std::erase_if(heard_, [](const auto& entry) { return entry.second.voice.use_count() == 1; });
    mixing_.clear();
    for (const Mixer::Mixed& mixed : Global<AudioDevice>().Mixing()) mixing_[mixed.voice.get()] = mixed.gain;
    controls_.clear();
    for (const auto& root : SceneObject::Roots()) Visit(root);
    CheckControls();
}

void FrameRules::Finish() {
    if (!anyHeard_) LogError("no sound of the game reached the mixer in the whole run");
}

FrameRules::Kind FrameRules::KindOf(Component& component) {
    const auto [known, added] = kinds_.try_emplace(&typeid(component), Kind::Other);
    if (!added) return known->second;
    Component* const c = &component;
    known->second = dynamic_cast<Drag*>(c)                         ? Kind::Drag
                    : dynamic_cast<ParticleSystem*>(c)             ? Kind::Effect
                    : dynamic_cast<Image*>(c)                      ? Kind::Picture
                    : dynamic_cast<AudioSource*>(c)                ? Kind::Sound
                    : dynamic_cast<LevelHud*>(c)                   ? Kind::LevelHand
                    : dynamic_cast<DesignPopup*>(c)                ? Kind::DesignHand
                    : dynamic_cast<FoodPopUp*>(c)                  ? Kind::FoodHand
                    : dynamic_cast<MagicBottlePopupController*>(c) ? Kind::BottleHand
                    : dynamic_cast<Control*>(c)                    ? Kind::Control
                                                                   : Kind::Other;
    return known->second;
}

void FrameRules::Visit(Ref<SceneObject> object) {
    if (!object->IsActiveInHierarchy()) return;
    for (const auto& component : object->Components()) {
        if (!component) continue;
        // The kind is found once for each type: a cast for each rule and frame would take longer than the frame.
        Component* const c = component.Get();
        switch (KindOf(*c)) {
            case Kind::Drag: {
                auto& drag = static_cast<Drag&>(*c);
                CheckTool(drag);
                CheckHeld(drag);
                if (TakesTaps(drag)) AddControl(object);
                break;
            }
            case Kind::Effect:
                CheckEffect(static_cast<ParticleSystem&>(*c));
                break;
            case Kind::Picture:
                CheckPicture(static_cast<const Image&>(*c));
                break;
            case Kind::Sound:
                CheckSound(static_cast<const AudioSource&>(*c));
                break;
            case Kind::LevelHand:
                CheckHand(static_cast<const LevelHud&>(*c).handTip, "the level's");
                break;
            case Kind::DesignHand:
                CheckHand(static_cast<const DesignPopup&>(*c).handTip, "the design popup's");
                break;
            case Kind::FoodHand:
                CheckHand(static_cast<const FoodPopUp&>(*c).handTip, "the cooking popup's");
                break;
            case Kind::BottleHand:
                CheckHand(static_cast<const MagicBottlePopupController&>(*c).handTip, "the magic bottle's");
                break;
            case Kind::Control:
                if (TakesTaps(static_cast<const Control&>(*c))) AddControl(object);
                break;
            case Kind::Other:
                break;
        }
    }
    for (const auto& child : object->Children()) Visit(child);
}

void FrameRules::AddControl(Ref<SceneObject> object) {
    if (std::ranges::find(controls_, object) == controls_.end()) controls_.push_back(object);
}

// A tool let go goes back where it rested, or is gone, within its back time.
void FrameRules::CheckTool(Drag& drag) {
    Tool& tool = tools_[&drag];
    const Ref<SceneObject> target = drag.Target();
    // Put away meanwhile, it starts afresh.
    if (!tool.drag || tool.seen != checks_ - 1) {
        tool = {.drag = &drag,
                .restParent = target->Parent(),
                .restPlace = target->LocalPosition(),
                .restKnown = !drag.IsLifted() && !drag.isBacking()};
    }
    tool.seen = checks_;
    if (drag.isDragging()) {
        tool.held = true;
        tool.heldParent = target->Parent();
        tool.dueBy.reset();
        return;
    }
    // Let go by the finger, and not taken from it by the game, which may send it elsewhere.
    const bool letGo = std::exchange(tool.held, false) && drag.canDrag() && drag.IsEnabled() &&
                       (drag.releaseAutoBack || drag.isBacking());
    // Sent back by the game, it may be sent from anywhere: then only its time is held.
    if (!letGo && drag.isBacking() && !tool.dueBy) tool.restKnown = false;
    if (letGo || (drag.isBacking() && !tool.dueBy)) {
        const bool tweened =
            drag.backEffect == DragBackEffect::TweenPosition || drag.backEffect == DragBackEffect::TweenScale ||
            drag.backEffect == DragBackEffect::ScaleDestroy || drag.backEffect == DragBackEffect::FadeOutDestroy;
        tool.dueBy = now_ + (tweened ? drag.backDuring : 0) + kFramesLate;
        tool.letGoFrame = frame_;
        const bool destroys = drag.backEffect == DragBackEffect::ScaleDestroy ||
                              drag.backEffect == DragBackEffect::FadeOutDestroy ||
                              drag.backEffect == DragBackEffect::Destroy;
        tool.destroyed = destroys ? std::optional(target) : std::nullopt;
    }
    if (!tool.dueBy) {
        // It goes back to where it was last in its place, as the finger took it out.
        if (!drag.IsLifted()) {
            tool.restParent = target->Parent();
            tool.restPlace = target->LocalPosition();
            tool.restKnown = true;
        }
        return;
    }
    if (now_ < *tool.dueBy) return;
    const float late = static_cast<float>(now_ - *tool.dueBy + kFramesLate);
    if (tool.destroyed) {
        if (*tool.destroyed && (*tool.destroyed)->IsActiveInHierarchy()) {
            Fail("tool", *target,
                 fmt::format("was let go on frame {} to be taken away, and is still there {:.2f} s later",
                             tool.letGoFrame, late));
        }
    } else if (drag.isBacking()) {
        Fail("tool", *target,
             fmt::format("was let go on frame {} and is still on its way back {:.2f} s later, past its {} s",
                         tool.letGoFrame, late, drag.backDuring));
    } else if (!tool.restKnown || (target->Parent() != tool.restParent && target->Parent() != tool.heldParent)) {
        // Put in a place of the game's choosing, as food on a plate.
    } else if (target->Parent() != tool.restParent ||
               glm::distance(target->LocalPosition(), tool.restPlace) >
                   std::max(kHomeTolerance, kHomeShare * std::max(target->Size().x, target->Size().y))) {
        Fail("tool", *target,
             fmt::format(
                 "was let go on frame {} and is not back {:.2f} s later: it is at {} under {}, not at {} under {}",
                 tool.letGoFrame, late, Shown(target->LocalPosition()), NameOf(target->Parent()), Shown(tool.restPlace),
                 NameOf(tool.restParent)));
    }
    tool.dueBy.reset();
}

// An effect that does not loop emits for its duration, and its last particle is gone by the end of its life.
void FrameRules::CheckEffect(ParticleSystem& system) {
    Effect& effect = effects_[&system];
    if (!effect.system) effect.system = &system;
    if (system.loop) {
        effect.starts = system.Starts();
        return;
    }
    if (system.Starts() != effect.starts) {
        effect.starts = system.Starts();
        effect.startFrame = frame_;
        effect.dueBy = now_ + system.duration + system.lifetime.max + kFramesLate;
    }
    if (effect.starts == 0 || now_ < effect.dueBy || !system.IsPlaying()) return;
    Fail("effect", *system.Object(),
         fmt::format("does not loop and began on frame {}, but {} after its {} s and its particles' {} s: {} particles",
                     effect.startFrame, system.IsEmitting() ? "emits still" : "shows still", system.duration,
                     system.lifetime.max, system.ParticleCount()));
}

// A picture that takes its size from itself shows at its own shape; a size given in the content, a sliced or a
// filled picture, or one told to keep its shape, are the content's to set.
void FrameRules::CheckPicture(const Image& image) {
    if (!image.IsRunning() || !image.TakesPictureSize() || !image.sprite || image.type != ImageType::Simple ||
        image.preserveAspect) {
        return;
    }
    const Vec2 drawn = image.Object()->LocalRect().Size();
    const Vec2 own = image.sprite->Size();
    if (drawn.x <= 0 || drawn.y <= 0 || own.x <= 0 || own.y <= 0) return;
    const float stretch = std::abs(std::log((drawn.x / drawn.y) / (own.x / own.y)));
    if (stretch <= kVisibleStretch) return;
    Fail("picture", *image.Object(),
         fmt::format("is drawn {:.0f} x {:.0f} on frame {}, out of the shape of its picture {} of {:.0f} x {:.0f}",
                     drawn.x, drawn.y, frame_, image.sprite->name, own.x, own.y));
}

// What the finger holds stays where the child sees it.
void FrameRules::CheckHeld(const Drag& drag) {
    if (!drag.isDragging()) return;
    const Rect bounds = ScreenBounds(*drag.Target());
    const Rect seen = Intersection(bounds, WholeScreen());
    const Vec2 least = bounds.Size() * kShareInSight;
    if (seen.width >= least.x && seen.height >= least.y && (seen.width > 0 || bounds.width == 0)) return;
    Fail("held", *drag.Target(),
         fmt::format(
             "is held on frame {}, but is off the screen: at {:.0f}, {:.0f} to {:.0f}, {:.0f} of {:.0f} x {:.0f}",
             frame_, bounds.x, bounds.y, bounds.Max().x, bounds.Max().y, Screen::Size().x, Screen::Size().y));
}

void FrameRules::CheckHand(Ref<SceneObject> hand, const char* whose) {
    if (!hand || !hand->IsActiveInHierarchy()) return;
    const Vec2 middle = ScreenBounds(*hand).Center();
    if (WholeScreen().Contains(middle)) return;
    Fail("hand", *hand,
         fmt::format("is {} hint on frame {}, but its middle is off the screen at {:.0f}, {:.0f}", whose, frame_,
                     middle.x, middle.y));
}

// Each voice that the game sounds reaches the mixer at its volume times the master's: nothing when the sound is off.
void FrameRules::CheckSound(const AudioSource& source) {
    for (const AudioSource::Sounding& sounding : source.Soundings()) {
        const Voice* voice = sounding.voice.get();
        // A spoken line gives way to the next, which stops it.
        const bool silent = sounding.paused || sounding.voice->stopped;
        const float wanted = silent ? 0 : Clamp01(source.volume * sounding.volumeScale) * AudioListener::Volume();
        const auto mixed = mixing_.find(voice);
        const auto [heard, isNew] = heard_.emplace(voice, Heard{sounding.voice, wanted});
        const float wantedBefore = std::exchange(heard->second.wanted, wanted);
        const std::string clip = sounding.clip ? sounding.clip->name : "a clip";
        if (mixed == mixing_.end()) {
            // The mixer keeps time with the wall clock: a short clip may be over before the frame is.
            const bool lasts = sounding.clip && sounding.clip->Length() >= kLongEnoughSeconds;
            if (isNew && lasts)
                Fail("sound", *source.Object(), fmt::format("started {} on frame {}, unheard", clip, frame_));
            continue;
        }
        anyHeard_ = true;
        if (std::abs(mixed->second - wanted) <= kGainTolerance) continue;
        if (std::abs(mixed->second - wantedBefore) <= kGainTolerance) continue;
        Fail("sound", *source.Object(),
             fmt::format("plays {} at {:.3f} on frame {}, not at {:.3f}: its volume {:.3f} times the master's {:.3f}",
                         clip, mixed->second, frame_, wanted, Clamp01(source.volume * sounding.volumeScale),
                         AudioListener::Volume()));
    }
}

// No two controls that would both take a tap now cover each other.
void FrameRules::CheckControls() {
    std::vector<Rect> bounds;
    std::erase_if(controls_, [&](const Ref<SceneObject>& control) {
        const std::optional<Rect> area = TapArea(*control);
        if (area) bounds.push_back(*area);
        return !area;
    });
    std::map<SceneObject*, bool> touchable;
    const auto canTouch = [&](const Ref<SceneObject>& control) {
        const auto [known, added] = touchable.emplace(control.Get(), false);
        if (added) known->second = Player::CanTouch(control);
        return known->second;
    };
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        for (std::size_t j = i + 1; j < controls_.size(); ++j) {
            const Rect shared = Intersection(bounds[i], bounds[j]);
            const Vec2 least =
                glm::max(Vec2(kOverlapPixels), glm::min(bounds[i].Size(), bounds[j].Size()) * kOverlapShare);
            if (shared.width < least.x || shared.height < least.y) continue;
            if (!canTouch(controls_[i]) || !canTouch(controls_[j])) continue;
            Fail("controls", *controls_[i],
                 fmt::format("and {} both take a tap on frame {}, and overlap by {:.0f} x {:.0f} pixels",
                             controls_[j]->Path(), frame_, shared.width, shared.height));
        }
    }
}

void FrameRules::Fail(const std::string& rule, const SceneObject& object, const std::string& what) {
    if (!failed_.insert(rule + ' ' + object.Path()).second) return;
    LogError("{} rule: {} {}", rule, object.Path(), what);
    if (onFail_) onFail_(fmt::format("{} rule {}", rule, object.name));
}

}  // namespace pavolia::playtest
