/*
 * Ties the music to the popup's life: `OnShow` starts `sound`, and `Close` stops the music by that
 * same path.
 */
#include "levels/popups/picture_pop_up.h"

#include "core/audio_manager.h"
#include "engine/scene/type.h"

namespace pavolia {

void PicturePopUp::Describe(Type<PicturePopUp>& type) {
    type.Base<BasePopUp>().Field("bgUrl", &PicturePopUp::bgUrl).Field("sound", &PicturePopUp::sound);
}

void PicturePopUp::OnShow() {
    BasePopUp::OnShow();
    AudioManager::Instance()->PlayMusic(sound);
}

void PicturePopUp::Close() {
    // Closed by hand, the popup may still have a timed `Close` pending, which would run all this
    // again.
    CancelCall("Close");
    BasePopUp::Close();
    AudioManager::Instance()->StopMusicByPath(sound);
}

}  // namespace pavolia
