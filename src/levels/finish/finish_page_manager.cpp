/*
 * Registers the finale's page manager and binds its particle system by name, besides the fields of
 * the base class.
 */
#include "levels/finish/finish_page_manager.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(FinishPageManager);

void FinishPageManager::Describe(Type<FinishPageManager>& type) {
    type.Base<LevelPageManager>().Field("toolDoneParticle", &FinishPageManager::toolDoneParticle);
}

}  // namespace pavolia
