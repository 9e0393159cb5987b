// Gathers triangles in drawing order, and draws those that look alike in one call wherever that gives the same picture.
#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/layers.h"

namespace pavolia {

class Sprite;

/// What triangles are drawn with. What it points to must outlive the drawing of the frame.
struct Look {
    const Texture* texture = nullptr;  ///< Null: the "_MainTex" of `properties` or `material`, or else white.
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
    std::optional<Rect> clip = std::nullopt;  ///< In the world.

    friend bool operator==(const Look&, const Look&) = default;
};

/// Leaves out what is wholly clear, out of view, or behind something opaque that fills the view.
class Batcher {
public:
    void Add(const Mesh& mesh, const Affine& toWorld, const Look& look, Color tint = kWhite);
    void AddQuad(Rect area, Rect uv, const Affine& toWorld, const Look& look, Color tint = kWhite);
    /// At its size in world units, with its pivot at the origin of `toWorld`.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, Color tint = kWhite,
                   const Material* material = nullptr);

    /// Whether the camera that is drawing sees this object layer; for renderers that draw other objects too.
    bool ShowsLayer(int layer) const { return layers_.Has(layer); }

    /// Starts on `viewport` of the bound target. `worldToView` maps what is in view to -1..1.
    void Begin(Rect viewport, const Affine& worldToView, LayerMask shownLayers = LayerMask::All());
    /// Compiles the shaders of plain drawing, which almost every frame uses.
    void Prepare() const;
    /// Replaces all of the viewport; it comes before any shape.
    void Fill(Color color) const;
    /// Draws what was added, and tells how many draw calls it all took.
    int End();
    /// Counts the shapes that were in view since `Begin`, clear ones too.
    int ShapesInView() const { return shapesInView_; }

private:
    struct PackedVertex {
        Vec2 view;
        Vec2 world;
        Vec2 uv;
        Color premultiplied;
    };

    /// One draw call.
    struct Batch {
        Look look;
        Rect covered;
        std::vector<PackedVertex> vertices;
        std::vector<std::uint32_t> triangles;
    };

    void Append(std::span<const Vertex> shape, std::span<const std::uint32_t> indices, const Affine& toWorld,
                const Look& look, Color tint);
    static bool FillsView(std::span<const PackedVertex> quad);
    /// The batch that a shape which covers this part of the view may join, or else a new one.
    Batch& BatchFor(const Look& look, Rect covered);
    void Draw(const Batch& batch) const;
    const Shader& PlainShader(const Batch& batch) const;
    /// Whether these vertices, drawn plainly, hide all that lies behind them.
    bool IsOpaque(const Look& look, std::span<const PackedVertex> vertices) const;
    const Texture& TextureFor(const Look& look, std::string_view property) const;
    void BindProperties(const Look& look, const Shader& shader) const;
    void SetClipping(const Look& look) const;

    Rect viewportPixels_;
    Affine toView_;
    LayerMask layers_;
    int shapesInView_ = 0;

    // Without a graphics card every pixel counts, so plain drawing leaves out whichever factor is white.
    Shader tintedShader_{"tinted", "vec4 Shade() { return texture(_MainTex, uv) * tint; }"};
    Shader pictureShader_{"picture", "vec4 Shade() { return texture(_MainTex, uv); }"};
    Shader colorShader_{"color", "vec4 Shade() { return tint; }"};
    Texture white_{Bitmap(1, 1, kWhite)};

    std::vector<PackedVertex> incoming_;
    /// Those beyond `batchCount_` are kept for their memory.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
};

}  // namespace pavolia
