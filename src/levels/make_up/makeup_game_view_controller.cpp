/*
 * Runs the steps of the make-up level, in which the potion, the tweezer, the spray, the ointment
 * and the coat are used on Zuli. The hover handlers take the tool out of the child's hand, keep
 * the blocking layer up while the effect plays, and lead to `SetToolDone` when the tool's work is
 * finished. `OnToolStamped` then enables the next entry of `tools` and points at it. Some steps
 * end outside their handler, in a callback of the plate, of the tool's way home or of Zuli's body,
 * so the layer may outlast the routine that showed it.
 */
#include "levels/make_up/makeup_game_view_controller.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"
#include "levels/make_up/magic_bottle.h"
#include "levels/make_up/sirelle_body.h"
#include "levels/make_up/tweezer_and_ointment.h"
#include "levels/scaffold/level_hud.h"
#include "tools/drag/collision_trigger_tool.h"
#include "tools/drag/ui_tool_complete_check.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/display_switchers.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

using View = MakeupGameViewController;

constexpr std::string_view kTweezer = "TweezerTool";
constexpr std::string_view kSpray = "LaserTool";
constexpr std::string_view kOintment = "OintmentTool";
// The ointment's place in `tools`, by which it is found before it can be dragged. It has to follow
// any change in the order of that list.
constexpr int kOintmentIndex = 3;

/// The animations of the tools' rigs. Only the ointment has the last.
enum ToolAnimation { kAtRest, kInUse, kSqueezing };

constexpr const char* kSpraySound = "Sounds/LV1/spray";

Ref<Armature> RigOf(View::Tool tool) {
    return tool->Object()->Child(0)->GetComponent<Armature>();
}

/// Takes the tool out of the child's hand and brings its point `held` to `place`.
Tween TakeTo(View::Tool tool, const SceneObject& held, Vec2 place) {
    SetToolOn(tool, false);
    // The whole tool is shifted by the distance that the held point still has to go. With the tip
    // at (1, 2) and the place at (3, 2), the tool moves by (2, 0) wherever its own centre is, and
    // its depth stays as it was.
    const Vec2 way = place - Vec2(held.Position());
    return tween::Move(tool->Object(), Vec3(way, 0), 0.3f).Relative();
}

/// Takes the tool out of the child's hand and brings its tip to `offset` from the target it hovers.
Tween TakeToTarget(View::Tool tool, Vec2 offset) {
    return TakeTo(tool, *tool->drager()->Trigger(), Vec2(tool->currentCollider()->Object()->Position()) + offset);
}

/// The spray is held this far beside the scale it mists, in world units from its nozzle, so that the bottle stays
/// off her face; its mist reaches that far.
constexpr Vec2 kSprayHold{0.8f, 0.1f};

/// Turns the spray, which is drawn misting to the left about its middle, to face the other way, and its mist with
/// it; twice undoes it.
void MirrorSpray(View::Tool tool) {
    const Ref<SceneObject> picture = RigOf(tool)->Object();
    const Vec3 scale = picture->LocalScale();
    picture->SetLocalScale(Vec3(-scale.x, scale.y, scale.z));
    const Ref<SceneObject> nozzle = tool->hoverParticle->Object();
    const Vec2 at = nozzle->AnchoredPosition();
    nozzle->SetAnchoredPosition(Vec2(-at.x, at.y));
    constexpr float kHalfTurn = 180;
    // Mirrored left to right, an angle d becomes 180 - d: mist leaving at 170 degrees now leaves
    // at 10, and a second call makes it 170 again.
    tool->hoverParticle->direction = kHalfTurn - tool->hoverParticle->direction;
}

}  // namespace

PAVOLIA_COMPONENT(MakeupGameViewController);

void MakeupGameViewController::Describe(Type<MakeupGameViewController>& type) {
    type.Base<ToolLevelView>()
        .Field("zuliAnimator", &View::zuliAnimator)
        .Field("doneZuliAnim", &View::doneZuliAnim)
        .Field("container", &View::container)
        .Field("toolMagicBottleClick", &View::toolMagicBottleClick)
        .Field("toolMagicBottleDrag", &View::toolMagicBottleDrag)
        .Field("plate", &View::plate)
        .Method("OnToolTouchBegin", &View::OnToolTouchBegin)
        .Method("OnToolTouchEnd", &View::OnToolTouchEnd)
        .Method("OnHoverBody", &View::OnHoverBody)
        .Method("OnHoverScales", &View::OnHoverScales)
        .Method("OnHoverFaceScale", &View::OnHoverFaceScale)
        .Method("OnHoverScar", &View::OnHoverScar)
        .Method("OnClothHoverBody", &View::OnClothHoverBody)
        .Method("ChangeOintment", &View::ChangeOintment);
}

// Taking turns

