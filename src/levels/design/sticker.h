// A sticker of a design popup: it can be dragged about, and is thrown away by letting go of it beside the design.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace pavolia {

class Collider2D;
class SpriteDrag;

/// It pops up at the local position `place`, and stays for as long as it is put down on `area`.
Ref<SpriteDrag> CreateSticker(Shared<Sprite> picture, Ref<SceneObject> parent, Vec3 place, Ref<Collider2D> area);

}  // namespace pavolia
