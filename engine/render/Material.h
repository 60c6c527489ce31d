// A shader (kernel) with its own bag of property values; what Graphics::Blit and the camera draw with. A copy
// owns its own bag, which is how a renderer's per-object material is made from the shared one.
#pragma once

#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/objects/Object.h"
#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/Shader.h"

namespace Engine {

class Texture;

class Material : public Object {
public:
    // On the engine's plain mesh shader until SetShader; what a material asset starts from before its file names
    // its shader.
    Material();
    // Starts with the shader's declared values; none is ArgumentNullException("shader").
    explicit Material(Ref<Shader> shader);
    // The source's shader, name and values, in a bag of its own.
    explicit Material(const Material& source);

    // A new engine-owned copy (see the copy constructor).
    Ref<Material> Clone() const;

    Ref<Shader> shader() const { return shaderRef; }
    // Keeps the values set; adds the new shader's declared values that are missing. None is
    // ArgumentNullException("value").
    void SetShader(Ref<Shader> value);
    // The shader's passes; 0 once the shader is destroyed.
    int passCount() const;

    // Makes this material's pass the one the camera's rasterizer draws with. False (and nothing changes) for a
    // pass the shader does not have.
    bool SetPass(int pass);
    struct ActivePass {
        Ref<Material> material;
        int pass = 0;
    };
    static ActivePass activePass();

    // By name or by id (Shader::PropertyToID). Getters answer zero / none for a value that is missing or of
    // another kind; floats and ints read each other (an int read of a float truncates toward zero), colours and
    // vectors read each other.
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { bag.SetFloat(id, value); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return bag.GetFloat(id); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetInt(int id, int value) { bag.SetInt(id, value); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    int GetInt(int id) const { return bag.GetInt(id); }
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    void SetVector(int id, Vector4 value) { bag.SetVector(id, value); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const { return bag.GetVector(id); }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, Color value) { bag.SetColor(id, value); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return bag.GetColor(id); }
    void SetTexture(std::string_view name, Ref<Texture> value);
    void SetTexture(int id, Ref<Texture> value);
    Ref<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    Ref<Texture> GetTexture(int id) const { return bag.GetTexture(id); }
    void SetFloatArray(std::string_view name, std::span<const float> values) {
        SetFloatArray(Shader::PropertyToID(name), values);
    }
    void SetFloatArray(int id, std::span<const float> values) { bag.SetFloatArray(id, values); }
    std::span<const float> GetFloatArray(std::string_view name) const {
        return GetFloatArray(Shader::PropertyToID(name));
    }
    std::span<const float> GetFloatArray(int id) const { return bag.GetFloatArray(id); }
    void SetVectorArray(std::string_view name, std::span<const Vector4> values) {
        SetVectorArray(Shader::PropertyToID(name), values);
    }
    void SetVectorArray(int id, std::span<const Vector4> values) { bag.SetVectorArray(id, values); }
    std::span<const Vector4> GetVectorArray(std::string_view name) const {
        return GetVectorArray(Shader::PropertyToID(name));
    }
    std::span<const Vector4> GetVectorArray(int id) const { return bag.GetVectorArray(id); }

    // Declared by the shader or set on this material.
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return bag.Has(id); }

    // "_MainTex", which Graphics::Blit sets to its source.
    Ref<Texture> mainTexture() const;
    void SetMainTexture(Ref<Texture> value);

    // Drops every value set; back to the shader's declared values.
    void ResetPropertiesToShaderDefaults();
    // Replaces every value with a copy of source's (the shader stays).
    void CopyPropertiesFromMaterial(const Material& source);
    const MaterialPropertyBag& properties() const noexcept { return bag; }

private:
    Ref<Shader> shaderRef;
    MaterialPropertyBag bag;
};

}  // namespace Engine
