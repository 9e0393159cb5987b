// The soap and the shower as sprites in the world. Each raises `onComplete` when it is done and back in its place.
#pragma once

#include "tools/foam/foam_zone.h"
#include "tools/paint/finishing_sprite_tool.h"

namespace pavolia {

class SpriteFoamTool : public FinishingSpriteTool, public FoamZone {
public:
    static void Describe(Type<SpriteFoamTool>& type);
    SpriteFoamTool();

    /// Starts over on another zone; blobs laid so far stay in the scene.
    void Init(Shared<ScribbleCheckData> data);
    void AddFoam(Vec3 worldPos) override;
    void RemoveFoam(Vec3 worldPos, float radius) override;
    bool IsCleanOver() const { return foamCount() == 0; }

    void OnFirstFrame() override;

    /// While laying, the share that is lathered, shifted so that done reads as 1; while cleaning, the share that is
    /// not.
    Event<float> onProgress;

protected:
    void OnDragAction(Ref<SpriteDrag> dragged) override;
    bool OnFoamLaid() override;
};

class SpriteFoamCleanTool : public FinishingSpriteTool {
public:
    static void Describe(Type<SpriteFoamCleanTool>& type);

    /// Sends the sprite back, never to be picked up again.
    void Over();

    Ref<SpriteFoamTool> foamTool;
    float triggerRadius = 0.5f;
    /// The highest local y that the sprite is dragged to.
    float maxY = 0;

protected:
    void OnDragAction(Ref<SpriteDrag> dragged) override;
    void OnEndDragAction(Ref<SpriteDrag> dragged) override;
    void OnTweenBackAction(Ref<SpriteDrag> dragged) override;
};

}  // namespace pavolia
