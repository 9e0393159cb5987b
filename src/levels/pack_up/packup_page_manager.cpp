/*
 * Registers the page manager of the pack-up level as a component.
 */
#include "levels/pack_up/packup_page_manager.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(PackupPageManager);

}  // namespace pavolia
