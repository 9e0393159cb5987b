/*
 * Makes sprites from textures and works out their size in the world and their place in the
 * texture. Load starts with a sprite over the whole picture, then lets an optional YAML file
 * beside it change the pivot, border and scale. LoadAll does this for the paths that PathsIn
 * finds.
 */
#include "engine/graphics/sprite.h"

#include "engine/assets/content.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

// A key that is absent leaves the sprite's default as it is.
void ReadNotes(const Data& notes, Sprite& sprite) {
    notes.AllowOnly({"pivot", "border", "pixelsPerUnit"});
    if (const Data* value = notes.Find("pivot")) sprite.pivot = value->AsVec2();
    if (const Data* value = notes.Find("border")) sprite.border = value->AsVec4();
    if (const Data* value = notes.Find("pixelsPerUnit")) {
        sprite.pixelsPerUnit = value->AsFloat();
        // Bounds and Size divide by this value, so zero cannot be let through.
        if (sprite.pixelsPerUnit <= 0) value->Fail("pixelsPerUnit must be above 0");
    }
}

}  // namespace

Shared<Sprite> Sprite::Create(Shared<Texture> texture, Vec2 pivot) {
    if (!texture) return nullptr;
    return Create(texture, Rect::Between(Vec2(0), texture->Size()), pivot);
}

Shared<Sprite> Sprite::Create(Shared<Texture> texture, Rect rect, Vec2 pivot) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(Sprite{.name = texture->name, .texture = texture, .rect = rect, .pivot = pivot});
}

Shared<Sprite> Sprite::Load(const std::string& path) {
    Shared<Sprite> sprite = Create(Resources::Load<Texture>(path));
    if (!sprite) return nullptr;
    try {
        // Having no notes is normal and keeps the defaults. Notes that are wrong drop the sprite
        // altogether, rather than show it with half of them applied.
        if (const auto notes = Content::ReadYaml("pictures/" + path + ".yaml")) ReadNotes(*notes, *sprite);
    } catch (const ContentError& error) {
        if (!error.Said()) LogErrorOnce("The picture '{}' is left out: {}", path, error.what());
        return nullptr;
    }
    return sprite;
}

std::vector<Shared<Sprite>> Sprite::LoadAll(const std::string& folder) {
    std::vector<Shared<Sprite>> sprites;
    for (const std::string& path : PathsIn(folder)) {
        // A picture that fails to load is skipped, so the result can be shorter than PathsIn and
        // their indices need not match.
        if (auto sprite = Resources::Load<Sprite>(path)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::vector<std::string> Sprite::PathsIn(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& picture : Content::List("pictures/" + folder, ".png")) {
        // A slash in the name means that the picture lies in a subfolder.
        if (picture.find('/') == std::string::npos) paths.push_back(folder + "/" + picture);
    }
    return paths;
}

Rect Sprite::Bounds() const {
    const Vec2 size = rect.Size() / pixelsPerUnit;
    // A rect of 200 by 100 pixels at 100 pixels per unit is 2 by 1; with the pivot at (0.5, 0) it
    // starts at (-1, 0).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect Sprite::Uv() const {
    // In a texture 256 wide, a rect from x 64 to 128 gives u from 0.25 to 0.5.
    return texture ? Rect::Between(rect.Min() / texture->Size(), rect.Max() / texture->Size()) : Rect{};
}

}  // namespace pavolia
