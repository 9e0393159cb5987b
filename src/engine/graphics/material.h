// How triangles are coloured and blended: a shader and the values of its properties.
#pragma once

#include <map>
#include <string_view>

#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

namespace pavolia {

class Data;

/// The values of "_BlendSrc" and "_BlendDst". Shaders give premultiplied colour, so as a source factor `One` and
/// `SrcAlpha` are the same.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

/// Named values for a shader. On a renderer, they override those of its material.
class PropertyBlock {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kBlendSource = "_BlendSrc";
    static constexpr std::string_view kBlendDestination = "_BlendDst";

    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view property, Vec4 value);
    /// Null unsets it.
    void SetTexture(std::string_view property, Shared<Texture> texture);

    /// A property that was never set is zero, white or null.
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    Shared<Texture> GetTexture(std::string_view property) const;

    bool Has(std::string_view property) const { return values_.contains(property) || textures_.contains(property); }
    bool IsEmpty() const { return values_.empty() && textures_.empty(); }

private:
    std::map<std::string, Vec4, std::less<>> values_;
    std::map<std::string, Shared<Texture>, std::less<>> textures_;
};

/// Copy one to change it for a single renderer. "_Color" tints whatever the shader.
class Material : public PropertyBlock {
public:
    Material() = default;
    explicit Material(Shared<Shader> program) : shader(std::move(program)) {}

    /// `materials/<path>.yaml`; null if it is missing.
    static Shared<Material> Load(const std::string& path);

    Color GetColor() const { return GetColor(kColor); }
    void SetColor(Color color) { SetColor(kColor, color); }
    Shared<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(Shared<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
    void SetBlend(BlendFactor source, BlendFactor destination);
    using PropertyBlock::GetColor;
    using PropertyBlock::SetColor;

    std::string name;
    Shared<Shader> shader;  ///< Null draws the tinted texture.
};

/// A field for a material that its component reads or changes. It is never null: in place of one that is not named, or
/// is missing, it holds a plain material that nothing shows.
struct MaterialField : Shared<Material> {
    MaterialField() : Shared<Material>(std::make_shared<Material>()) {}

    void Read(const Data& data);
};

}  // namespace pavolia
