/*
 * Runs the level map from its entrance to the start of a level. OnCreate places the marker from
 * the saved progress, Init then closes a newly unlocked level again, and ShowAnim pops up the
 * nodes and opens that level in view. A tap goes through OnClick to WalkTo and on to LoadLevel.
 * Levels count from 1, while children and scenes are indexed from 0.
 */
#include "ui/pages/map_page_view_controller.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/loading.h"
#include "core/unlock_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/type.h"
#include "platform/bridge/plugin_manager.h"
#include "ui/pages/map_page_manager.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

constexpr std::array kLevelScenes{UnlockManager::Level1, UnlockManager::Level2, UnlockManager::Level3,
                                  UnlockManager::Level4, UnlockManager::Level5, UnlockManager::Level6};
constexpr int kLevelCount = kLevelScenes.size();
constexpr float kZoomedIn = 1.3f;
constexpr float kWalkSecondsPerUnit = 0.5f;

}  // namespace

PAVOLIA_COMPONENT(MapPageViewController);

void MapPageViewController::Describe(Type<MapPageViewController>& type) {
    type.Field("container", &MapPageViewController::container)
        .Field("bg", &MapPageViewController::bg)
        .Field("roadLvs", &MapPageViewController::roadLvs)
        .Field("mapStatusGray", &MapPageViewController::mapStatusGray)
        .Field("mapStatusUnlocked", &MapPageViewController::mapStatusUnlocked)
        .Field("mapStatusCurrent", &MapPageViewController::mapStatusCurrent)
        .Field("mapStatusClick", &MapPageViewController::mapStatusClick)
        .Field("sign", &MapPageViewController::sign)
        .Method("OnClick", &MapPageViewController::OnClick);
}

void MapPageViewController::OnCreate() {
    // Whatever is stored, the result stays between 1 and 6: a stored 0 still opens level 1, and a
    // 9 opens six levels.
    const int openLevels = std::clamp(UnlockManager::instance().GetUnlockMapLevel(), 1, kLevelCount);
    // Keeps the marker off closed levels: with currentLv 5 and three open levels it starts at 3.
    markerLevel_ = std::clamp(UnlockManager::instance().currentLv, 1, openLevels);
    sign->SetPosition(StopOf(markerLevel_));
    sign->SetLocalScale(0);
    for (const Ref<SceneObject>& node : roadLvs->Children()) node->SetLocalScale(0);
    // Touches the open levels and leaves the others with the look and collider that the scene
    // gives them.
    for (int level = 1; level <= openLevels; ++level) SetOpen(level, true);
    container->SetLocalScale(kZoomedIn);
    // Runs on for 2 s while the nodes appear, so positions taken in world space shift during that
    // time.
    tween::Scale(container, 1, 2);
}

void MapPageViewController::Init() {
    bg->sprite = BasePageManager::loadedSprite()["MapPage/bg.jpg"];
    SetLook(markerLevel_, mapStatusCurrent);

    // Taking the entry out of the shared data makes the opening play once. The value must be an
    // int, or any_cast throws.
    const auto entry = BasePageManager::sharedData().extract(kUnlockedMap);
    if (!entry) return;
    const int level = std::clamp(std::any_cast<int>(entry.mapped()), 1, kLevelCount);
    // A child who went home from the level may have reset the progress there.
    if (level == markerLevel_ || level > UnlockManager::instance().GetUnlockMapLevel()) return;
    // OnCreate has already opened this level. It is closed here so that ShowAnim can open it
    // before the child's eyes, and its collider is off until then.
    justOpened_ = level;
    SetOpen(level, false);
}

Routine MapPageViewController::ShowAnim() {
    co_await Wait(0.7f);
    for (int level = 1; level <= kLevelCount; ++level) {
        // Not awaited, so the nodes overlap: they start 0.1 s apart and take 0.5 s each. After the
        // sixth wait the last node is still growing.
        tween::Scale(Node(level), 1, 0.5f).With(Ease::OutBack);
        PlayEffect(kButtonSound);
        co_await Wait(0.1f);
    }
    if (justOpened_) {
        SetOpen(*justOpened_, true);
        Burst(*justOpened_);
        PlayEffect(kSparkleSound);
    }
    PlayEffect("UI/show");
    tween::Scale(sign, 1, 0.4f).With(Ease::OutBack);
}

