// Shows one storyboard picture with its text while a narration plays, and then closes by itself.
#pragma once

#include "levels/popups/picture_pop_up.h"

namespace pavolia {

/// `bgUrl` and `txtInfoUrl` name pictures of the streaming folder.
class StoryBoardPopup : public PicturePopUp {
public:
    static void Describe(Type<StoryBoardPopup>& type);
    static Ref<StoryBoardPopup> ShowStoyBoard(const std::string& bgurl, const std::string& txtInfoUrl,
                                              const std::string& sounds, float soundTime);

    void OnFirstFrame() override;
    void OnStart() override;
    void OnShow() override;

    Ref<RawImage> bg;
    /// Takes the size of the text picture.
    Ref<RawImage> txtInfo;
    std::string txtInfoUrl;
    /// The seconds for which it stays open.
    float soundTime = 0;
};

}  // namespace pavolia
