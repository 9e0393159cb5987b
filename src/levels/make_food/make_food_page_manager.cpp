/*
 * Registers the page manager as a component; its behaviour is inline.
 */
#include "levels/make_food/make_food_page_manager.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(MakeFoodPageManager);

}  // namespace pavolia
