/*
 * Spins a wheel to a reward that is drawn before it starts to turn, and then shows that reward
 * enlarged. The spin, the pulse and the move to the light each start the next on completion, and
 * they share _rewardIndex. The children of content must therefore stand in the order of the
 * wheel's segments.
 */
#include "levels/popups/finish_reward_pop_up.h"

#include "engine/canvas/image.h"
#include "engine/scene/type.h"
#include "engine/system/random.h"
#include "engine/tween/tween.h"

namespace pavolia {
namespace {

/// The last of the wheel's six segments is never won.
constexpr int kRewardCount = 5;
constexpr float kSegmentDegrees = 60;
// Whole turns leave the wheel at the angle where it began, so the reward's share alone decides
// where it stops.
constexpr float kFullTurnsDegrees = 6 * 360;
constexpr float kSpinSeconds = 8;
constexpr float kWonScale = 1.2f;
constexpr float kStepSeconds = 0.5f;

}  // namespace

PAVOLIA_COMPONENT(FinishRewardPopUp);

void FinishRewardPopUp::Data::Describe(Type<Data>& type) {
    type.Field("lv", &Data::lv).Field("id", &Data::id).Field("img", &Data::img);
}

void FinishRewardPopUp::Describe(Type<FinishRewardPopUp>& type) {
    type.Base<BasePopUp>()
        .Field("bg", &FinishRewardPopUp::bg)
        .Field("btnSpin", &FinishRewardPopUp::btnSpin)
        .Field("spinContent", &FinishRewardPopUp::spinContent)
        .Field("content", &FinishRewardPopUp::content)
        .Field("spinCurveEase", &FinishRewardPopUp::spinCurveEase)
        .Field("particles", &FinishRewardPopUp::particles)
        .Field("finishMask", &FinishRewardPopUp::finishMask)
        .Field("lightImage", &FinishRewardPopUp::lightImage)
        .Field("csv", &FinishRewardPopUp::csv)
        .Field("datas", &FinishRewardPopUp::datas)
        .Field("autoMap", &FinishRewardPopUp::autoMap)
        .Method("OnClickSpin", &FinishRewardPopUp::OnClickSpin)
        .Method("PlayParticles", &FinishRewardPopUp::PlayParticles);
}

void FinishRewardPopUp::OnClickSpin() {
    if (!IsEnabled()) return;
    _rewardIndex = Random::Int(0, kRewardCount);
    // A second tap would draw another index while the wheel is still turning towards the first.
    // Nothing in this class turns the button on again.
    btnSpin->raycastTarget = false;
    tween::Kill(btnSpin->Object());
    PlayParticles(true);
    // Index 2 gives 2160 + 120 = 2280 degrees. The turn is relative, so the wheel has to start
    // with segment 0 at the winning place.
    const float clockwise = kFullTurnsDegrees + kSegmentDegrees * static_cast<float>(_rewardIndex);
    tween::Rotate(spinContent->Object(), -clockwise, kSpinSeconds)
        .Relative()
        .With(spinCurveEase)
        .OnComplete(this, [this] { OnSpinComplete(); });
}

void FinishRewardPopUp::OnSpinComplete() {
    const Ref<SceneObject> reward = content->Child(_rewardIndex);
    Sequence(reward)
        .Append(tween::Scale(reward, kWonScale, kStepSeconds))
        .Append(tween::Scale(reward, 1, kStepSeconds))
        .OnComplete(this, [this] { ShowRewardAnimation(); });
}

void FinishRewardPopUp::ShowRewardAnimation() {
    // The popup may have begun to close during the second that the pulse takes.
    if (IsClosing()) return;
    finishMask->SetActive(true);
    const Ref<SceneObject> reward = content->Child(_rewardIndex);
    // From here on the later children of content move up by one, so _rewardIndex no longer finds
    // this reward there.
    reward->SetParent(finishMask);
    tween::Move(reward, lightImage->Position(), kStepSeconds);
    tween::Scale(reward, kWonScale, kStepSeconds);
}

void FinishRewardPopUp::PlayParticles(bool play) {
    for (const Ref<ParticleSystem>& system : particles) play ? system->Play() : system->Stop();
}

Routine FinishRewardPopUp::DelayCallFunc(float delay, std::function<void()> callback) {
    return WaitThen(delay, std::move(callback));
}

}  // namespace pavolia
