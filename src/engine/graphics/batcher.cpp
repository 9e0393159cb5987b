#include "engine/graphics/batcher.h"

#include <limits>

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

Color TintOf(const Look& look) {
    if (look.properties && look.properties->Has(PropertyBlock::kColor)) {
        return look.properties->GetColor(PropertyBlock::kColor);
    }
    return look.material ? look.material->GetColor() : kWhite;
}

}  // namespace

void Batcher::Begin(Rect viewport, const Affine& worldToView, std::uint32_t layerBits) {
    viewportPixels = viewport;
    toView = worldToView;
    layers = layerBits;
    drawCalls = 0;
    shapesInView = 0;
    vertices.clear();
    triangles.clear();
    glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
               static_cast<int>(viewport.height));
}

int Batcher::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    return drawCalls;
}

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
    float minAlpha = 1;
    float maxAlpha = 0;
    incoming.clear();
    for (const Vertex& vertex : shape) {
        const Vec2 world = toWorld.Point(vertex.position);
        const Vec2 view = toView.Point(world);
        const Color color = vertex.color * tint;
        const float alpha = Clamp01(color.a);
        incoming.push_back({view, world, vertex.uv, (color * alpha).WithAlpha(alpha)});
        min = glm::min(min, view);
        max = glm::max(max, view);
        minAlpha = std::min(minAlpha, alpha);
        maxAlpha = std::max(maxAlpha, alpha);
    }

    const Rect covered = Rect::Between(min, max);
    if (!covered.Overlaps(kView) || (look.clip && !covered.Overlaps(BoundsOf(*look.clip, toView)))) return;
    ++shapesInView;
    // With its own blend factors, even a clear shape may change what lies behind it.
    const bool blendsItsOwnWay = look.material && look.material->Has(PropertyBlock::kBlendDestination);
    if (maxAlpha < kFaintestAlpha && !blendsItsOwnWay) return;

    if (look != current) Flush();
    current = look;
    allOpaque = (vertices.empty() || allOpaque) && minAlpha == 1;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), incoming.begin(), incoming.end());
    for (const std::uint32_t index : indices) triangles.push_back(first + index);
}

void Batcher::Flush() {
    if (triangles.empty()) return;
    const Shader* shader = current.material ? current.material->shader.get() : nullptr;
    if (!shader || !shader->Use()) {
        shader = &plainShader;
        shader->Use();
    }
    BindProperties(*shader);
    SetBlending(shader == &plainShader);
    SetClipping();

    const auto feed = [](GLuint attribute, int floats, const void* first) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), first);
    };
    feed(0, 2, &vertices.front().view);
    feed(1, 2, &vertices.front().world);
    feed(2, 2, &vertices.front().uv);
    feed(3, 4, &vertices.front().premultiplied);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_INT, triangles.data());
    ++drawCalls;
    vertices.clear();
    triangles.clear();
}

const PropertyBlock* Batcher::Provider(std::string_view property) const {
    if (current.properties && current.properties->Has(property)) return current.properties;
    return current.material && current.material->Has(property) ? current.material : nullptr;
}

const Texture& Batcher::TextureFor(std::string_view property) const {
    if (current.texture && property == PropertyBlock::kMainTexture) return *current.texture;
    const PropertyBlock* provider = Provider(property);
    const Texture* texture = provider ? provider->GetTexture(property).get() : nullptr;
    return texture ? *texture : white;
}

Vec4 Batcher::ValueOf(std::string_view property, Vec4 unset) const {
    const PropertyBlock* provider = Provider(property);
    return provider ? provider->GetVector(property) : unset;
}

void Batcher::BindProperties(const Shader& shader) const {
    int unit = 0;
    for (const Shader::Uniform& uniform : shader.Uniforms()) {
        if (uniform.kind == Shader::Uniform::Kind::Texture) {
            glActiveTexture(GL_TEXTURE0 + unit);
            TextureFor(uniform.name).Bind();
            glUniform1i(uniform.location, unit++);
        } else if (const Vec4 value = ValueOf(uniform.name, Vec4(0)); uniform.kind == Shader::Uniform::Kind::Float) {
            glUniform1f(uniform.location, value.x);
        } else {
            glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
        }
    }
}

void Batcher::SetBlending(bool plain) const {
    const auto factor = [&](std::string_view property, BlendFactor unset) {
        const int code = static_cast<int>(ValueOf(property, Vec4(static_cast<float>(unset))).x);
        return kGlFactors[code >= 0 && code < std::ssize(kGlFactors) ? code : static_cast<int>(unset)];
    };
    GLenum source = factor(PropertyBlock::kBlendSource, BlendFactor::One);
    GLenum destination = factor(PropertyBlock::kBlendDestination, BlendFactor::OneMinusSrcAlpha);
    if (source == GL_SRC_ALPHA) source = GL_ONE;
    if (destination == GL_ONE_MINUS_SRC_ALPHA && plain && allOpaque &&
        TextureFor(PropertyBlock::kMainTexture).IsOpaque()) {
        destination = GL_ZERO;
    }

    if (source == GL_ONE && destination == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(source, destination);
    }
}

void Batcher::SetClipping() const {
    if (!current.clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect inView = BoundsOf(*current.clip, toView);
    const auto toPixel = [&](Vec2 view) {
        const Vec2 fraction = glm::clamp((view - kView.Min()) / kView.Size(), 0.0f, 1.0f);
        return glm::ivec2(glm::round(viewportPixels.Min() + fraction * viewportPixels.Size()));
    };
    const glm::ivec2 min = toPixel(inView.Min());
    const glm::ivec2 size = toPixel(inView.Max()) - min;
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace pavolia
