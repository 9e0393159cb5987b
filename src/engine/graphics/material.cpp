/*
 * Keeps shader properties by name and builds materials from YAML files. Loading goes through the
 * same setters as code does, section by section, so a file can give whatever a caller could set.
 * Vectors and textures live in separate maps, and reading a property that was not set gives a
 * default instead of failing.
 */
#include "engine/graphics/material.h"

#include "engine/assets/content.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

template <class Map, class Value>
void Put(Map& map, std::string_view key, Value value) {
    // Looking up first means that a key string is built only for a new property, not each time one
    // is overwritten.
    if (const auto entry = map.find(key); entry != map.end()) {
        entry->second = std::move(value);
    } else {
        map.emplace(key, std::move(value));
    }
}

std::span<const Data::Entry> Section(const Data& file, std::string_view key) {
    const Data* section = file.Find(key);
    // A section left out of the file becomes an empty span, so the loops over it do nothing. The
    // span points into `file`, which must outlive it.
    return section ? section->Entries() : std::span<const Data::Entry>();
}

}  // namespace

void PropertyBlock::SetVector(std::string_view property, Vec4 value) {
    Put(values_, property, value);
}

void PropertyBlock::SetTexture(std::string_view property, Shared<Texture> texture) {
    if (texture) {
        Put(textures_, property, std::move(texture));
    } else {
        // A null texture is not stored: setting it removes the property.
        textures_.erase(std::string(property));
    }
}

Color PropertyBlock::GetColor(std::string_view property) const {
    const auto entry = values_.find(property);
    // White leaves colours unchanged when multiplied, unlike the zero that `GetVector` gives for
    // an unset property.
    if (entry == values_.end()) return kWhite;
    const Vec4 value = entry->second;
    return {value.x, value.y, value.z, value.w};
}

Vec4 PropertyBlock::GetVector(std::string_view property) const {
    const auto entry = values_.find(property);
    return entry == values_.end() ? Vec4(0) : entry->second;
}

Shared<Texture> PropertyBlock::GetTexture(std::string_view property) const {
    const auto entry = textures_.find(property);
    return entry == textures_.end() ? nullptr : entry->second;
}

Shared<Material> Material::Load(const std::string& path) {
    const auto file = Content::ReadYaml("materials/" + path + ".yaml");
    if (!file) return nullptr;
    file->AllowOnly({"shader", "floats", "colors", "vectors", "textures"});

    auto material = std::make_shared<Material>();
    material->name = path;
    if (const Data* shaderName = file->Find("shader")) {
        material->shader = Resources::Load<Shader>(shaderName->AsString());
        if (!material->shader) shaderName->Fail(fmt::format("there is no shader '{}'", shaderName->AsString()));
    }
    for (const auto& [property, value] : Section(*file, "floats")) material->SetFloat(property, value.AsFloat());
    for (const auto& [property, value] : Section(*file, "colors")) material->SetColor(property, value.AsColor());
    for (const auto& [property, value] : Section(*file, "vectors")) material->SetVector(property, value.AsVec4());
    for (const auto& [property, value] : Section(*file, "textures")) {
        material->SetTexture(property, Resources::Load<Texture>(value.AsString()));
        // Since a null texture is not kept, the property is absent here if the picture did not
        // load. That is logged, and the rest of the material still loads.
        if (!material->Has(property)) LogError("{}: no picture '{}'", value.Place(), value.AsString());
    }
    return material;
}

void Material::SetBlend(BlendFactor source, BlendFactor destination) {
    // Blend factors are stored as floats among the other properties, under reserved names.
    SetFloat(kBlendSource, static_cast<float>(source));
    SetFloat(kBlendDestination, static_cast<float>(destination));
}

// The old material is dropped before anything is read, so a null or a name that does not load
// leaves the field empty rather than as it was.
void MaterialField::Read(const Data& data) {
    *this = {};
    if (data.IsNull()) return;
    if (auto named = Resources::Load<Material>(data.AsString())) {
        swap(named);
    } else {
        LogError("{}: no Material '{}'", data.Place(), data.AsString());
    }
}

}  // namespace pavolia
