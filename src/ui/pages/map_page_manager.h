// The level map's page manager, which also offers the rate-us popup after every third completed level.
#pragma once

#include "ui/pages/game_page_manager.h"

namespace pavolia {

class MapPageViewController;
class MapUIController;

class MapPageManager : public GamePageManager {
public:
    static void Describe(Type<MapPageManager>& type);

    static inline Ref<MapPageManager> Instance;

    void OnCreate() override { Instance = this; }
    void Init() override;
    void OnLoadingRemoved() override;

    Ref<MapPageViewController> viewController;
    Ref<MapUIController> uiController;
};

}  // namespace pavolia
