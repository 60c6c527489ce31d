// The values a material (or the global shader state) hands its kernel, keyed by property id. Setting a value of
// another kind replaces it; reading a missing value (or one of another kind) answers zero or none.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/objects/Ref.h"

namespace Engine {

class Texture;

enum class ShaderPropertyType { Float, Int, Vector, Texture, FloatArray, VectorArray };

class MaterialPropertyBag {
public:
    struct Entry {
        int id = 0;
        ShaderPropertyType type = ShaderPropertyType::Float;
        float number = 0.0f;  // Float, and Int as a float
        int integer = 0;      // Int, and Float truncated toward zero
        Vector4 vector;       // Vector (colours are stored as r, g, b, a)
        Ref<Texture> texture;
        std::vector<float> floats;
        std::vector<Vector4> vectors;
    };

    void SetFloat(int id, float value);
    void SetInt(int id, int value);
    void SetVector(int id, Vector4 value);
    void SetColor(int id, Color value) { SetVector(id, static_cast<Vector4>(value)); }
    void SetTexture(int id, Ref<Texture> value);
    // Copied into storage the property keeps, so setting an array of the same size every frame allocates nothing.
    void SetFloatArray(int id, std::span<const float> values);
    void SetVectorArray(int id, std::span<const Vector4> values);

    bool Has(int id) const { return Find(id) != nullptr; }
    const Entry* Find(int id) const;

    // Float or Int entries; 0 otherwise.
    float GetFloat(int id) const;
    int GetInt(int id) const;
    // Vector entries; zero otherwise.
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const { return Color(GetVector(id)); }
    // None for a missing entry or a destroyed texture.
    Ref<Texture> GetTexture(int id) const;
    std::span<const float> GetFloatArray(int id) const;
    std::span<const Vector4> GetVectorArray(int id) const;

    const std::vector<Entry>& entries() const noexcept { return values; }
    // Adds what other has and this lacks; values already here are kept.
    void AddMissing(const MaterialPropertyBag& other);
    void Clear() { values.clear(); }

private:
    Entry& Slot(int id, ShaderPropertyType type);

    std::vector<Entry> values;
};

}  // namespace Engine
