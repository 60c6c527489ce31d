// A shader asset: a named kernel found with Shader::Find, the process-wide property ids, and the global shader
// values every kernel can read when its material does not set them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/objects/Object.h"
#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/ShaderKernel.h"

namespace Engine {

class Texture;

class Shader : public Object {
public:
    // Made by Find; a kernel is required (ArgumentNullException("kernel")).
    Shader(std::string name, std::unique_ptr<ShaderKernel> kernel);
    ~Shader() override;

    // The shader of a registered kernel, made on first use and shared afterwards; none for an unknown name.
    static Ref<Shader> Find(std::string_view name);

    // The id of a property name: the same for the same name for the whole process, from any thread; ids of
    // different names differ. Ids are positive.
    static int PropertyToID(std::string_view name);
    // The name an id was made from; "" for an id PropertyToID never gave.
    static std::string PropertyName(int id);

    int passCount() const { return kernelObject->passCount(); }
    bool isSupported() const noexcept { return true; }
    ShaderKernel& kernel() const noexcept { return *kernelObject; }
    // The values a new material on this shader starts with.
    const MaterialPropertyBag& defaults() const noexcept { return declared; }

    // Global values, read by kernels for properties their material does not have. Main thread only.
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
    static void SetGlobalInt(int id, int value);
    static void SetGlobalVector(std::string_view name, Vector4 value) { SetGlobalVector(PropertyToID(name), value); }
    static void SetGlobalVector(int id, Vector4 value);
    static void SetGlobalColor(std::string_view name, Color value) { SetGlobalColor(PropertyToID(name), value); }
    static void SetGlobalColor(int id, Color value);
    static void SetGlobalTexture(std::string_view name, Ref<Texture> value);
    static void SetGlobalTexture(int id, Ref<Texture> value);
    static void SetGlobalFloatArray(int id, std::span<const float> values);
    static void SetGlobalVectorArray(int id, std::span<const Vector4> values);

    static float GetGlobalFloat(int id);
    static int GetGlobalInt(int id);
    // Without a value set, "_Time" answers (t / 20, t, 2t, 3t) with t the seconds since the level loaded, and
    // "_DeltaTime" (dt, 1 / dt, unscaled dt, 1 / unscaled dt), each reciprocal 0 when its time is 0.
    static Vector4 GetGlobalVector(int id);
    static Color GetGlobalColor(int id) { return Color(GetGlobalVector(id)); }
    static Ref<Texture> GetGlobalTexture(int id);
    static std::span<const float> GetGlobalFloatArray(int id);
    static std::span<const Vector4> GetGlobalVectorArray(int id);
    // Forgets every global value set.
    static void ClearGlobals();

private:
    std::unique_ptr<ShaderKernel> kernelObject;
    MaterialPropertyBag declared;
};

}  // namespace Engine
