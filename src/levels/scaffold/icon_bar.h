// A bar of choices, in a HUD or a popup: its content holds one panel of icons at a time.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace pavolia {

/// Takes the panel out of `content`, if there is one, and keeps it out of sight below `keeper`.
void ParkIconPanel(Ref<SceneObject> content, Ref<SceneObject> keeper);
/// Slides `panel` into `content`, which must be empty, from the right.
void SlideInIconPanel(Ref<SceneObject> panel, Ref<SceneObject> content);

/// What follows the last "_" of the icon's name; 0, which no icon has, if that is no number.
int NumberOfIcon(Ref<SceneObject> icon);
/// The picture that an icon offers.
Shared<Sprite> PictureOfIcon(Ref<SceneObject> icon);
/// Now and then a voice praises what the child has picked.
void PraiseChoice();

}  // namespace pavolia
