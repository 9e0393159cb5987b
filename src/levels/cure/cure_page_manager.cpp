/*
 * Once the story is over, the view brings Zuli in before the base class carries on.
 */
#include "levels/cure/cure_page_manager.h"

#include "engine/scene/type.h"
#include "levels/cure/cure_game_view_controller.h"

namespace pavolia {

PAVOLIA_COMPONENT(CurePageManager);

void CurePageManager::OnStoryEnd() {
    CureGameViewController::Current()->ShowZuli();
    LevelPageManager::OnStoryEnd();
}

}  // namespace pavolia