void MakeupGameViewController::SetToolDone(Ref<SceneObject> tool) {
    ToolLevelView::SetToolDone(tool);
    Page()->quanpingParticle->Play();
}

void MakeupGameViewController::RetireTool(Tool tool) {
    // Dragging ends when the tool's tween is over, not at the call, so the tool can still travel
    // home first.
    tool->drager()->OnTweenOverAction.Add(this, [tool] { tool->SetDragEnable(false); });
}

void MakeupGameViewController::OnToolStamped(int doneCount) {
    // After the last tool there is nothing to open, and raising the index would take it past the
    // end of `tools`.
    if (doneCount == std::ssize(tools)) return;
    tools.at(++_currentToolIndex)->SetTouchEnable(true);
    PointAtCurrentTool();
}

void MakeupGameViewController::PointAtCurrentTool() {
    const auto icon = tools.at(_currentToolIndex);
    const Tool tool = icon->GetComponent<CollisionTriggerTool>();
    // An icon still marked as a click tool gets a tapping hand, as does one without a
    // `CollisionTriggerTool`. `ChangeOintment` clears the mark, after which the ointment counts as
    // something to drag. The drag hint needs at least one remaining target.
    if (tool && !icon->clickTool) {
        ShowDragHint(tool, tool->RemainingTargets().at(0)->Object()->Position());
    } else {
        HudAs()->ShowHandTip(LevelHud::HandPath::TapAt(icon->Object()->Position()));
    }
}

void MakeupGameViewController::OnToolTouchBegin(Tool tool) {
    const std::string& name = tool->Object()->name;
    if (name == kTweezer) ZoomInBodyScales();
    if (name == kOintment) RigOf(tool)->Play(kInUse);
}

void MakeupGameViewController::OnToolTouchEnd(Tool tool) {
    // For a disabled tool, letting go must not zoom out or reset the rig. The handlers of the
    // tweezer, the spray and the ointment do both themselves once their effect is over.
    if (!tool->IsEnabled()) return;
    const std::string& name = tool->Object()->name;
    if (name == kTweezer || name == kOintment || name == kSpray) ZoomOut();
    if (name == kOintment) RigOf(tool)->Play(kAtRest);
}

// The potion

void MakeupGameViewController::ShowMagicBottleToolDrag(float delay) {
    // Only the tool component is destroyed. The object is shrunk and hidden but kept, because
    // `PutEmptyBottleBack` shows it again as the empty bottle.
    if (const auto tool = toolMagicBottleClick->GetComponent<BaseTool>()) tool->Destroy();
    tween::Scale(toolMagicBottleClick, 0, 0.3f).With(Ease::OutBack).OnComplete(this, [this] {
        toolMagicBottleClick->SetActive(false);
    });
    toolMagicBottleDrag->SetLocalScale(0);
    StartRoutine(OfferPotion(delay));
}

Routine MakeupGameViewController::OfferPotion(float delay) {
    co_await Wait(delay);
    // Picked up half grown, it would stay that size.
    const Tool potion = toolMagicBottleDrag->GetComponent<CollisionTriggerTool>();
    potion->SetTouchEnable(false);
    toolMagicBottleDrag->SetActive(true);
    PlayEffect(kSparkleSound);
    co_await tween::Scale(toolMagicBottleDrag, 1, 0.3f).With(Ease::OutBack);
    potion->SetTouchEnable(true);

    const Vec3 body = zuliAnimator->GetComponent<SirelleZuli>()->touchBody->Object()->Position();
    ShowDragHint(potion, body + Vec3(0.5f, 0.5f, 0));
}

Routine MakeupGameViewController::OnHoverBody(Tool tool) {
    const Ref<SceneObject> bottle = tool->Object();
    const Vec3 body = tool->currentCollider()->Object()->Position();
    SetToolOn(tool, false);
    BlockLayer::Show();
    co_await tween::Move(bottle, Vec3(body.x - 2, body.y, bottle->Position().z), 0.5f);

    RigOf(tool)->Play(kInUse);
    PlayEffect("Sounds/LV1/open_bottle");
    co_await Wait(2);
    tool->GetComponent<MagicBottleTool>()->PourTo(body - Vec3(0, 3, 0));
    co_await Wait(0.5f);
    ZuliPlays("4Shake");
    // The waits after `PourTo` add up to 2 seconds, more than the 1.5 after which it stops its
    // particles and its looped sound. The bottle is destroyed next, so they must not drop below
    // that.
    co_await Wait(1.5f);

    PutEmptyBottleBack();
    // The blocking layer stays up during the stroke; Zuli takes it away afterwards.
    const auto zuli = zuliAnimator->GetComponent<SirelleZuli>();
    zuli->ShowTouchZuli();
    // The step counts as done when the body reports its change, not when the bottle is empty.
    zuli->touchBody->OnSirelleNormalBodyChangeDone.Add(this, &View::OnTailChanged);
}

