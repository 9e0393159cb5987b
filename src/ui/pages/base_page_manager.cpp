/*
 * Keeps the page's pictures, the cached ones and the shared values in one global PageState, which
 * the managers reach through static accessors. StartPreLoad starts a routine that fills the tables
 * and then calls PreLoadComplete. Teardown frees the page's pictures only; the cached ones stay
 * until DestroyCached, and neither touches sharedData.
 */
#include "ui/pages/base_page_manager.h"

#include "core/audio_manager.h"
#include "engine/scene/type.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

struct PageState {
    PictureTables page;
    PictureTables cached;
    std::map<std::string, std::any> sharedData;
};

}  // namespace

PAVOLIA_COMPONENT(BasePageManager);

void BasePageManager::Describe(Type<BasePageManager>& type) {
    type.Field("bgMusic", &BasePageManager::bgMusic).Field("preLoadTextures", &BasePageManager::preLoadTextures);
}

SpriteTable& BasePageManager::loadedSprite() {
    return Global<PageState>().page.loadedSprite;
}

TextureTable& BasePageManager::loadedTexture2D() {
    return Global<PageState>().page.loadedTexture2D;
}

SpriteTable& BasePageManager::cachedSprite() {
    return Global<PageState>().cached.loadedSprite;
}

TextureTable& BasePageManager::cachedTexture2D() {
    return Global<PageState>().cached.loadedTexture2D;
}

void BasePageManager::DestroyCached() {
    Global<PageState>().cached.FreePictures();
}

std::map<std::string, std::any>& BasePageManager::sharedData() {
    return Global<PageState>().sharedData;
}

void BasePageManager::StartPreLoad() {
    StartRoutine(RunPreload());
}

Routine BasePageManager::RunPreload() {
    PageState& state = Global<PageState>();
    co_await Preload(this, preLoadTextures, state.page, state.cached);
    // A virtual call, so a derived manager continues from here once its pictures are loaded.
    PreLoadComplete();
}

void BasePageManager::PreLoadComplete() {
    // Without bgMusic, no request is made to the audio manager.
    if (bgMusic) AudioManager::Instance()->PlayBgMusic(bgMusic, /*isContinue=*/true);
}

void BasePageManager::OnTeardown() {
    Global<PageState>().page.FreePictures();
}

void BasePageManager::AddPreloadAssets(const std::vector<Asset>& assets) {
    // The new assets keep their own order: a and b added to a list holding c give a, b, c. The
    // argument must not be preLoadTextures itself, because a vector cannot insert a range of its
    // own elements.
    preLoadTextures.insert(preLoadTextures.begin(), assets.begin(), assets.end());
}

}  // namespace pavolia
