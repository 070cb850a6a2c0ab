/*
 * Keeps a material's properties in one list searched by name, with a single entry type for all
 * kinds. Setters go through Slot, which adds a missing entry; getters go through Find and fall
 * back to a default without adding anything. Getters do not check the kind, so a float read as a
 * colour comes back in the red channel.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

// Members are initialised in declaration order, so name_ copies the string before shader_ moves it
// away; swapping the two declarations would break this.
Material::Material(std::string shaderName) : id_(NewObjectId()), name_(shaderName), shader_(std::move(shaderName)) {}

// Textures are held by shared pointer, so the copy refers to the same textures.
Material::Material(const Material& other)
    : id_(NewObjectId()), name_(other.name_), shader_(other.shader_), properties_(other.properties_),
      keywords_(other.keywords_), renderQueue_(other.renderQueue_) {}

Material::Property* Material::Find(std::string_view name) {
    for (auto& p : properties_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const Material::Property* Material::Find(std::string_view name) const {
    for (const auto& p : properties_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// The returned reference lasts only until the next new property, since push_back may move the
// entries. Changing the kind keeps the fields that the setter does not write.
Material::Property& Material::Slot(std::string_view name, Property::Kind kind) {
    Property* p = Find(name);
    if (p == nullptr) {
        properties_.push_back(Property{std::string(name), {}, nullptr, kind});
        p = &properties_.back();
    }
    p->kind = kind;
    return *p;
}

void Material::SetColor(std::string_view name, Color c) { Slot(name, Property::Kind::Color).value = {c.r, c.g, c.b, c.a}; }

Color Material::GetColor(std::string_view name) const {
    if (const Property* p = Find(name)) return {p->value.x, p->value.y, p->value.z, p->value.w};
    return name == "_Color" ? Color::white() : Color::clear();
}

void Material::SetVector(std::string_view name, Vector4 v) { Slot(name, Property::Kind::Vector).value = v; }

Vector4 Material::GetVector(std::string_view name) const {
    if (const Property* p = Find(name)) return p->value;
    if (name == "_Color") return {1.0f, 1.0f, 1.0f, 1.0f};
    return {};
}

void Material::SetFloat(std::string_view name, float v) { Slot(name, Property::Kind::Float).value = {v, 0.0f, 0.0f, 0.0f}; }

float Material::GetFloat(std::string_view name) const {
    const Property* p = Find(name);
    return p != nullptr ? p->value.x : 0.0f;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    // Setting null still creates the entry, so HasProperty then returns true.
    Slot(name, Property::Kind::Texture).texture = std::move(texture);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    const Property* p = Find(name);
    return p != nullptr ? p->texture : nullptr;
}

bool Material::HasProperty(std::string_view name) const { return Find(name) != nullptr; }

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps each keyword in the list once, at its first position.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), keyword), keywords_.end());
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    properties_ = other.properties_;
    keywords_ = other.keywords_;
    renderQueue_ = other.renderQueue_;
}

}  // namespace engine