void MakeupGameViewController::PutEmptyBottleBack() {
    constexpr std::size_t kPopupOpener = 0;
    toolMagicBottleDrag->SetActive(false);
    toolMagicBottleDrag->Destroy();
    toolMagicBottleClick->SetLocalScale(0.5f);
    toolMagicBottleClick->SetActive(true);
    tween::Scale(toolMagicBottleClick, 1, 0.5f).With(Ease::OutBack);
    // Switches off just the first listener, the one that opens the popup, and leaves the others as
    // they are. The number depends on the order in which the listeners are set up.
    toolMagicBottleClick->GetComponent<UITouchScale>()->onTouchDown.SetListenerEnabled(kPopupOpener, false);
}

void MakeupGameViewController::OnTailChanged() {
    // The dragged bottle has been destroyed by now, so the clickable one is marked as done in its
    // place.
    SetToolDone(toolMagicBottleClick);
    ShowMagicParticle();
    ZuliPlays("5happy");
    PlayEffect("Vo/10");
    PlayEffect("Sounds/LV1/changetail");
}

// The tweezer

Routine MakeupGameViewController::OnHoverScales(Tool tool) {
    // Read before anything is awaited, because the collider is destroyed further down and
    // `AddItem` still needs the picture afterwards.
    const Shared<Sprite> scale = tool->currentCollider()->GetComponent<SpriteRenderer>()->sprite;
    co_await TakeToTarget(tool, Vec2(0));
    BlockLayer::Show();
    co_await PlayAnimation(RigOf(tool), kInUse);

    PlayEffect("UI/tweezer");
    tool->RemoveCurrentCollider(nullptr, /*destroy=*/true);
    if (tool->targetColliderCount <= 1) PlayEffect("Vo/11");
    RigOf(tool)->GetComponent<TweezerLogic>()->AddItem(scale);
    // The routine ends here with the blocking layer still up. `OnPlateGone` takes it away once the
    // plate has received the scale and the tweezer.
    plate->Show([this, tool] { plate->AddToPlateAndHide(tool->Object(), [this, tool] { OnPlateGone(tool); }); });
}

void MakeupGameViewController::OnPlateGone(Tool tweezer) {
    BlockLayer::Remove();
    auto& wayBackOver = tweezer->drager()->OnTweenOverAction;
    // This runs once for each scale, so the listener is removed before it is added; otherwise it
    // would pile up and fire several times on one way home. It must be in place before the tweezer
    // is sent back.
    wayBackOver.Remove(this, &View::OnTweezerTweenOverAction);
    wayBackOver.Add(this, &View::OnTweezerTweenOverAction);
    SendBackAtOnce(tweezer);
    tweezer->SetEnabled(true);
    RigOf(tweezer)->GetComponent<TweezerLogic>()->ClearItem();
    RigOf(tweezer)->Play(kAtRest);
    ZoomOut();
}

void MakeupGameViewController::OnTweezerTweenOverAction(Ref<UIDrag> drager) {
    const Tool tweezer = drager->GetComponent<CollisionTriggerTool>();
    // Decided once the tweezer is home. With two scales, the first return finds a count of 1 and
    // hands the tweezer back to the child; the second finds 0, marks it as done and leaves it off.
    const bool finished = tweezer->targetColliderCount == 0;
    if (finished) SetToolDone(tweezer->Object());
    SetToolOn(tweezer, !finished);
}

// The spray

Routine MakeupGameViewController::OnHoverFaceScale(Tool tool) {
    constexpr float kSeconds = 3;
    const auto scale = tool->currentCollider()->GetComponent<SirelleScaleTarget>();
    // Held on the outer side of the scale, nozzle toward it, so that the bottle is off her face; for the cheek on the
    // left of the screen it is turned to mist rightwards.
    const Vec2 spot = scale->Object()->Position();
    const bool fromLeft = spot.x < zuliAnimator->Object()->Position().x;
    // Has to come before `TakeTo`, which measures the way from the nozzle, and mirroring moves the
    // nozzle.
    if (fromLeft) MirrorSpray(tool);
    // For a scale at x = -1 with Zuli at 0, the nozzle stops at x = -1.8 and mists to the right.
    // For one at x = 1 it stops at 1.8 and mists to the left.
    const Vec2 hold = fromLeft ? Vec2(-kSprayHold.x, kSprayHold.y) : kSprayHold;
    co_await TakeTo(tool, *tool->hoverParticle->Object(), spot + hold);

    PlayLoop(kSpraySound);
    ZuliPlays("3pain");
    tool->hoverParticle->Object()->SetActive(true);
    tool->hoverParticle->Play();
    scale->ShowScar(kSeconds);
    RigOf(tool)->Play(kInUse);
    BlockLayer::Show();
    co_await Wait(kSeconds);

    StopLoop(kSpraySound);
    tool->hoverParticle->Stop();
    RigOf(tool)->Play(kAtRest);
    // Undone before the child gets the spray back, since the next scale is judged afresh and
    // expects the spray as it was drawn.
    if (fromLeft) MirrorSpray(tool);
    tool->RemoveCurrentCollider([this, tool] { SetToolDone(tool->Object()); }, /*destroy=*/true);
    if (tool->targetColliderCount == 1) AudioManager::Instance()->RandomPlaySoundEffect("Vo/12", 0.5f);
    SetToolOn(tool, true);
    tool->drager()->BackPosition();
    ZoomOut();
    BlockLayer::Remove();
}

