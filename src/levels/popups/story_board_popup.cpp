/*
 * Shows two preloaded textures and closes itself after `soundTime` seconds. `ShowStoyBoard` fills
 * in the names and the time once the popup exists; the first frame queues both pictures, and
 * `OnStart` puts them on their images. The timer starts in `OnShow`, not at creation.
 */
#include "levels/popups/story_board_popup.h"

#include "core/sprite_loader.h"
#include "engine/canvas/image.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(StoryBoardPopup);

void StoryBoardPopup::Describe(Type<StoryBoardPopup>& type) {
    type.Base<PicturePopUp>()
        .Field("bg", &StoryBoardPopup::bg)
        .Field("txtInfo", &StoryBoardPopup::txtInfo)
        .Field("txtInfoUrl", &StoryBoardPopup::txtInfoUrl)
        .Field("soundTime", &StoryBoardPopup::soundTime);
}

Ref<StoryBoardPopup> StoryBoardPopup::ShowStoyBoard(const std::string& bgurl, const std::string& txtInfoUrl,
                                                    const std::string& sounds, float soundTime) {
    const auto popUp = Show<StoryBoardPopup>("StoryBoardPopup");
    if (popUp) {
        popUp->bgUrl = bgurl;
        popUp->txtInfoUrl = txtInfoUrl;
        popUp->sound = sounds;
        popUp->soundTime = soundTime;
    }
    return popUp;
}

void StoryBoardPopup::OnFirstFrame() {
    for (const std::string& path : {bgUrl, txtInfoUrl}) {
        preLoadTextures.push_back({.path = path, .type = PreloadAsset::AssetType::Texture2D});
    }
    PicturePopUp::OnFirstFrame();
}

void StoryBoardPopup::OnStart() {
    bg->texture = loadedTexture2D[bgUrl];
    // A main picture that the preload did not deliver is loaded here by a routine, and `bg` has no
    // texture until its callback runs. The text picture has no such second try.
    if (!bg->texture) {
        const TextureCallback show = [this](Shared<Texture> texture) { bg->texture = texture; };
        StartRoutine(SpriteLoader::LoadTexture(SpriteLoader::ResourceType::StreamingAssets, bgUrl, show));
    }
    txtInfo->texture = loadedTexture2D[txtInfoUrl];
    txtInfo->SetNativeSize();
    // Without a picture it would be a white box.
    txtInfo->SetEnabled(txtInfo->texture != nullptr);
    PicturePopUp::OnStart();
}

void StoryBoardPopup::OnShow() {
    PicturePopUp::OnShow();
    // Scheduled under the name that `PicturePopUp::Close` cancels, so the two strings must stay
    // the same.
    CallLater("Close", soundTime);
}

}  // namespace pavolia