void MapPageViewController::OnClick(const SpriteLayerInputManager::TouchEvent& event) {
    // The first tap sets the flag and goes on; later ones find it set and return, so that two
    // walks cannot pull at the marker.
    if (std::exchange(chosen_, true)) return;
    BlockLayer::Show();
    PlayEffect("UI/level_button");
    // Drops the first letter and reads the rest as the level, so "x4" gives 4. A name without a
    // number there makes stoi throw.
    const int level = std::stoi(event.pointerOnObject->name.substr(1));
    Burst(level);
    SquashAndStretch(Node(level), Vec3(1), /*amount=*/0.13f, /*during=*/0.5f);
    StartRoutine(WalkTo(level));
}

Routine MapPageViewController::WalkTo(int level) {
    // The level that the marker leaves goes back to the plain open look. A tap on the marker's own
    // level skips this and the walk, and loads at once.
    if (level != markerLevel_) SetLook(markerLevel_, mapStatusUnlocked);
    while (markerLevel_ != level) {
        // Moves one node at a time so that the marker follows the road: from 2 to 5 it stops at 3,
        // 4 and 5.
        markerLevel_ += level > markerLevel_ ? 1 : -1;
        // In the map's own space, as it may still be zooming out.
        const Vec3 stop = sign->Parent()->ToLocal(StopOf(markerLevel_));
        // Time grows with distance, which keeps the speed even between nodes: 3 units take 1.5 s.
        // Depth is left out of the distance.
        const float distance = glm::distance(Vec2(sign->LocalPosition()), Vec2(stop));
        co_await tween::LocalMove(sign, stop, distance * kWalkSecondsPerUnit).With(Ease::Linear);
    }
    SetLook(level, mapStatusClick);
    LoadLevel(level);
}

void MapPageViewController::LoadLevel(int level) {
    UnlockManager::instance().currentLv = level;
    UnlockManager::instance().SaveCurrentlv();
    // The zoom out from OnCreate may still be running, and would fight the zoom in over the same
    // scale.
    tween::Kill(container);
    tween::Scale(container, kZoomedIn, 3);
    const Ref<Loading> overlay = Loading::Create(kLevelScenes.at(level - 1), 1);
    // Level 1 alone has the interstitial ad tied to the start of its loading.
    if (level != 1) return;
    overlay->OnLoadStart.Add(this,
                             [] { PluginManager::Instance()->adsPlugin().ShowAd(AdType::AdTypeInterstitialAds); });
}

Ref<SceneObject> MapPageViewController::Node(int level) const {
    return roadLvs->Child(level - 1);
}

Vec3 MapPageViewController::StopOf(int level) const {
    // Leaves out the node's own scale, which is anything but 1 while it pops up or squashes.
    const Ref<SceneObject> node = Node(level);
    return roadLvs->ToWorld(node->LocalPosition() + node->Child(1)->LocalPosition());
}

void MapPageViewController::SetLook(int level, const Shared<Sprite>& look) {
    Node(level)->GetComponent<SpriteRenderer>()->sprite = look;
}

// Look and collider change together, so that a gray node cannot be touched.
void MapPageViewController::SetOpen(int level, bool open) {
    SetLook(level, open ? mapStatusUnlocked : mapStatusGray);
    Node(level)->GetComponent<Collider2D>()->SetEnabled(open);
}

void MapPageViewController::Burst(int level) {
    // The bursts share the page manager's one particle system, which is moved to the node first.
    // MapPageManager must therefore exist before a burst.
    const Ref<ParticleSystem> burst = MapPageManager::Instance->togetherParticle;
    burst->Object()->SetPosition(Node(level)->Child(0)->Position());
    burst->Play();
}

}  // namespace pavolia
