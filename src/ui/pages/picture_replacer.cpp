/*
 * Each public loader wraps its target in a function that shows a texture there, and hands both to
 * Replace. Replace reads the picture, gives up if a newer request has taken the target, and
 * otherwise shows it and calls back. The record of requests is global, so this also holds between
 * components.
 */
#include "ui/pages/picture_replacer.h"

#include <map>

#include "core/streaming_read.h"
#include "engine/canvas/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/system/global.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

/// The newest replacement under way for each target, whichever component has asked for it.
struct Replacements {
    std::map<Ref<Component>, int> newest;
    int count = 0;
};

// Fills a variable of the awaiting Replace, which stays alive until this ends. After a failed read
// the texture stays empty.
Routine Read(std::string url, Shared<Texture>& texture) {
    auto reading = ReadStreamingPicture(url);
    const PictureRead read = co_await reading;
    texture = read.texture;
    if (texture) {
        texture->name = url;
    } else {
        LogError("{}", read.error);
    }
}

}  // namespace

Routine PictureReplacer::LoadTexture(std::string url, TextureCallback callBack) {
    return Replace(std::move(url), nullptr, {}, std::move(callBack));
}

Routine PictureReplacer::LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> sr, TextureCallback callBack) {
    const auto show = [sr](Shared<Texture> texture) { sr->sprite = Sprite::Create(texture); };
    return Replace(std::move(url), sr, show, std::move(callBack));
}

Routine PictureReplacer::LoadSpriteAndReplace(std::string url, Ref<Image> image, TextureCallback callBack) {
    const auto show = [image](Shared<Texture> texture) {
        image->sprite = Sprite::Create(texture);
        image->SetNativeSize();
    };
    return Replace(std::move(url), image, show, std::move(callBack));
}

Routine PictureReplacer::LoadSpriteAndReplace(std::string url, Ref<RawImage> image, TextureCallback callBack) {
    const auto show = [image](Shared<Texture> texture) { image->texture = texture; };
    return Replace(std::move(url), image, show, std::move(callBack));
}

Routine PictureReplacer::Replace(std::string url, Ref<Component> target, TextureCallback show,
                                 TextureCallback callBack) {
    Replacements& replacements = Global<Replacements>();
    // Drops targets that have been destroyed, as their entries would otherwise pile up over the
    // run.
    std::erase_if(replacements.newest, [](const auto& entry) { return !entry.first; });
    // Numbered before the wait, so the order of asking counts and not the order of finishing. If
    // requests 7 and 8 name one image, 8 is recorded, and 7 stops at the check below even if its
    // read ends last.
    const int mine = ++replacements.count;
    if (target) replacements.newest[target] = mine;

    Shared<Texture> texture;
    co_await Read(url, texture);
    // False for LoadTexture, and also for a target destroyed during the read: nothing is shown
    // then, but the callback still runs.
    if (target) {
        if (replacements.newest[target] != mine) co_return;
        show(texture);
    }
    if (callBack) callBack(texture);
}

}  // namespace pavolia
