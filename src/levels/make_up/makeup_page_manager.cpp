/*
 * Registers the page manager of the make-up level as a component.
 */
#include "levels/make_up/makeup_page_manager.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(MakeupPageManager);

}  // namespace pavolia
