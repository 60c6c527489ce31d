// Shaders by name, property ids, and the global shader values.
#include "engine/render/Shader.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Time.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/ShaderRegistryDetail.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// Keeps three process-wide tables: property names with their ids, shaders already made by Find,
// and the global values. PropertyToID hands out ids that stay fixed for the life of the process,
// and the global setters and getters use them as keys into one property bag. Find builds a shader
// from a registered kernel and reuses it while its registration is unchanged. Only the name table
// takes a lock; the shader list and the globals have none, so callers must not use those from
// several threads at once.
struct NameHash {
    using is_transparent = void;
    // With is_transparent and std::equal_to<>, find accepts a string_view without building a
    // std::string. Stored strings convert to string_view here, so equal text hashes equally.
    size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

struct PropertyNames {
    std::mutex lock;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
    std::vector<std::string> names{""};  // index = id; 0 is never given out
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

// serial records which registration of the name the shader was built from.
struct FoundShader {
    std::string name;
    uint64_t serial = 0;
    Ref<Shader> shader;
};

std::vector<FoundShader>& FoundShaders() {
    static std::vector<FoundShader> found;
    return found;
}

MaterialPropertyBag& Globals() {
    static MaterialPropertyBag globals;
    return globals;
}

float Reciprocal(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }

}  // namespace

Shader::Shader(std::string name, std::unique_ptr<ShaderKernel> kernel) : kernelObject(std::move(kernel)) {
    // Checked before the body uses the kernel, which must exist to declare its properties.
    if (!kernelObject) throw Core::ArgumentNullException("kernel");
    SetName(std::move(name));
    kernelObject->DeclareProperties(declared);
}

Shader::~Shader() = default;

Ref<Shader> Shader::Find(std::string_view name) {
    const uint64_t serial = Detail::ShaderRegistrationSerial(name);
    auto& found = FoundShaders();
    FoundShader* slot = nullptr;
    for (FoundShader& entry : found) {
        if (entry.name == name) slot = &entry;
    }
    if (serial == 0) return {};
    // The cached shader is reused only if the name still has the same registration and the shader
    // is alive. Otherwise a new one is made and takes over the same entry, so a name never has
    // two.
    if (slot && slot->serial == serial && slot->shader) return slot->shader;
    std::unique_ptr<ShaderKernel> kernel = ShaderRegistry::CreateKernel(name);
    if (!kernel) return {};
    Ref<Shader> made = Object::Create<Shader>(std::string(name), std::move(kernel));
    // slot may point into the vector, so it can only grow here when there was no entry to point
    // at.
    if (!slot) slot = &found.emplace_back();
    slot->name = std::string(name);
    slot->serial = serial;
    slot->shader = made;
    return made;
}

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& table = Names();
    std::lock_guard guard(table.lock);
    auto it = table.ids.find(name);
    if (it != table.ids.end()) return it->second;
    // The id is the index the name is about to take. Index 0 is already filled, so the first name
    // gets 1, the next 2, and names and ids must always grow together.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    PropertyNames& table = Names();
    std::lock_guard guard(table.lock);
    if (id <= 0 || id >= static_cast<int>(table.names.size())) return "";
    // Returned as a copy made under the lock, since a later PropertyToID may move the strings when
    // the vector grows.
    return table.names[static_cast<size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) { Globals().SetFloat(id, value); }
void Shader::SetGlobalInt(int id, int value) { Globals().SetInt(id, value); }
void Shader::SetGlobalVector(int id, Vector4 value) { Globals().SetVector(id, value); }
void Shader::SetGlobalColor(int id, Color value) { Globals().SetColor(id, value); }
void Shader::SetGlobalTexture(std::string_view name, Ref<Texture> value) {
    SetGlobalTexture(PropertyToID(name), std::move(value));
}
void Shader::SetGlobalTexture(int id, Ref<Texture> value) { Globals().SetTexture(id, std::move(value)); }
void Shader::SetGlobalFloatArray(int id, std::span<const float> values) { Globals().SetFloatArray(id, values); }
void Shader::SetGlobalVectorArray(int id, std::span<const Vector4> values) { Globals().SetVectorArray(id, values); }

float Shader::GetGlobalFloat(int id) { return Globals().GetFloat(id); }
int Shader::GetGlobalInt(int id) { return Globals().GetInt(id); }

Vector4 Shader::GetGlobalVector(int id) {
    // A value set by the program comes first, so setting "_Time" or "_DeltaTime" replaces the
    // built-in one until ClearGlobals.
    if (Globals().Has(id)) return Globals().GetVector(id);
    static const int timeId = PropertyToID("_Time");
    static const int deltaTimeId = PropertyToID("_DeltaTime");
    if (id == timeId) {
        const float t = Time::timeSinceLevelLoad();
        // At t = 10 seconds this is (0.5, 10, 20, 30).
        return {t / 20.0f, t, t * 2.0f, t * 3.0f};
    }
    if (id == deltaTimeId) {
        const float dt = Time::deltaTime();
        const float unscaled = Time::unscaledDeltaTime();
        // A step of 0.02 gives 0.02 and 50. When a step is zero its reciprocal is 0 too, so
        // kernels never receive infinity from a zero-length frame.
        return {dt, Reciprocal(dt), unscaled, Reciprocal(unscaled)};
    }
    return Vector4::zero;
}

Ref<Texture> Shader::GetGlobalTexture(int id) { return Globals().GetTexture(id); }
std::span<const float> Shader::GetGlobalFloatArray(int id) { return Globals().GetFloatArray(id); }
std::span<const Vector4> Shader::GetGlobalVectorArray(int id) { return Globals().GetVectorArray(id); }
void Shader::ClearGlobals() { Globals().Clear(); }

}  // namespace Engine
