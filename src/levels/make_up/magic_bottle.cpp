/*
 * Keeps an ingredient's slots and object name in step with its colour index by checking the index
 * on each tick, so other code has only to write `displayIndex`, as `MagicBottles` does. The
 * potion's pouring stands apart from this and runs on two tweens.
 */
#include "levels/make_up/magic_bottle.h"

#include "core/audio_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/slot.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/widgets/display_switchers.h"

namespace pavolia {

PAVOLIA_COMPONENT(MagicBottle);
PAVOLIA_COMPONENT(MagicBottles);
PAVOLIA_COMPONENT(MagicBottleTool);

void MagicBottle::Describe(Type<MagicBottle>& type) {
    type.Field("displayIndex", &MagicBottle::displayIndex)
        .Field("slots", &MagicBottle::slots)
        .Field("startChange", &MagicBottle::startChange);
}

void MagicBottle::Tick() {
    // The exchange stores the new index while comparing the old one, so the work below runs once
    // per change. Both start at 0, so a bottle left at 0 keeps the name and looks it has in the
    // scene.
    if (std::exchange(shownIndex_, displayIndex) == displayIndex) return;
    Object()->name = fmt::format("MagicBottle{}", displayIndex + 1);
    ChangeSlotsDisplay(displayIndex);
}

void MagicBottle::ChangeSlotsDisplay(int index) {
    for (const auto& slot : slots) {
        if (const auto switcher = slot->GetComponent<DisplaySceneObjects>()) {
            switcher->ChangeDisplayWithIndex(index);
        } else {
            slot->GetComponent<Slot>()->displayIndex = index;
        }
    }
}

void MagicBottles::Describe(Type<MagicBottles>& type) {
    type.Field("updateNames", &MagicBottles::updateNames);
}

void MagicBottles::Tick() {
    if (!std::exchange(updateNames, false)) return;
    for (const auto& child : Object()->Children()) {
        child->GetComponentInChildren<MagicBottle>()->displayIndex = child->SiblingIndex();
    }
}

void MagicBottleTool::Describe(Type<MagicBottleTool>& type) {
    type.Field("pourParticle", &MagicBottleTool::pourParticle);
}

void MagicBottleTool::PourTo(Vec3 position) {
    static constexpr const char* kSound = "Sounds/LV1/drink";
    PlayLoop(kSound);
    pourParticle->SetActive(true);
    tween::Jump(pourParticle, position, /*height=*/1, /*jumps=*/1, 0.7f);
    // The stretch takes 1.5 seconds and the jump 0.7, so the stream runs on for 0.8 after landing.
    // The end of the stretch stops both particles and sound.
    tween::Scale(pourParticle, Vec3(2, 0.8f, 0.8f), 1.5f).OnComplete(this, [this] {
        pourParticle->GetComponent<ParticleSystem>()->Stop();
        StopLoop(kSound);
    });
}

}  // namespace pavolia
