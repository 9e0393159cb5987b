/*
 * Runs a particle emitter inside a scene component and hands its mesh to the drawer that the
 * component is built on. The first frame calls `Init`, which makes the emitter and gives it its
 * settings; while it plays, `Tick` passes the settings on again and advances it by the frame's
 * time. Drawing goes through `LiveMesh`, which is null while nothing plays, so the sprite version
 * then adds no batch and the canvas version leaves its mesh alone.
 */
#include "ui/particles/particle_2d_hosts.h"

#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {

template <class Drawer>
template <class Host>
void Particle2DHost<Drawer>::DescribeHost(Type<Host>& type) {
    type.template Base<Drawer>()
        .Field("speedScale", &Host::speedScale)
        .Field("playOnAwake", &Host::playOnAwake)
        .Field("delayPlay", &Host::delayPlay)
        .Field("prewarm", &Host::prewarm)
        .Field("autoRemove", &Host::autoRemove)
        .Field("simulationSpace", &Host::simulationSpace)
        .Field("effectConfig", &Host::effectConfig)
        .Field("configValues", &Host::configValues)
        .Method("Play", &Host::Play)
        .Method("Stop", &Host::Stop)
        .Method("ResetParticle", &Host::ResetParticle);
}

template <class Drawer>
void Particle2DHost<Drawer>::OnFirstFrame() {
    Init();
    // `Init` has declined to start at once for a positive delay, so this is the only start: with a
    // `delayPlay` of 2 it passes false, and `Play` follows after 2.
    if (playOnAwake && delayPlay > 0) this->CallLater("Play", delayPlay);
}

template <class Drawer>
void Particle2DHost<Drawer>::Tick() {
    if (!m_Particle2D || !m_Particle2D->isPlaying()) return;
    UpdateParticles();
    // A thin flow has gaps without a particle, which are not yet its end.
    const bool ended = m_Particle2D->isOver() && !m_Particle2D->isEmitting();
    if (autoRemove && !configValues.isLooop && ended) this->Object()->Destroy();
}

template <class Drawer>
void Particle2DHost<Drawer>::OnTeardown() {
    if (m_Particle2D) m_Particle2D->Destroy();
}

template <class Drawer>
void Particle2DHost<Drawer>::Init() {
    if (!CanDraw()) return;
    // A later call keeps the emitter it finds, so a pointer from `Emitter` outlives
    // `ResetParticle`.
    if (!m_Particle2D) m_Particle2D.emplace();
    PassOnSettings();
    m_Particle2D->Init(this->Object(), playOnAwake && delayPlay <= 0);
    m_Particle2D->SetParticle2DConfigVO(configValues, prewarm);
}

template <class Drawer>
void Particle2DHost<Drawer>::Play() {
    if (m_Particle2D) m_Particle2D->Play();
}

template <class Drawer>
void Particle2DHost<Drawer>::Stop(bool clear) {
    if (m_Particle2D) m_Particle2D->Stop(clear);
}

template <class Drawer>
void Particle2DHost<Drawer>::ResetParticle() {
    Stop(true);
    // No delayed `Play` is scheduled here; `OnFirstFrame` alone does that.
    Init();
}

template <class Drawer>
void Particle2DHost<Drawer>::UpdateParticles() {
    if (!m_Particle2D || !CanDraw()) return;
    PassOnSettings();
    // A `speedScale` of 0.5 turns a frame of 0.02 into a step of 0.01.
    m_Particle2D->AdvanceTime(Time::Delta() * speedScale);
}

template <class Drawer>
void Particle2DHost<Drawer>::PassOnSettings() {
    // The texture found is stored in the config, so without a sprite the next `mainTexture`
    // returns it before it asks the material.
    configValues.texture = mainTexture();
    m_Particle2D->config() = configValues;
    m_Particle2D->simulationSpace = simulationSpace;
    m_Particle2D->color = this->color;
}

template <class Drawer>
Shared<Texture> Particle2DHost<Drawer>::mainTexture() const {
    if (configValues.sprite) return configValues.sprite->texture;
    if (configValues.texture) return configValues.texture;
    return this->material ? this->material->MainTexture() : nullptr;
}

template <class Drawer>
const Mesh* Particle2DHost<Drawer>::LiveMesh() const {
    const bool shows = m_Particle2D && m_Particle2D->isPlaying() && m_Particle2D->numParticles() > 0;
    return shows ? m_Particle2D->mesh().get() : nullptr;
}

// The bodies above are visible only in this file, so a host for another `Drawer` needs its own
// line here.
template class Particle2DHost<TintedRenderer>;
template class Particle2DHost<Graphic>;

PAVOLIA_COMPONENT(Particle2DSystem);
PAVOLIA_COMPONENT(Particle2DUI);

void Particle2DSystem::Describe(Type<Particle2DSystem>& type) {
    DescribeHost(type);
}

void Particle2DSystem::Draw(Batcher& batcher) {
    if (!LiveMesh()) return;
    batcher.Add(*LiveMesh(), Object()->WorldMatrix(), {.texture = mainTexture().get(), .material = material.get()});
}

Rect Particle2DSystem::LocalBounds() const {
    return LiveMesh() ? LiveMesh()->Bounds() : Rect{};
}

void Particle2DUI::Describe(Type<Particle2DUI>& type) {
    DescribeHost(type);
    type.Field("rectTransAutosize", &Particle2DUI::rectTransAutosize);
}

void Particle2DUI::FillMesh(Mesh& mesh) {
    if (LiveMesh()) mesh = *LiveMesh();
}

}  // namespace pavolia
