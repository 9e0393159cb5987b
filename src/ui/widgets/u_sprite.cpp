/*
 * Builds a four-cornered mesh for a sprite from its size, pivot, skew and tilt, and rebuilds it in
 * each late tick. The mesh holds the skew and the perspective but not the foreshortening, which is
 * applied on drawing: USprite puts it into the matrix, USpriteUI into a copy of the vertices.
 * Loaded fields pass through the setters before the first build.
 */
#include "ui/widgets/u_sprite.h"

#include "engine/scene/type.h"

namespace pavolia {
namespace {

constexpr float kLargestSkew = 2;
/// How far a quarter turn moves a corner, in lengths of its edge.
constexpr float kPerspective = 0.05f;
// Corners as fractions of the sprite. The same index gives a vertex its texture point and its
// position, so the order matters to both.
constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {1, 0}, {0, 0}, {0, 1}}};

}  // namespace

template <class Drawer>
template <class Widget>
void SkewedSprite<Drawer>::DescribeSprite(Type<Widget>& type) {
    type.template Base<Drawer>()
        .Field("sprite", &SkewedSprite::m_Sprite)
        .Field("pivot", &SkewedSprite::m_Pivot)
        .Field("skewX", &SkewedSprite::m_skewX)
        .Field("skewY", &SkewedSprite::m_skewY)
        .Field("tilt", &SkewedSprite::tilt)
        .Field("rotatePerspective", &SkewedSprite::rotatePerspective)
        .Field("perspectiveRange", &SkewedSprite::perspectiveRange)
        .Method("SetSprite", &SkewedSprite::SetSprite)
        .Method("SetSkewX", &SkewedSprite::SetSkewX)
        .Method("SetSkewY", &SkewedSprite::SetSkewY);
}

// The skew setters ignore a bad value and leave the member as it was, so the member is set to 0
// before its loaded value is tried: 1.5 is kept, 3 ends as 0.
template <class Drawer>
void SkewedSprite<Drawer>::OnLoaded() {
    // What a file gives has to pass the same checks.
    SetSkewX(std::exchange(m_skewX, 0));
    SetSkewY(std::exchange(m_skewY, 0));
    SetPivot(m_Pivot);
    SetSprite(m_Sprite);
    UpdateMeshAndUV();
}

template <class Drawer>
void SkewedSprite<Drawer>::SetSkewX(float skew) {
    // A value that is not a number fails this comparison too and is ignored.
    if (std::abs(skew) <= kLargestSkew) m_skewX = skew;
}

template <class Drawer>
void SkewedSprite<Drawer>::SetSkewY(float skew) {
    if (std::abs(skew) <= kLargestSkew) m_skewY = skew;
}

template <class Drawer>
void SkewedSprite<Drawer>::UpdateMeshAndUV() {
    const Rect uv = m_Sprite ? m_Sprite->Uv() : kWholeTexture;
    const auto corner = [&](int index) { return Vertex{{}, uv.Min() + kCorners[index] * uv.Size(), kWhite}; };
    m_Mesh.Clear();
    m_Mesh.AddQuad(corner(0), corner(1), corner(2), corner(3));
    // Positions and colours are written into existing vertices, so the quad has to be added first.
    UpdateVertex();
    UpdateVertexColor();
}

template <class Drawer>
void SkewedSprite<Drawer>::UpdateVertex() {
    const Vec2 extent = size() * unitsPerPixel_;
    const Vec2 sine = rotatePerspective ? glm::sin(glm::radians(tilt)) : Vec2(0);
    // A tilt of 30 degrees about x has a sine of 0.5 and moves corners by 0.025 of the width: the
    // top edge shrinks to 0.95 and the bottom edge grows to 1.05.
    const Vec2 taper = Vec2(-sine.x, sine.y) * kPerspective * perspectiveRange;
    for (std::size_t i = 0; i < m_Mesh.vertices.size(); ++i) {
        const Vec2 fromPivot = kCorners[i] - m_Pivot;
        const Vec2 skew{m_skewX * fromPivot.y, m_skewY * fromPivot.x};
        // Opposite corners move alike, so one edge grows as the one across from it shrinks.
        const float side = kCorners[i].x == kCorners[i].y ? 1 : -1;
        // For a sprite of 100 by 50 with a central pivot, one unit per pixel, no tilt and a skewX
        // of 0.5, the top right corner lands at (75, 25) and the bottom right one at (25, -25).
        m_Mesh.vertices[i].position = (fromPivot + skew + taper * side) * extent;
    }
}

template <class Drawer>
void SkewedSprite<Drawer>::UpdateVertexColor() {
    // The colour belongs to a base that depends on the template parameter, so it is found only
    // through this.
    for (Vertex& vertex : m_Mesh.vertices) vertex.color = this->color;
}

template <class Drawer>
Affine SkewedSprite<Drawer>::Foreshortening() const {
    const Vec2 sine = glm::sin(glm::radians(tilt));
    const Vec2 cosine = glm::cos(glm::radians(tilt));
    // These are the x and y axes after a turn about x and then about y, with the depth dropped. A
    // tilt of 60 degrees about x alone halves the height; tilting both ways also slants the y
    // axis.
    return {.xAxis = {cosine.y, 0}, .yAxis = {sine.x * sine.y, cosine.x}};
}

// The member definitions are in this source file, so a further kind of Drawer needs its own line
// here to link.
template class SkewedSprite<TintedRenderer>;
template class SkewedSprite<Graphic>;

PAVOLIA_COMPONENT(USprite);
PAVOLIA_COMPONENT(USpriteUI);

void USprite::Describe(Type<USprite>& type) {
    DescribeSprite(type);
}

void USprite::Draw(Batcher& batcher) {
    if (!sprite()) return;
    batcher.Add(mesh(), Object()->WorldMatrix() * Foreshortening(),
                {.texture = SpriteTexture(), .material = material.get()});
}

void USpriteUI::Describe(Type<USpriteUI>& type) {
    DescribeSprite(type);
}

void USpriteUI::SetSprite(Shared<Sprite> sprite) {
    // The size is read before the sprite is moved away below. A null sprite leaves the rectangle
    // as it is.
    if (sprite) Object()->SetSize(sprite->Size());
    SkewedSprite::SetSprite(std::move(sprite));
}

void USpriteUI::FillMesh(Mesh& drawn) {
    const Affine foreshortening = Foreshortening();
    // The tilt goes into a copy; applied to the stored mesh, it would distort the bounds that
    // LateTick measures.
    drawn = mesh();
    for (Vertex& vertex : drawn.vertices) vertex.position = foreshortening.Point(vertex.position);
}

void USpriteUI::LateTick() {
    // The base rebuilds the mesh first, so the rectangle gets this frame's bounds. The mesh is
    // sized from the sprite and not from the rectangle, so the two don't feed each other.
    SkewedSprite::LateTick();
    Object()->SetSize(mesh().Bounds().Size());
}

}  // namespace pavolia
