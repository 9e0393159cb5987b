/*
 * Alters how images are drawn or touched by changing mesh vertices or answering the raycast test.
 * ExtendImage shrinks the picture inside its rectangle, UIPolygon asks a collider, and Gradient
 * recolours by height.
 */
#include "ui/widgets/image_widgets.h"

#include "engine/graphics/camera.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(ExtendImage);
PAVOLIA_COMPONENT(UIPolygon);
PAVOLIA_COMPONENT(Gradient);

void ExtendImage::Describe(Type<ExtendImage>& type) {
    type.Base<Image>().Field("extend", &ExtendImage::extend);
}

void ExtendImage::FillMesh(Mesh& mesh) {
    Image::FillMesh(mesh);
    const Vec2 size = Object()->Size();
    // Keeps the division below from meeting a zero size, and an extend larger than the rectangle
    // from turning the picture inside out.
    if (size.x <= 0 || size.y <= 0 || extend.x > size.x || extend.y > size.y) return;
    // A rectangle 100 wide with an extend of 20 scales its vertices by 0.8, so the picture is 80
    // wide.
    for (Vertex& vertex : mesh.vertices) vertex.position *= (size - extend) / size;
}

void ExtendImage::SetNativeSize() {
    // Adds what FillMesh takes away, so the picture comes out at the sprite's own size.
    if (sprite) SetFixedSize(sprite->Size() + extend);
}

bool UIPolygon::IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) {
    const auto shape = polygon();
    return raycastTarget && shape && shape->IsEnabled() && shape->OverlapPoint(Vec2(camera.ScreenToWorld(screenPoint)));
}

void Gradient::Describe(Type<Gradient>& type) {
    type.Field("topColor", &Gradient::topColor).Field("bottomColor", &Gradient::bottomColor);
}

void Gradient::ModifyMesh(Mesh& mesh) {
    const Rect bounds = mesh.Bounds();
    for (Vertex& vertex : mesh.vertices) {
        // Runs from 0 at the bottom to 1 at the top; a mesh without height takes bottomColor
        // throughout.
        const float height = bounds.height > 0 ? (vertex.position.y - bounds.y) / bounds.height : 0;
        vertex.color = Lerp(bottomColor, topColor, height);
    }
}

}  // namespace pavolia
