/*
 * Treats the patient with tools that work in two ways. Paper and towel fade dirt a little with
 * each hover, through the shared Wipe. X-ray, ice bag and needle are taken from the child's hand
 * and open a popup or a second bar; the work is taken up again by RefreshBandageDisplay, CoolBump
 * or OnStitched, which stamp the tool. Ice bag and needle keep their current collider over that
 * pause, because the later methods find the target through it. Moans are heard only between
 * ShowZuli and OnGameDone.
 */
#include "levels/cure/cure_game_view_controller.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "levels/cure/cure_ui_controller.h"
#include "levels/design/design.h"
#include "levels/scaffold/icon_bar.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "tools/paint/render_texture_painter.h"
#include "ui/popups/block_layer.h"

namespace pavolia {
namespace {

constexpr const char* kRubbingSound = "Sounds/LV5/towel";
constexpr const char* kStitchingSound = "Sounds/LV5/needle";

// The numbers are handed to Armature::Play as they are.
enum NeedleAnimation { kStitch = 1, kReady = 2 };
// Child places under a wound, counted from 0, so the order here must match the scene.
enum WoundPart { kScratch, kRing, kPatch };

// Needs a tool that has a current collider, so callers fetch the target before they remove it.
Ref<SceneObject> TargetOf(Ref<CollisionTriggerTool> tool) {
    return tool->currentCollider()->Object();
}

}  // namespace

PAVOLIA_COMPONENT(CureGameViewController);

void CureGameViewController::Describe(Type<CureGameViewController>& type) {
    using View = CureGameViewController;
    type.Base<ToolLevelView>()
        .Field("mainArmature", &View::mainArmature)
        .Field("xrayDisplay", &View::xrayDisplay)
        .Field("container", &View::container)
        .Field("xRayTool", &View::xRayTool)
        .Field("needleTool", &View::needleTool)
        .Field("bandage", &View::bandage)
        .Field("bandageBackground", &View::bandageBackground)
        .Field("bandagePattern", &View::bandagePattern)
        .Field("bandagePainter", &View::bandagePainter)
        .Field("bandageContainer", &View::bandageContainer)
        .Field("iceBagFly", &View::iceBagFly)
        .Method("OnPaperHoverTarget", &View::OnPaperHoverTarget)
        .Method("OnTowlHoverTarget", &View::OnTowlHoverTarget)
        .Method("OnXRayHoverTarget", &View::OnXRayHoverTarget)
        .Method("OnIceBagHoverTarget", &View::OnIceBagHoverTarget)
        .Method("OnNeedleHoverTarget", &View::OnNeedleHoverTarget)
        .Method("ChangeIceBag", &View::ChangeIceBag)
        .Method("ChangePatch", &View::ChangePatch);
}

// Ties the scanner and the needle picture to the drag: each shows from the moment its tool is
// picked up until the tool has flown back. The needle also zooms in on the body for that time.
void CureGameViewController::OnFirstFrame() {
    const Ref<SceneObject> scanner = xRayTool->Object()->Child(0);
    xRayTool->OnBeginDragAction.Add(this, [scanner] { scanner->SetActive(true); });
    xRayTool->OnTweenOverAction.Add(this, [scanner] { scanner->SetActive(false); });

    const Ref<SceneObject> needle = needleTool->Object()->Child(0);
    needleTool->OnBeginDragAction.Add(this, [this, needle] {
        needle->SetActive(true);
        needle->GetComponent<Armature>()->Play(kReady);
        ZoomInBody();
    });
    needleTool->OnTweenOverAction.Add(this, [this, needle] {
        needle->SetActive(false);
        ZoomOut();
    });
    xrayDisplay->SetActive(false);
}

void CureGameViewController::Tick() {
    constexpr float kSecondsBetweenMoans = 10;
    if (!_isGameStart || _isGameDone) return;
    _painfulTick += Time::Delta();
    if (_painfulTick < kSecondsBetweenMoans) return;
    // Starting again from zero gives one moan at most, however long a frame has lasted.
    _painfulTick = 0;
    PlayEffect("Sounds/LV5/painful");
}

void CureGameViewController::ShowZuli() {
    _isGameStart = true;
    const Ref<SceneObject> zuli = mainArmature->Object();
    zuli->SetActive(true);
    // The move is relative, so Zuli has to wait one world width to the right of the final place.
    // The x-ray display comes on only when the slide is over.
    tween::LocalMoveX(zuli, -kWorldWidth, 0.7f).Relative().With(Ease::OutBack).OnComplete(this, [this] {
        xrayDisplay->SetActive(true);
    });
}

void CureGameViewController::ZoomInBody() {
    Zoom(container, 1.8f, {-0.71f, -0.2f, 0});
}

void CureGameViewController::ZoomOut(std::function<void()> callBack) {
    const Tween zoom = Zoom(container, 1, Vec3(0));
    // The callback may be empty, as in the plain ZoomOut() of the needle.
    if (callBack) zoom.OnComplete(this, std::move(callBack));
}

void CureGameViewController::OnGameDone() {
    constexpr int kZuliIsMended = 1;
    _isGameDone = true;
    mainArmature->Play(kZuliIsMended);
    ToolLevelView::OnGameDone();
}

Ref<CollisionTriggerTool> CureGameViewController::Tool(ToolIndex index) const {
    return tools.at(index)->GetComponent<CollisionTriggerTool>();
}

// Progress follows the fading itself: alpha 0.7 reports 0.3, and the 0 that Wipe returns at the
// end reports 1.
void CureGameViewController::OnPaperHoverTarget(Ref<CollisionTriggerTool> tool) {
    ReportProgress(tool, 1 - Wipe(tool, /*faintest=*/0.1f));
}

void CureGameViewController::OnTowlHoverTarget(Ref<CollisionTriggerTool> tool) {
    if (Wipe(tool, /*faintest=*/0.2f) > 0) return;
    ReportProgress(tool, FinishedFraction(tool));
    // Wipe has already removed the finished collider, so a count of 0 means that this was the last
    // stain.
    if (tool->targetColliderCount == 0) PlayEffect("Vo/21", 0.5f);
}

// Returns the alpha that is left, and exactly 0 once the dirt is finished, which is what
// OnTowlHoverTarget tests for.
float CureGameViewController::Wipe(Ref<CollisionTriggerTool> tool, float faintest) {
    constexpr float kWipedPerHover = 0.01f;
    const Ref<SceneObject> dirt = TargetOf(tool);
    float& alpha = dirt->GetComponent<Slot>()->color.a;
    alpha -= kWipedPerHover;
    // Dirt this faint is hardly seen, so the rest is dropped at once. From alpha 1 down to 0.1
    // takes about 90 hovers.
    if (alpha > faintest) return alpha;

    alpha = 0;
    // Refers to locals of this call, so it has to run before Wipe returns.
    const auto onAllClean = [&] {
        tool->StopSounds();
        SendBackDone(tool);
    };
    tool->RemoveCurrentCollider(onAllClean, /*destroy=*/true);
    Page()->ShowSmallBurst(dirt->Child(0)->Position());
    return 0;
}

Routine CureGameViewController::OnXRayHoverTarget(Ref<CollisionTriggerTool> tool) {
    const Ref<SceneObject> target = TargetOf(tool);
    const Ref<SceneObject> xRay = tool->Object();
    // The tool leaves the child's hand first, so that the drag does not pull against the tween.
    TakeFromHand(tool);
    xRay->Child(0)->Child(0)->SetActive(true);
    PlayEffect("Sounds/LV5/detected");
    co_await tween::Move(xRay, target->Child(0)->Position() + Vec3(-0.1f, 0.5f, 0), 0.5f);

    PlayEffect("Vo/66");
    // An even number of yoyo passes brings the scale back to where it was, after 10 * 0.15 = 1.5
    // seconds.
    co_await tween::Scale(xRay, xRay->LocalScale() * 1.1f, 0.15f).Loops(10, Loop::Yoyo).With(Ease::InOutSine);
    HudAs<CureUIController>()->ShowBandagePopup(target);
    ReturnToBar(tool);
}

void CureGameViewController::RefreshBandageDisplay(const Design& design) {
    bandage->SetActive(true);
    design.ShowOn({bandageBackground, bandagePattern, bandagePainter, bandageContainer});
    // The x-ray is stamped here, when a bandage design is shown, and not at the end of its scan.
    SetToolDone(Tool(kXRay)->Object());
    Page()->ShowSmallBurst(bandageContainer->Position());
}

// Leaves the bag lying on the sore spot with its collider still current; CoolBump later rubs from
// there and removes the collider.
Routine CureGameViewController::OnIceBagHoverTarget(Ref<CollisionTriggerTool> tool) {
    const Vec3 spot = TargetOf(tool)->Child(0)->Position() + Vec3(0, 0.2f, 0);
    TakeFromHand(tool);
    co_await tween::Jump(tool->Object(), spot, /*height=*/0.5f, /*jumps=*/1, 0.5f);
    HudAs<CureUIController>()->ShowSecondBar(CureUIController::kIceBags);
    BlockLayer::Remove(0.1f);
}

void CureGameViewController::ChangeIceBag(Ref<SceneObject> button) {
    const Ref<SceneObject> flight = iceBagFly->Object();
    // The same object flies for each pick, so an earlier flight is ended before it is sent off
    // again from the new button.
    tween::Kill(flight);
    iceBagFly->sprite = PictureOfIcon(button);
    flight->SetPosition(button->Position());
    flight->SetActive(true);
    tween::Move(flight, Tool(kIceBag)->Object()->Position(), 0.5f).OnComplete(this, [this, flight] {
        Tool(kIceBag)->tool_default_Image->sprite = iceBagFly->sprite;
        flight->SetActive(false);
    });
}

void CureGameViewController::StartIceBagAnimation() {
    StartRoutine(CoolBump());
}

Routine CureGameViewController::CoolBump() {
    const Ref<CollisionTriggerTool> iceBag = Tool(kIceBag);
    Page()->PlayRandomSoundImmediately();
    BlockLayer::Show();
    PlayLoop(kRubbingSound);
    // Eight yoyo passes of half a second rub for 4 seconds and end where they began. Touches stay
    // blocked and the sound loops for just that time.
    co_await tween::MoveX(iceBag->Object(), 0.2f, 0.5f).Relative().Loops(8, Loop::Yoyo).With(Ease::InOutSine);

    StopLoop(kRubbingSound);
    BlockLayer::Remove();
    // No callback is needed, since the steps below send the bag back and stamp it in any case.
    iceBag->RemoveCurrentCollider({}, /*destroy=*/true);
    iceBag->drager()->BackPosition();
    SetToolDone(iceBag->Object());
    PlayEffect("Vo/68", 0.5f);
}

void CureGameViewController::OnNeedleHoverTarget(Ref<CollisionTriggerTool> tool) {
    // Measured from the drag's trigger, not from the tool's origin, so that the trigger is what
    // meets the wound. With the trigger at (1, 1) and the wound at (3, 2) the tool moves by (2,
    // 1).
    const Vec3 way = TargetOf(tool)->Position() - tool->drager()->Trigger()->Position();
    TakeFromHand(tool);
    tween::Move(tool->Object(), way, 0.2f).Relative();
    HudAs<CureUIController>()->ShowSecondBar(CureUIController::kPatches);
    BlockLayer::Remove(0.2f);
}

// Acts on the wound the needle is at now, so picks may follow one another and the last one stays.
void CureGameViewController::ChangePatch(Ref<SceneObject> button) {
    TargetOf(Tool(kNeedle))->Child(kPatch)->GetComponent<SpriteRenderer>()->sprite = PictureOfIcon(button);
}

void CureGameViewController::StartNeedleAnimation() {
    BlockLayer::Show();
    PlayLoop(kStitchingSound);
    const Ref<SceneObject> needle = needleTool->Object()->Child(0);
    needle->SetActive(false);
    needle->SetActive(true);
    // The rest of the work waits in OnStitched, which lifts the block and the sound only as far as
    // it is reached by this callback.
    needle->GetComponent<Armature>()->Play(kStitch, this, [this] { OnStitched(); });
}

void CureGameViewController::OnStitched() {
    const Ref<CollisionTriggerTool> tool = Tool(kNeedle);
    // Fetched while the collider is still current; the last step of this method removes it.
    const Ref<SceneObject> wound = TargetOf(tool);
    LogInfo("Animation Done");
    StopLoop(kStitchingSound);
    // The ring goes before the scratch: taking child 0 away first could move the ring down to its
    // place.
    wound->Child(kRing)->Destroy();
    wound->Child(kScratch)->Destroy();
    Page()->ShowSmallBurst(wound->Position());

    // This switches the drag on, so it comes before a finished needle is retired.
    ReturnToBar(tool);
    // Stamps the needle after the last wound only; until then it just goes back to the bar.
    const auto onAllStitched = [&] {
        SetToolDone(tool->Object());
        PlayEffect("Vo/34");
    };
    tool->RemoveCurrentCollider(onAllStitched, /*destroy=*/false);
}

}  // namespace pavolia
