/*
 * Turns shapes into as few draw calls as their drawing order allows. `Begin` sets the view and
 * empties the list of batches, `Fill` may then clear the viewport, the `Add` functions gather
 * shapes, and `End` draws them. The `Add` functions all meet in `Append`, which moves vertices
 * into view space and multiplies in the tint on the processor, so shapes with different transforms
 * and tints can share a batch. Textures and other properties are read through the pointers in
 * `Look` only when `End` draws, so they must still be there by then.
 */
#include "engine/graphics/batcher.h"

#include <limits>
#include <ranges>

#include "engine/graphics/gpu.h"
#include "engine/graphics/sprite.h"

namespace pavolia {
namespace {

constexpr Rect kView{-1, -1, 2, 2};
/// Less than this rounds to nothing in eight bits.
constexpr float kFaintestAlpha = 0.5f / 255;

/// In the order of `BlendFactor`.
constexpr std::array<GLenum, 11> kGlFactors{GL_ZERO,
                                            GL_ONE,
                                            GL_DST_COLOR,
                                            GL_SRC_COLOR,
                                            GL_ONE_MINUS_DST_COLOR,
                                            GL_SRC_ALPHA,
                                            GL_ONE_MINUS_SRC_COLOR,
                                            GL_DST_ALPHA,
                                            GL_ONE_MINUS_DST_ALPHA,
                                            GL_SRC_ALPHA_SATURATE,
                                            GL_ONE_MINUS_SRC_ALPHA};

// The cast cuts fractions off just as `glViewport` gets them in `Begin`, so `Fill` covers the same
// pixels as the viewport. `SetClipping` rounds beforehand.
void Scissor(Rect pixels) {
    const glm::ivec4 box(pixels.x, pixels.y, pixels.width, pixels.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
}

// A colour in the property block replaces that of the material; the two are not multiplied.
// `Append` bakes the result into the vertices.
Color TintOf(const Look& look) {
    if (look.properties && look.properties->Has(PropertyBlock::kColor)) {
        return look.properties->GetColor(PropertyBlock::kColor);
    }
    return look.material ? look.material->GetColor() : kWhite;
}

const PropertyBlock* Provider(const Look& look, std::string_view property) {
    if (look.properties && look.properties->Has(property)) return look.properties;
    return look.material && look.material->Has(property) ? look.material : nullptr;
}

Vec4 ValueOf(const Look& look, std::string_view property, Vec4 unset = Vec4(0)) {
    const PropertyBlock* provider = Provider(look, property);
    return provider ? provider->GetVector(property) : unset;
}

// Factors are kept as numbers in the x of a property. One outside the table, such as -1 or 11,
// falls back to the default instead of reading past the array.
void SetBlending(const Look& look, bool opaque) {
    const auto factor = [&](std::string_view property, BlendFactor unset) {
        const int code = static_cast<int>(ValueOf(look, property, Vec4(static_cast<float>(unset))).x);
        return kGlFactors[code >= 0 && code < std::ssize(kGlFactors) ? code : static_cast<int>(unset)];
    };
    GLenum source = factor(PropertyBlock::kBlendSource, BlendFactor::One);
    GLenum destination = factor(PropertyBlock::kBlendDestination, BlendFactor::OneMinusSrcAlpha);
    // `Append` has already multiplied the vertex colours by their alpha. Doing it again here would
    // darken them: white at alpha 0.5 would add 0.25 instead of 0.5.
    if (source == GL_SRC_ALPHA) source = GL_ONE;
    // At alpha 1 this factor is zero anyway, so the picture stays the same and blending can be
    // switched off below.
    if (destination == GL_ONE_MINUS_SRC_ALPHA && opaque) destination = GL_ZERO;

    if (source == GL_ONE && destination == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(source, destination);
    }
}

}  // namespace

void Batcher::Begin(Rect viewport, const Affine& worldToView, LayerMask shownLayers) {
    viewportPixels_ = viewport;
    toView_ = worldToView;
    layers_ = shownLayers;
    shapesInView_ = 0;
    batchCount_ = 0;
    glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
               static_cast<int>(viewport.height));
}

void Batcher::Prepare() const {
    for (const Shader* shader : {&tintedShader_, &pictureShader_, &colorShader_}) shader->Prepare();
}

// Clearing ignores the viewport but obeys the scissor box, without which the rest of the target
// would be wiped too. The box stays on until a batch sets its own or `End` turns it off.
void Batcher::Fill(Color color) const {
    Scissor(viewportPixels_);
    gpu::Clear(color);
}

int Batcher::End() {
    for (const Batch& batch : std::span(batches_).first(batchCount_)) Draw(batch);
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(batchCount_);
}

// Indices go to OpenGL as plain memory, so one past the vertices would read beyond the array. The
// check comes before `Append`, so a refused mesh leaves nothing behind.
void Batcher::Add(const Mesh& mesh, const Affine& toWorld, const Look& look, Color tint) {
    const auto isVertex = [&](std::uint32_t index) { return index < mesh.vertices.size(); };
    if (mesh.triangles.size() % 3 != 0 || !std::ranges::all_of(mesh.triangles, isVertex)) {
        throw std::out_of_range("A mesh has a triangle that lacks a vertex");
    }
    Append(mesh.vertices, mesh.triangles, toWorld, look, tint);
}

void Batcher::AddQuad(Rect area, Rect uv, const Affine& toWorld, const Look& look, Color tint) {
    Append(QuadCorners(area, uv, kWhite), kQuadTriangles, toWorld, look, tint);
}

void Batcher::AddSprite(const Sprite& sprite, const Affine& toWorld, Color tint, const Material* material) {
    AddQuad(sprite.Bounds(), sprite.Uv(), toWorld, {.texture = sprite.texture.get(), .material = material}, tint);
}

void Batcher::Append(std::span<const Vertex> shape, std::span<const std::uint32_t> indices, const Affine& toWorld,
                     const Look& look, Color tint) {
    if (indices.empty()) return;
    tint = tint * TintOf(look);
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    float maxAlpha = 0;
    incoming_.clear();
    for (const Vertex& vertex : shape) {
        const Vec2 world = toWorld.Point(vertex.position);
        const Vec2 view = toView_.Point(world);
        const Color color = vertex.color * tint;
        const float alpha = Clamp01(color.a);
        // Colour is multiplied by alpha, while alpha itself is kept: (1, 0.5, 0, 0.5) becomes
        // (0.5, 0.25, 0, 0.5). The clamp above lets an alpha of 1.5 count as exactly 1, which
        // `IsOpaque` looks for.
        incoming_.push_back({view, world, vertex.uv, (color * alpha).WithAlpha(alpha)});
        min = glm::min(min, view);
        max = glm::max(max, view);
        maxAlpha = std::max(maxAlpha, alpha);
    }

    const Rect covered = Rect::Between(min, max);
    if (!covered.Overlaps(kView) || (look.clip && !covered.Overlaps(BoundsOf(*look.clip, toView_)))) return;
    ++shapesInView_;
    // With its own blend factors, even a clear shape may change what lies behind it.
    const bool blendsItsOwnWay = look.material && look.material->Has(PropertyBlock::kBlendDestination);
    if (maxAlpha < kFaintestAlpha && !blendsItsOwnWay) return;

    const bool isPlainQuad =
        !look.material && !look.properties && !look.clip && std::ranges::equal(indices, kQuadTriangles);
    // Everything gathered so far would be hidden, so it is dropped, though it still counts in
    // `shapesInView_`. `isPlainQuad` is tested first because `FillsView` reads four corners.
    if (isPlainQuad && FillsView(incoming_) && IsOpaque(look, incoming_)) batchCount_ = 0;

    Batch& batch = BatchFor(look, covered);
    batch.covered = Rect::Between(glm::min(batch.covered.Min(), min), glm::max(batch.covered.Max(), max));
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), incoming_.begin(), incoming_.end());
    // Indices count from the start of the batch: with 4 vertices already in it, a quad's 0 to 3
    // become 4 to 7.
    for (const std::uint32_t index : indices) batch.triangles.push_back(first + index);
}

