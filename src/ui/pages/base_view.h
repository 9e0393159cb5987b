// The base of a level's play area: it preloads pictures into tables of its own and tells when it is ready.
#pragma once

#include "engine/scene/event.h"
#include "ui/pages/picture_replacer.h"
#include "ui/pages/preloader.h"

namespace pavolia {

class BaseView : public PictureReplacer, public PictureTables {
public:
    static void Describe(Type<BaseView>& type);

    /// With an empty list `OnPreloaded` is raised before this returns.
    virtual void StartPreLoad();
    virtual void PreLoadComplete();
    void OnTeardown() override { FreePictures(); }
    bool isPreloaded() const { return preloaded_; }

    std::vector<PreloadAsset> preLoadTextures;
    Event<> OnPreloaded;

private:
    Routine RunPreload();

    bool preloaded_ = false;
};

/// The same view under the name that a scene may give it.
class BaseGameViewController final : public BaseView {};

}  // namespace pavolia
