/*
 * Turns the description of an area into a list of points that strokes can be checked against.
 * ReadArea reduces each kind of shape or picture to a bounding rectangle and a test for a single
 * point. FromArea lays a centred grid over the rectangle and keeps the points that pass the test.
 * Load and CheckDataField::Read both lead there, from a zone file or from data written in place.
 */
#include "tools/paint/scribble_check_data.h"

#include <fmt/core.h>

#include <functional>

#include "engine/assets/content.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/shape.h"

namespace pavolia {
namespace {

/// Low, so that a thin smear counts as well.
constexpr float kOpaqueEnough = 0.2f;

struct Area {
    Rect bounds;
    std::function<bool(Vec2)> contains;
};

Area OpaquePart(const Data& name, bool asPainted) {
    auto sprite = Resources::Load<Sprite>(name.AsString());
    if (!sprite) name.Fail(fmt::format("there is no picture '{}'", name.AsString()));
    // A painter knows neither a picture's pivot nor how finely it was baked.
    if (asPainted) sprite = Sprite::Create(sprite->texture);
    const Rect bounds = sprite->Bounds();
    return {bounds, [=](Vec2 point) {
                // The lower corner of the bounds falls on the corner of the sprite's rectangle in
                // its texture; at 100 pixels to the unit, a point 0.5 units further along x is 50
                // pixels in.
                const glm::ivec2 pixel = sprite->rect.Min() + (point - bounds.Min()) * sprite->pixelsPerUnit;
                return sprite->texture->Pixels().GetPixel(pixel.x, pixel.y).a >= kOpaqueEnough;
            }};
}

Area ReadArea(const Data& area) {
    area.AllowOnly({"gridSize", "box", "ellipse", "polygon", "sprite", "texture"});
    if (area.Entries().size() != 2) area.Fail("give gridSize and one of box, ellipse, polygon, sprite and texture");

    if (const Data* box = area.Find("box")) return {box->AsRect(), [](Vec2) { return true; }};
    if (const Data* ellipse = area.Find("ellipse")) {
        const Rect bounds = ellipse->AsRect();
        // Dividing by the size makes the edge lie at 0.5 in every direction. In an ellipse of 4 by
        // 2, the offset (1, 0.5) becomes (0.25, 0.25), length 0.35, inside; the corner (2, 1)
        // gives 0.71, outside.
        return {bounds, [=](Vec2 point) { return glm::length((point - bounds.Center()) / bounds.Size()) <= 0.5f; }};
    }
    if (const Data* polygon = area.Find("polygon")) {
        Shape outline;
        for (const Data& corner : polygon->Items()) outline.points.push_back(corner.AsVec2());
        return {outline.Bounds(), [=](Vec2 point) { return outline.Overlaps(Shape{{point}}); }};
    }
    if (const Data* sprite = area.Find("sprite")) return OpaquePart(*sprite, false);
    // Two allowed entries, neither of them one of the four shapes above, can only be gridSize and
    // texture.
    return OpaquePart(area["texture"], true);
}

}  // namespace

Shared<ScribbleCheckData> ScribbleCheckData::Load(const std::string& path) {
    const auto file = Content::ReadYaml("zones/" + path + ".yaml");
    return file ? FromArea(*file) : nullptr;
}

Shared<ScribbleCheckData> ScribbleCheckData::FromArea(const Data& area) {
    const auto [bounds, contains] = ReadArea(area);
    auto data = std::make_shared<ScribbleCheckData>();
    data->gridSize = area["gridSize"].AsVec2();
    if (data->gridSize.x < 1 || data->gridSize.y < 1) area["gridSize"].Fail("gridSize is in pixels, and at least 1");
    const Vec2 pixels = glm::round(bounds.Size() * kPixelsPerUnit);
    data->canvasWidth = static_cast<int>(pixels.x);
    data->canvasHeight = static_cast<int>(pixels.y);

    // An area of 100 by 50 pixels with a grid of 25 has 4 by 2 cells, and its columns lie at
    // -37.5, -12.5, 12.5 and 37.5 pixels from the centre. An area smaller than half a cell still
    // gets one point, in its middle.
    const glm::ivec2 cells = glm::max(glm::round(pixels / data->gridSize), 1.0f);
    const Vec2 middle = Vec2(cells - 1) / 2.0f;
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const Vec2 point = bounds.Center() + (Vec2(column, row) - middle) * data->gridSize / kPixelsPerUnit;
            if (contains(point)) data->checkPoints.push_back(point);
        }
    }
    // No tool could ever finish it.
    if (data->checkPoints.empty()) area.Fail("no point of the grid lies in this area");
    return data;
}

void CheckDataField::Read(const Data& data) {
    if (data.IsNull()) return reset();
    *this = data.IsMap() ? ScribbleCheckData::FromArea(data) : Resources::Load<ScribbleCheckData>(data.AsString());
    // Only a name can end up null here, as FromArea returns the data it has made.
    if (!*this) data.Fail(fmt::format("there is no zone '{}'", data.AsString()));
}

}  // namespace pavolia
