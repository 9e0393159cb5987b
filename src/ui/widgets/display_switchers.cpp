/*
 * Switches what an object shows when a number changes. Both components compare the public
 * displayIndex with a private copy of the index last applied on each tick, and act only when the
 * two differ. One turns children on and off, the other hands a sprite to the renderer and the
 * image beside it.
 */
#include "ui/widgets/display_switchers.h"

#include "engine/canvas/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(DisplaySceneObjects);
PAVOLIA_COMPONENT(DisplaySpriteFrames);

void DisplaySceneObjects::Describe(Type<DisplaySceneObjects>& type) {
    type.Field("displayIndex", &DisplaySceneObjects::displayIndex)
        .Method("ChangeDisplayWithIndex", &DisplaySceneObjects::ChangeDisplayWithIndex);
}

// Siblings are matched by name, so for the second of two children named alike this gives the index
// of the first. An object without a parent gives 0.
int DisplaySceneObjects::GetIndexInParent(Ref<SceneObject> object) {
    if (!object->Parent()) return 0;
    const auto& siblings = object->Parent()->Children();
    // The result needs no check against the end, because the object is itself among its parent's
    // children.
    return (*std::ranges::find_if(siblings, [&](const auto& other) { return other->name == object->name; }))
        ->SiblingIndex();
}

void DisplaySceneObjects::ChangeDisplayWithIndex(int index) {
    // Both numbers are set together, or the next tick would see a difference and switch again.
    displayIndex = _displayIndex = index;
    // An index that no child has, such as 5 among three children, turns every child off.
    for (int i = 0; i < Object()->ChildCount(); ++i) Object()->Child(i)->SetActive(i == index);
}

void DisplaySceneObjects::OnFirstFrame() {
    const auto& children = Object()->Children();
    const auto shown = std::ranges::find_if(children, [](const auto& child) { return child->IsActive(); });
    // The scene's own state wins over a preset displayIndex: the first active child becomes the
    // current one. With no active child the number stays as it was.
    if (shown != children.end()) displayIndex = _displayIndex = (*shown)->SiblingIndex();
}

void DisplaySceneObjects::Tick() {
    if (displayIndex != _displayIndex) ChangeDisplayWithIndex(displayIndex);
}

void DisplaySpriteFrames::Describe(Type<DisplaySpriteFrames>& type) {
    type.Field("displaySpriteList", &DisplaySpriteFrames::displaySpriteList)
        .Field("displayIndex", &DisplaySpriteFrames::displayIndex)
        .Method("changeDisplayWithIndex", &DisplaySpriteFrames::changeDisplayWithIndex)
        .Method("RefreshDisplay", &DisplaySpriteFrames::RefreshDisplay);
}

void DisplaySpriteFrames::changeDisplayWithIndex(int index) {
    // Returns before the private copy is updated, so a differing displayIndex is tried again on
    // each tick until the list has sprites.
    if (displaySpriteList.empty()) return;
    const bool listed = index >= 0 && index < std::ssize(displaySpriteList);
    // displayIndex is set to -1 as well, so that Tick finds both numbers equal and does not repeat
    // the refused index.
    if (!listed) displayIndex = index = -1;
    m_currentDisplayIndex = index;
    const Shared<Sprite> sprite = listed ? displaySpriteList[index] : nullptr;
    if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
    if (const auto image = GetComponent<Image>()) image->sprite = sprite;
}

void DisplaySpriteFrames::Tick() {
    if (displayIndex != m_currentDisplayIndex) RefreshDisplay();
}

}  // namespace pavolia
