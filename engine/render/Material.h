#pragma once
// Material: a shader name plus named colours, floats, ints and textures, shader keywords and a render queue.
// Materials are plain shared objects: several renderers may hold one (`sharedMaterial`); Renderer::material() gives
// a renderer its own copy on first access. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material {
public:
    explicit Material(std::string shaderName = "Standard");
    // A copy is a new material (new id) with every property, keyword and the queue of `other`.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(std::string shaderName = "Standard") {
        return std::make_shared<Material>(std::move(shaderName));
    }

    // Never reused, like an engine object's id.
    ObjectId GetInstanceID() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }

    // "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    // A property never set reads as its kind's default: white for "_Color", else clear black; 0; null.
    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 v);
    Vector4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    // Ints are kept as floats, as shaders see them.
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    // True once the property was set under any kind.
    bool HasProperty(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // In the order they were enabled.
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    // -1 means the shader's own queue, which reads back as Geometry (2000).
    int renderQueue() const { return renderQueue_ < 0 ? RenderQueue::Geometry : renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue < -1 ? -1 : queue; }

    // Copies every property and keyword (not the name, the shader or the id).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    struct Property {
        std::string name;
        Vector4 value;  // colour (r, g, b, a), vector, or the float in x
        std::shared_ptr<Texture2D> texture;
        enum class Kind : unsigned char { Color, Vector, Float, Texture } kind = Kind::Float;
    };
    Property* Find(std::string_view name);
    const Property* Find(std::string_view name) const;
    Property& Slot(std::string_view name, Property::Kind kind);

    ObjectId id_;
    std::string name_;
    std::string shader_;
    std::vector<Property> properties_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;
};

}  // namespace engine
