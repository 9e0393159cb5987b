/*
 * Covers a set of points with blobs and takes them away again, keeping one dictionary entry for
 * each covered point. Laying and removing both convert the world position into the container's
 * space and compare it with the points, not with the blobs. The entries alone make up the count
 * and the coverage, so a blob that is shrinking away no longer counts. The tool built on this
 * steers the laying through `OnFoamLaid`.
 */
#include "tools/foam/foam_zone.h"

#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/tween/tween.h"
#include "tools/drag/tool_sounds.h"

namespace pavolia {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kBreathSeconds = 2;
// Added to the size that the blob has grown to, not multiplied with it.
constexpr float kBreathScale = 0.1f;
/// Each blob lies this much nearer than the one before.
constexpr float kDepthStep = 0.01f;

}  // namespace

void FoamZone::UseZone(Shared<ScribbleCheckData> data) {
    zone_ = std::move(data);
    ForgetFoam();
}

float FoamZone::Coverage() const {
    if (!zone_ || zone_->checkPoints.empty()) return 0;
    return static_cast<float>(foamCount()) / static_cast<float>(zone_->checkPoints.size());
}

void FoamZone::AddFoam(Vec3 worldPos) {
    if (!zone_ || !foamTemplate || !foamAddContainer) {
        return LogError("Foam cannot be laid without checkData, foamTemplate and foamAddContainer");
    }
    const Vec2 centre = foamAddContainer->ToLocal(worldPos);
    const float reach = zone_->gridSize.x / kPixelsPerUnit;
    // Chosen first, because those who hear of a new blob may change the zone.
    std::vector<Vec2> near;
    std::ranges::copy_if(zone_->checkPoints, std::back_inserter(near),
                         [&](Vec2 point) { return glm::distance(point, centre) < reach; });
    for (const Vec2 point : near) {
        // Exact comparison of floats works here because the keys are copies of the zone's own
        // coordinates.
        if (foamsDictionary.contains({point.x, point.y})) continue;
        LayBlob(point);
        if (!OnFoamLaid()) return;
    }
}

void FoamZone::LayBlob(Vec2 point) {
    const Ref<SceneObject> blob = foamTemplate->Instantiate(foamAddContainer);
    const float x = point.x + Random::Range(-randomOffset, randomOffset);
    const float y = point.y + Random::Range(-randomOffset, randomOffset);
    // Read before the scale is set to zero below. A template scale of 1 and a `randomScale` of 0.5
    // give sizes from 0.5 to 1.5.
    const float size = blob->LocalScale().x + Random::Range(-randomScale, randomScale);
    // The new blob is already among the children, so the first in an empty container lies at -0.01
    // and the second at -0.02.
    blob->SetLocalPosition(Vec3(x, y, -kDepthStep * static_cast<float>(foamAddContainer->ChildCount())));
    blob->SetLocalScale(0.0f);

    const Tween growth = tween::Scale(blob, size, kGrowSeconds);
    if (Breathes()) {
        // Breathing waits for the growth to end, since it is relative to the size reached by then.
        growth.OnComplete(blob, [blob] {
            tween::Scale(blob, kBreathScale, kBreathSeconds)
                .Relative()
                .With(Ease::InOutSine)
                .Loops(kForever, Loop::Yoyo);
        });
    }
    foamsDictionary[{point.x, point.y}] = blob;
    PlayToolEffect(addFoamSound, addFoamSoundPath);
}

void FoamZone::RemoveFoam(Vec3 worldPos, float radius) {
    if (!foamAddContainer) return;
    const Vec2 centre = foamAddContainer->ToLocal(worldPos);
    std::erase_if(foamsDictionary, [&](const auto& entry) {
        const auto& [point, blob] = entry;
        const bool caught = glm::distance(Vec2(point.first, point.second), centre) < radius;
        // The blob may be gone already; its entry is erased all the same, which frees the point
        // for new foam.
        if (caught && blob) RemoveFoarmAnim(blob);
        return caught;
    });
}

void FoamZone::RemoveFoarmAnim(Ref<SceneObject> foam) {
    PlayToolEffect(removeFoamSound, removeFoamSoundPath);
    // Growth or endless breathing would otherwise go on changing the scale against the shrinking.
    tween::Kill(foam);
    tween::Scale(foam, 0.0f, kShrinkSeconds).OnComplete(foam, [foam] { foam->Destroy(); });
}

}  // namespace pavolia