// Corners come as bottom left, top left, top right, bottom right. A mirrored quad fails the test
// and is simply drawn as usual. The slack of 0.0001 is about a tenth of a pixel in a view 1920
// wide.
bool Batcher::FillsView(std::span<const PackedVertex> quad) {
    // Each corner lies beyond its own corner of the view, give or take rounding.
    constexpr float kEdge = 0.9999f;
    const auto isBeyond = [&](std::size_t corner, Vec2 side) {
        return quad[corner].view.x * side.x > kEdge && quad[corner].view.y * side.y > kEdge;
    };
    return isBeyond(0, {-1, -1}) && isBeyond(1, {-1, 1}) && isBeyond(2, {1, 1}) && isBeyond(3, {1, -1});
}

Batcher::Batch& Batcher::BatchFor(const Look& look, Rect covered) {
    // A shape may be drawn earlier than its turn, as long as it passes nothing that it overlaps.
    for (Batch& batch : std::span(batches_).first(batchCount_) | std::views::reverse) {
        // The look is compared before the overlap, since triangles within one call keep their
        // order. With looks A, B, A, the third shape joins the first batch if it misses B's
        // rectangle; if it touches it, a third batch starts.
        if (batch.look == look) return batch;
        if (batch.covered.Overlaps(covered)) break;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.look = look;
    batch.covered = covered;
    batch.vertices.clear();
    batch.triangles.clear();
    return batch;
}

void Batcher::Draw(const Batch& batch) const {
    const Look& look = batch.look;
    const Shader* own = look.material ? look.material->shader.get() : nullptr;
    // A material whose shader cannot be used is drawn with a plain one.
    const bool plain = !own || !own->Use();
    const Shader& shader = plain ? PlainShader(batch) : *own;
    shader.Use();
    BindProperties(look, shader);
    // Only plain shaders are known to keep alpha at 1 for solid input, so a material's own shader
    // never counts as opaque here.
    SetBlending(look, plain && IsOpaque(look, batch.vertices));
    SetClipping(look);

    const auto feed = [](GLuint attribute, int floats, const void* first) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), first);
    };
    // These are addresses in the batch's own memory, so no buffer may be bound for vertices or
    // indices. `front` is valid because `Append` makes no batch for a shape without triangles.
    feed(0, 2, &batch.vertices.front().view);
    feed(1, 2, &batch.vertices.front().world);
    feed(2, 2, &batch.vertices.front().uv);
    feed(3, 4, &batch.vertices.front().premultiplied);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.triangles.size()), GL_UNSIGNED_INT, batch.triangles.data());
}

