/*
 * Wears the mess of the clean-up level away bit by bit: hovers of the extinguisher, towel and
 * blower lower a particle limit or an alpha until a last step finishes the target, while the broom
 * pushes rubbish aside and the bottle is set down on its spots. The fragrance runs through several
 * methods. The finished blower slides out and makes room for its tool, the tool's hover opens the
 * second bar, ChangeFragrance shows each pick, and OnChangeFragranceDone stamps the tool when the
 * HUD reports the first bar back. The foam is aimed separately in LateTick, at the collider of the
 * extinguisher noted by its hover handler.
 */
#include "levels/clean_up/cleanup_game_view_controller.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/slot.h"
#include "engine/canvas/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/type.h"
#include "levels/clean_up/cleanup_ui_controller.h"
#include "levels/scaffold/icon_bar.h"
#include "platform/ads/ads_manager.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/optional_parts.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/masks/mask_tweener.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/display_switchers.h"

namespace pavolia {
namespace {

constexpr const char* kPlaceSound = "Sounds/LV3/place";
// The place in `tools` of the icon that OnChangeFragranceDone stamps.
constexpr int kFragranceIcon = 2;

/// Takes a few particles away, unless that would leave no more than `fewest`.
bool Thin(ParticleSystem& particles, int fewest) {
    constexpr int kPerHover = 3;
    // With a limit of 14 and `fewest` 10 the first call lowers it to 11 and the next is refused,
    // since 8 would be too few. A refusal changes nothing, and the callers take it as the sign to
    // finish.
    if (particles.maxParticles - kPerHover <= fewest) return false;
    particles.maxParticles -= kPerHover;
    return true;
}

/// Sends a jet from where it is to land on `goal`, slowed by its own drag: held beside the fire or set on it, the foam
/// falls on the fire and nowhere else.
void AimAt(ParticleSystem& jet, Vec2 goal) {
    constexpr float kPaceSpread = 0.05f;
    const Vec2 way = goal - Vec2(jet.Object()->Position());
    // With no distance there is no direction to work out, so the jet keeps its last aim.
    if (way == Vec2(0)) return;
    // The direction is counted from the jet object's own rotation, which is therefore taken off
    // the world angle.
    jet.direction = glm::degrees(std::atan2(way.y, way.x)) - jet.Object()->Rotation();
    const float life = Lerp(jet.lifetime.min, jet.lifetime.max, 0.5f);
    // A speed that decays with drag covers speed * (1 - e^(-drag * life)) / drag. Drag 2 over 1
    // second gives about 0.43, so a goal 4.3 away needs a pace of about 10. Without drag the
    // formula would divide by zero, and the reach is simply the lifetime.
    const float reachPerPace = jet.drag > 0 ? (1 - std::exp(-jet.drag * life)) / jet.drag : life;
    const float pace = glm::length(way) / reachPerPace;
    jet.speed = {pace * (1 - kPaceSpread), pace * (1 + kPaceSpread)};
}

}  // namespace

PAVOLIA_COMPONENT(CleanupGameViewController);

void CleanupGameViewController::Describe(Type<CleanupGameViewController>& type) {
    using View = CleanupGameViewController;
    type.Base<ToolLevelView>()
        .Field("zuliArmature", &View::zuliArmature)
        .Field("fragranceTool", &View::fragranceTool)
        .Field("fragranceTarget", &View::fragranceTarget)
        .Field("tableDirty", &View::tableDirty)
        .Field("glassStick", &View::glassStick)
        .Field("blinblin", &View::blinblin)
        .Method("OnExtinguisherHoverTarget", &View::OnExtinguisherHoverTarget)
        .Method("OnTowelHoverTarget", &View::OnTowelHoverTarget)
        .Method("OnBlowerHoverTarget", &View::OnBlowerHoverTarget)
        .Method("OnFragranceHoverTarget", &View::OnFragranceHoverTarget)
        .Method("OnBroomHoverTarget", &View::OnBroomHoverTarget)
        .Method("OnBroomTouchBegin", &View::OnBroomTouchBegin)
        .Method("OnBroomTouchEnd", &View::OnBroomTouchEnd)
        .Method("OnBottleHoverTarget", &View::OnBottleHoverTarget)
        .Method("ChangeFragrance", &View::ChangeFragrance);
}

void CleanupGameViewController::AfterStory() {
    AdsManager::Instance()->ShowInterstitialWithLoading();
}

void CleanupGameViewController::OnGameDone() {
    constexpr int kZuliRejoices = 6;
    zuliArmature->Play(kZuliRejoices);
    blinblin->Play();
    ToolLevelView::OnGameDone();
}

void CleanupGameViewController::OnExtinguisherHoverTarget(Ref<CollisionTriggerTool> tool) {
    constexpr int kLastFlames = 10;
    const Ref<SceneObject> target = tool->currentCollider()->Object();
    const auto fire = target->Parent()->GetComponent<ParticleSystem>();
    // Noted before the early return, so that LateTick can aim from the first hover on.
    extinguisher_ = tool;
    if (Thin(*fire, kLastFlames)) return;
    tool->StopSounds();
    fire->Stop();
    SetPlaying(tool->dragingParticle, false);
    Page()->ShowSmallBurst(target->Position());
    SendBackDone(tool);
}

// Idle until the extinguisher has hovered over the fire for the first time, and in frames where it
// has no current collider.
void CleanupGameViewController::LateTick() {
    // Aimed in each frame after the can has moved and before the foam comes out, so that foam sprayed while the can
    // is carried past the fire lands on it too.
    if (!extinguisher_ || !extinguisher_->hoverParticle || !extinguisher_->currentCollider()) return;
    if (extinguisher_->hoverParticle->IsEmitting()) {
        AimAt(*extinguisher_->hoverParticle, Vec2(extinguisher_->currentCollider()->Object()->Position()));
    }
}

void CleanupGameViewController::OnTowelHoverTarget(Ref<CollisionTriggerTool> tool) {
    constexpr float kWipedPerHover = 0.03f;
    const auto stain = tool->currentCollider()->GetComponent<Slot>();
    // A stain of full alpha takes 34 hovers: 33 leave about 0.01, and the last is held at 0.
    stain->color.a = std::max(stain->color.a - kWipedPerHover, 0.0f);
    if (stain->color.a > 0) return;
    tool->RemoveCurrentCollider([&] { SendBackDone(tool); }, true);
    // Progress counts whole stains here, not the fading of the present one.
    ReportProgress(tool, FinishedFraction(tool));
    Page()->ShowSmallBurst(stain->Object()->Position());
}

void CleanupGameViewController::OnBlowerHoverTarget(Ref<CollisionTriggerTool> tool) {
    constexpr int kLastSpecks = 20;
    constexpr float kBlownPerHover = 0.01f;
    const auto dust = tool->currentCollider()->GetComponent<ParticleSystem>();
    // A reference into the slot, so that writing to it changes the table itself.
    Color& dirt = tableDirty->GetComponent<Slot>()->color;
    // The dirt fades along with the dust. From a limit of 50, nine hovers bring the dust to 23 and
    // take 0.09 off the dirt; the tenth is refused, and what dirt is left goes at once.
    if (Thin(*dust, kLastSpecks)) {
        dirt.a = std::max(dirt.a - kBlownPerHover, 0.0f);
        return;
    }
    dirt = kClear;
    tool->StopSounds();
    tool->dragingParticle->Stop();
    dust->Stop();
    SetToolOn(tool, false);
    Page()->ShowSmallBurst(dust->Object()->Position());
    StartRoutine(ReplaceBlower(tool->Object()));
}

Routine CleanupGameViewController::ReplaceBlower(Ref<SceneObject> blower) {
    // A full design width carries the blower off to the right from wherever it stands. The
    // fragrance tool appears only after that, so the two are not seen together.
    co_await tween::LocalMoveX(blower, kDesignSize.x, 0.5f).Relative().With(Ease::InBack);
    blower->SetActive(false);
    ShowFragranceToolDrag(0.5f);
    fragranceTool->SetActive(true);
}

void CleanupGameViewController::ShowFragranceToolDrag(float delay) {
    // Any tool may come next, so the hand that shows the new one goes at the child's next touch, whatever it is for,
    // rather than gliding on while another tool is at work.
    After(delay, [this] {
        const auto drag = fragranceTool->GetComponent<UIDrag>();
        HudAs()->Remind(LevelHud::HandPath::Carrying(*drag, fragranceTarget->Position()));
    });
}

// The block layer goes up before the hop and comes off only when the second bar is shown, so that
// no touch gets in between.
Routine CleanupGameViewController::OnFragranceHoverTarget(Ref<CollisionTriggerTool> tool) {
    const Ref<SceneObject> target = tool->currentCollider()->Object();
    SetToolOn(tool, false);
    BlockLayer::Show();
    target->GetComponent<SpriteRenderer>()->SetEnabled(true);
    SendBackAtOnce(tool);
    // Start and end are the same place, so the target hops once on the spot.
    co_await tween::Jump(target, target->Position(), 1, 1, 0.5f);

    PlayEffect(kPlaceSound);
    Page()->ShowSmallBurst(fragranceTarget->Position());
    const auto hud = HudAs<CleanupUIController>();
    // A quick child has picked the tool up before its hint came.
    hud->HideHandTip();
    hud->ShowSecondBar(hud->FragranceIcons);
    BlockLayer::Remove(0.1f);
    PlayEffect("Vo/20", 0.3f);
}

void CleanupGameViewController::ChangeFragrance(Ref<SceneObject> icon) {
    const Shared<Sprite> choice = PictureOfIcon(icon);
    // The tool shows the new picture at once, the target only when the flight lands.
    fragranceTool->Child(0)->GetComponent<Image>()->sprite = choice;

    const auto flight = fragranceTarget->Child(0)->GetComponent<SpriteRenderer>();
    flight->sprite = choice;
    flight->Object()->SetPosition(icon->Position());
    flight->SetEnabled(true);
    // A quick second pick reuses the same flying picture, so the tween of the first must not go on
    // pulling at it.
    tween::Kill(flight->Object());
    // The flight starts at the icon's world position and ends at local zero, which is on the
    // target, its parent.
    tween::LocalMove(flight->Object(), Vec3(0), 0.5f).OnComplete(this, [this, flight, choice] {
        fragranceTarget->GetComponent<SpriteRenderer>()->sprite = choice;
        Page()->ShowSmallBurst(fragranceTarget->Position());
        flight->SetEnabled(false);
    });
}

// Reached through CleanupUIController::OnFirstBarBack. The child may change the pick before that,
// which is why the tool is not stamped on its hover.
void CleanupGameViewController::OnChangeFragranceDone() {
    fragranceTarget->Child(1)->GetComponent<ParticleSystem>()->Play();
    Page()->ShowSmallBurst(fragranceTarget->Position());
    SetToolDone(tools.at(kFragranceIcon)->Object());
}

void CleanupGameViewController::OnBroomHoverTarget(Ref<CollisionTriggerTool> tool) {
    constexpr float kSweptOutX = -3;
    const Ref<Collider2D> target = tool->currentCollider();
    const Ref<SceneObject> rubbish = target->Object();
    // Each hover nudges the rubbish 0.15 to the left. A piece at -2.9 comes to rest at -3.05, and
    // the next hover sweeps it out.
    if (rubbish->LocalPosition().x < kSweptOutX) {
        tween::Kill(rubbish);
        tween::LocalMoveX(rubbish, -1, 0.5f).Relative().With(Ease::InBack).OnComplete(rubbish, [rubbish] {
            rubbish->Destroy();
        });
        const auto onSwept = [&] {
            LogInfo("OnSweepDone!!!");
            Page()->ShowSmallBurst({0, -2, 0});
            SendBackDone(tool);
            // The broom still has to fly back, so it is switched off when that flight is over.
            // This runs later and holds its own `tool`; `onSwept` refers to locals and must run
            // before this method returns.
            tool->drager()->OnTweenOverActionOnce.Add(this, [tool] { SetToolOn(tool, false); });
        };
        tool->RemoveTargetCollider(target, onSwept, false);
        // The collider goes now, so that the broom cannot hit the piece again, while the object
        // lives on until it has slid away.
        target->DestroyNow();
    } else {
        tween::LocalMoveX(rubbish, -0.15f, 0.3f).Relative();
    }
    // Comes after the Kill above, which would otherwise end it. The way back is to a fixed 1, so
    // that repeated pops do not add up.
    Sequence(rubbish).Append(tween::Scale(rubbish, 0.05f, 0.2f).Relative()).Append(tween::Scale(rubbish, 1, 0.1f));
}

Routine CleanupGameViewController::OnBottleHoverTarget(Ref<CollisionTriggerTool> tool) {
    const Ref<Collider2D> target = tool->currentCollider();
    const Ref<SceneObject> spot = target->Object();
    SetToolOn(tool, false);
    const Tween jump = tween::Jump(tool->Object(), spot->Position() - Vec3(0, 0.5f, 0), 1, 1, 0.7f);
    const auto onLastSpot = [&] {
        SetToolOn(tool, true);
        glassStick->displayIndex = 0;
        SetToolDone(tool->Object());
    };
    // Taken off the tool before the wait, so that this spot is already used up while the bottle is
    // in the air.
    tool->RemoveTargetCollider(target, onLastSpot, false);
    co_await jump;

    PlayEffect(kPlaceSound);
    Page()->PlayRandomSoundImmediately();
    Page()->ShowSmallBurst(spot->Position());
    // The last of the three children goes first, which leaves the places of children 0 and 1 as
    // they are.
    spot->Child(2)->Destroy();
    target->Destroy();
    spot->Child(0)->SetActive(true);
    spot->Child(1)->SetActive(false);
    spot->GetComponentInChildren<SpriteMaskTweener>()->play();
    SetToolOn(tool, true);
    SendBackAtOnce(tool);
}

}  // namespace pavolia
