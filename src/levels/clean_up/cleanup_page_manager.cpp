/*
 * Registers the page component, whose behaviour stands in its header.
 */
#include "levels/clean_up/cleanup_page_manager.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(CleanupPageManager);

}  // namespace pavolia