const Shader& Batcher::PlainShader(const Batch& batch) const {
    if (&TextureFor(batch.look, PropertyBlock::kMainTexture) == &white_) return colorShader_;
    const auto isWhite = [](const PackedVertex& vertex) { return vertex.premultiplied == kWhite; };
    return std::ranges::all_of(batch.vertices, isWhite) ? pictureShader_ : tintedShader_;
}

bool Batcher::IsOpaque(const Look& look, std::span<const PackedVertex> vertices) const {
    const Texture& texture = TextureFor(look, PropertyBlock::kMainTexture);
    const auto isSolid = [](const PackedVertex& vertex) { return vertex.premultiplied.a == 1; };
    return (&texture == &white_ || texture.IsOpaque()) && std::ranges::all_of(vertices, isSolid);
}

// Never fails: white stands in for a missing texture. A property block that has the name but holds
// no texture also gives white, without asking the material.
const Texture& Batcher::TextureFor(const Look& look, std::string_view property) const {
    if (look.texture && property == PropertyBlock::kMainTexture) return *look.texture;
    const PropertyBlock* provider = Provider(look, property);
    const Texture* texture = provider ? provider->GetTexture(property).get() : nullptr;
    return texture ? *texture : white_;
}

// Goes by what the shader declares. A uniform that nobody sets gets zero, as the program would
// otherwise keep the value of an earlier draw.
void Batcher::BindProperties(const Look& look, const Shader& shader) const {
    int unit = 0;
    for (const Shader::Uniform& uniform : shader.Uniforms()) {
        if (uniform.kind == Shader::Uniform::Kind::Texture) {
            glActiveTexture(GL_TEXTURE0 + unit);
            TextureFor(look, uniform.name).Bind();
            glUniform1i(uniform.location, unit++);
        } else if (const Vec4 value = ValueOf(look, uniform.name); uniform.kind == Shader::Uniform::Kind::Float) {
            glUniform1f(uniform.location, value.x);
        } else {
            glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
        }
    }
}

void Batcher::SetClipping(const Look& look) const {
    if (!look.clip) {
        // `Fill` or an earlier batch may have left the scissor box on.
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect inView = BoundsOf(*look.clip, toView_);
    const auto toPixel = [&](Vec2 view) {
        // The clamp keeps the box inside the viewport. For a viewport from x 100, 800 wide, a clip
        // from -0.5 to 3 gives fractions 0.25 and 1, so pixels 300 to 900. Rounding edges rather
        // than sizes lets neighbouring clips meet without a gap.
        const Vec2 fraction = glm::clamp((view - kView.Min()) / kView.Size(), 0.0f, 1.0f);
        return glm::round(viewportPixels_.Min() + fraction * viewportPixels_.Size());
    };
    Scissor(Rect::Between(toPixel(inView.Min()), toPixel(inView.Max())));
}

}  // namespace pavolia