// The ointment

void MakeupGameViewController::ChangeOintment(Ref<SceneObject> go) {
    const auto ointment = tools.at(kOintmentIndex);
    // The place of `go` among its siblings picks the ointment's look, so the choices must stand in
    // the same order as the looks of the slot.
    ointment->GetComponent<OintmentDisplay>()->displaySlot->displayIndex = DisplaySceneObjects::GetIndexInParent(go);
    ointment->clickTool = false;
    ointment->SetTouchEnable(true);
}

void MakeupGameViewController::ShowOintmentToolDrag() {
    // The hint aims at a fixed point five units above Zuli's origin, not at a particular scar.
    const Vec3 face = zuliAnimator->Object()->Position() + Vec3(0, 5, 0);
    ShowDragHint(tools.at(kOintmentIndex)->GetComponent<CollisionTriggerTool>(), face);
}

Routine MakeupGameViewController::OnHoverScar(Tool tool) {
    const auto scar = tool->currentCollider()->GetComponent<SpriteRenderer>();
    co_await TakeToTarget(tool, Vec2(0.1f, 0));

    RigOf(tool)->Play(kSqueezing);
    BlockLayer::Show();
    co_await Wait(1);
    PlayEffect("Sounds/LV1/magic");
    // The scar's picture and the collider that is destroyed below sit on the same object, so the
    // fade has to be over before the removal.
    co_await tween::Fade(scar, 0, 2);

    RigOf(tool)->Play(kAtRest);
    const auto onAllHealed = [this, tool] {
        SetToolDone(tool->Object());
        PlayEffect("Vo/13");
    };
    tool->RemoveCurrentCollider(onAllHealed, /*destroy=*/true);
    tool->SetEnabled(true);
    // The ointment is enabled again after each scar, but can be dragged only while a scar is left.
    tool->SetDragEnable(tool->targetColliderCount > 0);
    SendBackAtOnce(tool);
    ZoomOut();
    BlockLayer::Remove();
}

// The coat

Routine MakeupGameViewController::OnClothHoverBody(Tool tool) {
    constexpr float kSeconds = 0.7f;
    const Ref<SceneObject> coat = tool->Object();
    SetToolOn(tool, false);
    BlockLayer::Show();
    tween::Rotate(coat, 360, kSeconds).Relative();
    tween::Scale(coat, 0, kSeconds);
    // Turn, shrinking and jump share one duration, so awaiting the jump alone is enough for all
    // three to be over.
    co_await tween::Jump(coat, tool->currentCollider()->Object()->Position(), /*height=*/1, /*jumps=*/1, kSeconds);

    SendBackAtOnce(tool);
    // From here on `doneZuliAnim` is the figure on the screen, and a state played through
    // `ZuliPlays` would go to the hidden one.
    zuliAnimator->Object()->SetActive(false);
    doneZuliAnim->SetActive(true);
    PlayEffect("Vo/15", 1);
    BlockLayer::Remove();
    SetToolDone(coat);
}

// Moves that the tools share

void MakeupGameViewController::ZoomInBodyScales() {
    Zoom(container, 1.5f, {-0.31f, 2.64f, 0});
}

void MakeupGameViewController::ZoomOut(std::function<void()> callBack) {
    // Returning to the default state also cuts off a reaction such as the "3pain" of the spray.
    // That is why tools for which `OnToolTouchBegin` does not zoom in call this as well.
    ZuliPlays("2default");
    const Tween zoom = Zoom(container, 1, Vec3(0));
    if (callBack) zoom.OnComplete(this, std::move(callBack));
}

Routine MakeupGameViewController::PlayAnimation(Ref<Armature> armature, int index, std::function<void()> callBack) {
    armature->Play(index);
    // The length is read only after the frame has ended, so that it belongs to the animation just
    // started and not to the one before it.
    co_await EndOfFrame();
    co_await Wait(armature->GetAnimator()->Length());
    if (callBack) callBack();
}

void MakeupGameViewController::ZuliPlays(const std::string& state) {
    zuliAnimator->GetComponent<Armature>()->Play(state);
}

}  // namespace pavolia
