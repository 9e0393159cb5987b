/*
 * Makes the finale's view known to the type system and binds its music and armature by name, on
 * top of LevelView's own fields.
 */
#include "levels/finish/finish_game_view_controller.h"

#include "engine/animation/armature.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(FinishGameViewController);

void FinishGameViewController::Describe(Type<FinishGameViewController>& type) {
    type.Base<LevelView>()
        .Field("bgm", &FinishGameViewController::bgm)
        .Field("mainArmature", &FinishGameViewController::mainArmature);
}

}  // namespace pavolia
