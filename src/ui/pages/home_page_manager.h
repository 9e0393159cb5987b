// The home page: its intro, Play, the buttons for parents, and the quit question on the back key.
#pragma once

#include <string>

#include "ui/pages/game_page_manager.h"
#include "ui/pages/links.h"

namespace pavolia {

class RawImage;

class HomePageManager : public GamePageManager {
public:
    static void Describe(Type<HomePageManager>& type);

    void Init() override;
    void OnLoadingRemoved() override { StartRoutine(Intro()); }
    void Tick() override;
    void OnClickPlay();
    void OnClickReset();
    void OnClickRateus();
    void OnClickPrivacy();

    Ref<RawImage> btnPlay;
    Ref<RawImage> btnPrivacy;
    Ref<RawImage> btnReset;
    Ref<RawImage> btnRateUs;
    Ref<RawImage> btnMore;
    std::string androidPrivacyUrl = kPrivacyUrl;

private:
    Routine Intro();
};

}  // namespace pavolia
