// Most parts of a tool are optional, or may be gone by now. These act on a part if it is there.
#pragma once

#include "engine/animation/particle_system.h"
#include "engine/physics/collider_2d.h"

namespace pavolia {

inline void SetShown(Ref<SceneObject> part, bool shown) {
    if (part) part->SetActive(shown);
}

inline void SetPlaying(Ref<ParticleSystem> particles, bool playing) {
    if (particles) playing ? particles->Play() : particles->Stop();
}

inline void SetAllEnabled(std::span<const Ref<Collider2D>> colliders, bool enabled) {
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

/// The first of `hits` that is one of `targets`, or none.
inline Ref<Collider2D> FirstAmong(std::span<const Ref<Collider2D>> hits, std::span<const Ref<Collider2D>> targets) {
    for (const auto& hit : hits) {
        if (hit && std::find(targets.begin(), targets.end(), hit) != targets.end()) return hit;
    }
    return nullptr;
}

}  // namespace pavolia
