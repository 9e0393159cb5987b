/*
 * Plays the states of the `Animator` on the same object by number or name, and draws the slots
 * below the root bone as one sorted list. Loading checks every listed name, so playing by number
 * needs only a range check. Drawing and bounds both gather the shown slots afresh, into one buffer
 * that they share.
 */
#include "engine/animation/armature.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/field_error.h"
#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {

PAVOLIA_COMPONENT(Armature);

void Armature::Describe(Type<Armature>& type) {
    type.Base<Renderer>()
        .Field("rootBone", &Armature::rootBone_)
        .Field("animations", &Armature::animations)
        .Field("animationIndex", &Armature::animationIndex_)
        .Field("crossFade", &Armature::crossFade)
        .Field("onCanvas", &Armature::onCanvas_)
        .Method("PlayIndex", &Armature::PlayIndex);
}

// Only the nearest armature is asked. An object below it but outside its root bone gets null, even
// if another armature lies further up.
Ref<Armature> Armature::Of(const SceneObject& object) {
    const Ref<Armature> nearest = object.GetComponentInParent<Armature>();
    return nearest && object.IsInside(nearest->rootBone_) ? nearest : nullptr;
}

namespace {

struct Plays {
    Event<const Armature&, int> played;
};

}  // namespace

Event<const Armature&, int>& Armature::OnPlayed() {
    return Global<Plays>().played;
}

void Armature::Play(int index, std::optional<float> fadeSeconds) {
    Play(index, nullptr, nullptr, fadeSeconds);
}

void Armature::Play(const std::string& name, std::optional<float> fadeSeconds) {
    const auto listed = std::ranges::find(animations, name);
    // An unknown name must leave the index as it was, since `CrossFade` will refuse it. With
    // `animations` of "idle" and "run", playing "run" gives 1, and a state in neither place gives
    // -1.
    if (GetAnimator()->HasState(name)) {
        animationIndex_ = listed == animations.end() ? -1 : static_cast<int>(listed - animations.begin());
    }
    GetAnimator()->CrossFade(name, fadeSeconds.value_or(crossFade));
}

void Armature::Play(int index, Ref<Tracked> owner, std::function<void()> onEnd, std::optional<float> fadeSeconds) {
    if (index < 0 || index >= std::ssize(animations)) {
        return LogError("The armature on {} has no animation {}", Object()->Path(), index);
    }
    animationIndex_ = index;
    GetAnimator()->CrossFade(animations[index], fadeSeconds.value_or(crossFade));
    // Has to follow `CrossFade`, which clears the callbacks that are waiting. An empty `onEnd` is
    // ignored there.
    GetAnimator()->WhenEnded(owner, std::move(onEnd));
    OnPlayed().Raise(*this, index);
}

void Armature::DrawOnCanvas(Batcher& batcher, const CanvasContext& context) {
    if (drawnByOther) DrawSlots(batcher, context);
}

Rect Armature::LocalBounds() const {
    const Affine fromWorld = Object()->WorldMatrix().Inverse();
    std::optional<Rect> bounds;
    for (const Slot* slot : ShownSlots()) {
        const Rect piece = BoundsOf(slot->LocalBounds(), fromWorld * slot->Object()->WorldMatrix());
        // The first piece stands in for the missing bounds; starting from an empty `Rect` could
        // stretch the result to a place where no slot is.
        const Rect rest = bounds.value_or(piece);
        bounds = Rect::Between(glm::min(rest.Min(), piece.Min()), glm::max(rest.Max(), piece.Max()));
    }
    return bounds.value_or(Rect{});
}

void Armature::OnLoaded() {
    const Ref<Animator> animator = GetAnimator();
    if (!rootBone_ || !animator) throw FieldError("rootBone", "", "an Armature comes with a `rig`");
    for (const std::string& name : animations) {
        if (!animator->HasState(name)) throw FieldError("animations", name, fmt::format("there is no clip '{}'", name));
    }
    // The default index 0 would fail the range check below when there are no animations. -1 passes
    // it, as `std::ssize` is signed.
    if (animations.empty() && animationIndex_ == 0) animationIndex_ = -1;
    if (animationIndex_ >= std::ssize(animations)) {
        throw FieldError("animationIndex", "", fmt::format("there is no animation {}", animationIndex_));
    }
    // Fills in only a state that is still unset. The empty string counts as set, so the animator
    // does not pick its first clip in its place.
    if (!animator->state_) animator->state_ = animationIndex_ < 0 ? "" : animations[animationIndex_];

    const float pixel = onCanvas_ ? 1 : 1 / kPixelsPerUnit;
    rootBone_->SetLocalScale({pixel, pixel, 1});
}

void Armature::ChooseWhoDraws() {
    drawnByOther = onCanvas_ && Canvas::Of(*Object());
}

// The result is the shared buffer, which the next call clears and fills again, so do not keep it
// or call this while looping over it.
const std::vector<const Slot*>& Armature::ShownSlots() const {
    shownSlots_.clear();
    if (rootBone_) CollectSlots(*rootBone_);
    return shownSlots_;
}

void Armature::CollectSlots(const SceneObject& bone) const {
    // An inactive bone hides its whole branch, not just its own slot.
    if (!bone.IsActive()) return;
    const Slot* slot = bone.GetComponent<Slot>();
    if (slot && slot->IsEnabled() && slot->armature_ == this && slot->Display()) {
        // Going in after its equals keeps slots of one order in the order of the walk, a parent
        // before its children: 1 put into 0, 1, 2 lands just before the 2.
        shownSlots_.insert(std::ranges::upper_bound(shownSlots_, slot->sortingOrder, {}, &Slot::sortingOrder), slot);
    }
    for (const auto& child : bone.Children()) CollectSlots(*child);
}

void Armature::DrawSlots(Batcher& batcher, const CanvasContext& context) const {
    for (const Slot* slot : ShownSlots()) slot->DrawWith(batcher, context.Tint(), context.clip);
}

}  // namespace pavolia
