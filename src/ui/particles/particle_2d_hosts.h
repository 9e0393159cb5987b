// The components that run and draw a `Particle2D`: `Particle2DSystem` among the sprites, `Particle2DUI` on a canvas.
#pragma once

#include "engine/canvas/graphic.h"
#include "ui/particles/particle_2d.h"
#include "ui/widgets/tinted_renderer.h"

namespace pavolia {

/// What the two have in common. `Drawer` is the kind of component that draws; it has a `color` and a `material`.
template <class Drawer>
class Particle2DHost : public Drawer {
public:
    /// Makes the emitter, if there is something to draw with, and gives it `configValues`. The first frame does this.
    void Init();
    /// Does nothing before `Init`.
    void Play();
    void Stop(bool clear);
    void ResetParticle();
    void UpdateParticles();

    /// Null until `Init` has succeeded.
    Particle2D* Emitter() { return m_Particle2D ? &*m_Particle2D : nullptr; }
    /// That of the config's sprite, or else the config's, or else the material's.
    Shared<Texture> mainTexture() const;

    float speedScale = 1;
    bool playOnAwake = true;
    float delayPlay = 0;
    bool prewarm = false;
    /// Destroys the object when an effect that does not loop has ended.
    bool autoRemove = false;
    SimulationSpace simulationSpace = SimulationSpace::World;
    /// Only a note of the emitter file that the values came from.
    std::string effectConfig;
    Particle2DConfig configValues;

protected:
    template <class Host>
    static void DescribeHost(Type<Host>& type);

    void OnFirstFrame() override;
    void Tick() override;
    void OnTeardown() override;

    virtual bool CanDraw() const { return mainTexture() != nullptr; }
    /// Null while there is nothing to show.
    const Mesh* LiveMesh() const;

private:
    void PassOnSettings();

    std::optional<Particle2D> m_Particle2D;
};

/// Its lengths are world units. It needs a material; "Fx/Particle" is a plain one.
class Particle2DSystem : public Particle2DHost<TintedRenderer> {
public:
    static void Describe(Type<Particle2DSystem>& type);

    void Draw(Batcher& batcher) override;
    Rect LocalBounds() const override;

protected:
    bool CanDraw() const override { return material && Particle2DHost::CanDraw(); }
};

/// Its lengths are pixels, and it takes no presses.
class Particle2DUI : public Particle2DHost<Graphic> {
public:
    static void Describe(Type<Particle2DUI>& type);

    const Texture* MainTexture() const override { return mainTexture().get(); }
    void FillMesh(Mesh& mesh) override;

    bool rectTransAutosize = true;

protected:
    void OnCreate() override { raycastTarget = false; }
};

extern template class Particle2DHost<TintedRenderer>;
extern template class Particle2DHost<Graphic>;

}  // namespace pavolia
