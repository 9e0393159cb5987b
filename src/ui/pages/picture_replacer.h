// The base of components that put pictures from the streaming folder on renderers and images while the game runs.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace pavolia {

class Image;
class RawImage;
class SpriteRenderer;
class Texture;

/// The caller starts or awaits these routines. A file that cannot be read is logged, leaves the target without a
/// picture and gives the callback none. Of two replacements on one target the later wins, and the earlier does not
/// call back.
class PictureReplacer : public Component {
public:
    using TextureCallback = std::function<void(Shared<Texture>)>;

    Routine LoadTexture(std::string url, TextureCallback callBack);
    Routine LoadSpriteAndReplace(std::string url, Ref<SpriteRenderer> sr, TextureCallback callBack = {});
    /// The image takes the picture's size.
    Routine LoadSpriteAndReplace(std::string url, Ref<Image> image, TextureCallback callBack = {});
    Routine LoadSpriteAndReplace(std::string url, Ref<RawImage> image, TextureCallback callBack = {});

private:
    Routine Replace(std::string url, Ref<Component> target, TextureCallback show, TextureCallback callBack);
};

}  // namespace pavolia
