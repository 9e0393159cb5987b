/*
 * Answers show and hide events by placing hint objects at world positions for as long as the
 * component is active. Place makes a hint from its template or takes the one it is given, and the
 * show methods keep the result in a field for the next event. Hiding only deactivates the object,
 * so it can be shown again without being built anew.
 */
#include "ui/widgets/game_indicatior.h"

#include "core/audio_manager.h"
#include "core/messenger.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace pavolia {
namespace {

constexpr float kLeanStartDegrees = 10;
constexpr float kLeanSwingDegrees = 20;
constexpr float kLeanSwingSeconds = 0.5f;

}  // namespace

PAVOLIA_COMPONENT(GameIndicatior);
PAVOLIA_COMPONENT(TapIndicator);

void GameIndicatior::Describe(Type<GameIndicatior>& type) {
    type.Field("tapIndicator", &GameIndicatior::tapIndicator)
        .Field("leanIndicator", &GameIndicatior::leanIndicator)
        .Field("starParticle", &GameIndicatior::starParticle)
        .Field("eatParticle", &GameIndicatior::eatParticle);
}

void GameIndicatior::OnActivate() {
    Messenger::AddListener(EVENT_SHOW_TAP, this, &GameIndicatior::ShowTap);
    Messenger::AddListener(EVENT_HIDE_TAP, this, &GameIndicatior::HideTap);
    Messenger::AddListener(EVENT_SHOW_LEAN, this, &GameIndicatior::ShowLean);
    Messenger::AddListener(EVENT_HIDE_LEAN, this, &GameIndicatior::HideLean);
    Messenger::AddListener(EVENT_SHOW_STAR, this, &GameIndicatior::ShowStar);
    Messenger::AddListener(EVENT_SHOW_EAT_PARTICLE, this, &GameIndicatior::ShowEatParticle);
}

void GameIndicatior::OnDeactivate() {
    // These must mirror the list in OnActivate: a listener added there but not removed here would
    // still be called while the component is inactive.
    Messenger::RemoveListener(EVENT_SHOW_TAP, this, &GameIndicatior::ShowTap);
    Messenger::RemoveListener(EVENT_HIDE_TAP, this, &GameIndicatior::HideTap);
    Messenger::RemoveListener(EVENT_SHOW_LEAN, this, &GameIndicatior::ShowLean);
    Messenger::RemoveListener(EVENT_HIDE_LEAN, this, &GameIndicatior::HideLean);
    Messenger::RemoveListener(EVENT_SHOW_STAR, this, &GameIndicatior::ShowStar);
    Messenger::RemoveListener(EVENT_SHOW_EAT_PARTICLE, this, &GameIndicatior::ShowEatParticle);
}

// The caller has to store what comes back, because Place itself remembers nothing and would make
// another copy for a null hint.
Ref<SceneObject> GameIndicatior::Place(Ref<SceneObject> hint, const std::string& templateName, Vec3 worldPosition) {
    if (!hint) hint = Instantiate(templateName, Object());
    if (!hint) return nullptr;
    // Moved before it is activated, so a reused hint does not come alive at its former place.
    hint->SetPosition(worldPosition);
    hint->SetActive(true);
    return hint;
}

void GameIndicatior::ShowTap(Vec3 worldPosition) {
    tapIndicator = Place(tapIndicator, "TapIndicator", worldPosition);
}

void GameIndicatior::HideTap() {
    if (tapIndicator) tapIndicator->SetActive(false);
}

void GameIndicatior::ShowLean(Vec3 worldPosition, bool directionRight) {
    leanIndicator = Place(leanIndicator, "LeanIndicator", worldPosition);
    if (!leanIndicator) return;
    // The sign serves twice. Leaning right gives an x scale of -1, which mirrors the picture, and
    // a start angle of -10 degrees; leaning left gives 1 and 10.
    const float side = directionRight ? -1 : 1;
    const Vec3 scale = leanIndicator->LocalScale();
    // The x scale is replaced outright, so a width scale set in the template is lost, while y and
    // z are kept.
    leanIndicator->SetLocalScale({side, scale.y, scale.z});
    // The swing below is relative to the present angle, so a reused hint has to be put back to its
    // start angle first.
    leanIndicator->SetLocalRotation(side * kLeanStartDegrees);
    // The swing has no end of its own. Without this, a second event before HideLean would add
    // another swing to the one still running.
    tween::Kill(leanIndicator);
    tween::LocalRotate(leanIndicator, kLeanSwingDegrees, kLeanSwingSeconds)
        .Relative()
        .With(Ease::InOutQuad)
        .Loops(kForever, Loop::Yoyo);
}

void GameIndicatior::HideLean() {
    if (!leanIndicator) return;
    // Deactivating alone would leave the endless swing in existence, so it is ended first.
    tween::Kill(leanIndicator);
    leanIndicator->SetActive(false);
}

void GameIndicatior::ShowStar(Vec3 worldPosition) {
    PlayEffect("Sounds/Magic zing");
    // The field holds the particle component while Place works on objects, hence the step to its
    // object and back. The sound above plays even if the template is missing.
    const auto star = Place(starParticle ? starParticle->Object() : nullptr, "UIStar", worldPosition);
    if (!star) return;
    starParticle = star->GetComponent<Particle2DUI>();
    starParticle->Play();
}

void GameIndicatior::ShowEatParticle(Vec3 worldPosition) {
    if (!eatParticle) {
        // If the template is missing the field stays null, and the next event tries again. A new
        // system is only placed and activated here; Clear and Play are for a reused one.
        if (const auto made = Place(nullptr, "EatParticle", worldPosition))
            eatParticle = made->GetComponent<ParticleSystem>();
    } else if (!eatParticle->IsPlaying()) {
        eatParticle->Object()->SetPosition(worldPosition);
        eatParticle->Clear();
        eatParticle->Play();
    }
}

void TapIndicator::Describe(Type<TapIndicator>& type) {
    type.Field("area", &TapIndicator::area).Field("finger", &TapIndicator::finger);
}

}  // namespace pavolia
