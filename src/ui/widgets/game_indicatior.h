// Shows hints at world positions when the event bus asks: a tapping hand, a leaning phone, stars and crumbs.
#pragma once

#include "engine/animation/particle_system.h"
#include "ui/particles/particle_2d_hosts.h"

namespace pavolia {

/// It belongs on a canvas. Each hint is made from its template when it is first needed, and used again after that.
class GameIndicatior : public Component {
public:
    static void Describe(Type<GameIndicatior>& type);

    void ShowTap(Vec3 worldPosition);
    void HideTap();
    void ShowLean(Vec3 worldPosition, bool directionRight);
    void HideLean();
    void ShowStar(Vec3 worldPosition);
    /// Ignored while the last crumbs still fall.
    void ShowEatParticle(Vec3 worldPosition);

    Ref<SceneObject> tapIndicator;
    Ref<SceneObject> leanIndicator;
    Ref<Particle2DUI> starParticle;
    Ref<ParticleSystem> eatParticle;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    /// Shows `hint` there, or a new one from the template if it is null; gives null if that is missing.
    Ref<SceneObject> Place(Ref<SceneObject> hint, const std::string& templateName, Vec3 worldPosition);
};

/// Names the parts of the tap hint.
class TapIndicator : public Component {
public:
    static void Describe(Type<TapIndicator>& type);

    Ref<SceneObject> area;
    Ref<SceneObject> finger;
};

}  // namespace pavolia
