// Reading material assets.
#include "gameplay/MaterialAsset.h"

#include <string>

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "gameplay/AssetJson.h"

namespace MaterialAsset {

namespace {

template <class Each>
void ForEachEntry(const nlohmann::json& document, std::string_view key, Each each) {
    // A missing or null section means no overrides. Nothing returns after a Fail here or below:
    // the lines that follow count on the tested condition.
    auto found = document.find(key);
    if (found == document.end() || found->is_null()) return;
    if (!found->is_object()) AssetJson::Fail(key, "is not an object");
    for (auto it = found->begin(); it != found->end(); ++it) {
        each(it.key(), it.value(), std::string(key) + "." + it.key());
    }
}

float Number(const nlohmann::json& value, std::string_view field) {
    // Whole numbers pass as well, so 2 is as good as 2.0; strings and booleans do not.
    if (!value.is_number()) AssetJson::Fail(field, "is not a number");
    return value.get<float>();
}

}  // namespace

void FromJson(Engine::Material& material, const nlohmann::json& document) {
    AssetJson::RequireObject(document, "Material");
    const std::string shaderName = AssetJson::String(document, "shader");
    if (shaderName.empty()) AssetJson::Fail("shader", "is missing");
    Engine::Ref<Engine::Shader> shader = Engine::Shader::Find(shaderName);
    if (!shader) AssetJson::Fail("shader", "names no registered shader: \"" + shaderName + "\"");
    material.SetShader(shader);
    // The defaults must come after the shader and before the sections below; resetting later would
    // wipe the values read from the document. A property the document doesn't name keeps its
    // shader default.
    material.ResetPropertiesToShaderDefaults();

    ForEachEntry(document, "floats", [&](const std::string& name, const nlohmann::json& value, const std::string& field) {
        material.SetFloat(name, Number(value, field));
    });
    ForEachEntry(document, "ints", [&](const std::string& name, const nlohmann::json& value, const std::string& field) {
        // Judged by how the number is written: 1 passes, 1.0 is a floating-point value and fails.
        if (!value.is_number_integer()) AssetJson::Fail(field, "is not an integer");
        material.SetInt(name, value.get<int>());
    });
    ForEachEntry(document, "colors", [&](const std::string& name, const nlohmann::json&, const std::string&) {
        // The helper takes the whole section and a name, so the entry's own value is not used. The
        // lookup of "colors" can't miss, since this runs only for entries of that section.
        material.SetColor(name, AssetJson::ColorValue(document.at("colors"), name, Engine::Color::clear));
    });
    ForEachEntry(document, "vectors", [&](const std::string& name, const nlohmann::json& value, const std::string& field) {
        // The size is tested before indexing, because reading past the end of a const array is
        // undefined. A bad component is reported under the vector's name.
        if (!value.is_array() || value.size() != 4) AssetJson::Fail(field, "is not an array of four numbers");
        material.SetVector(name, Engine::Vector4(Number(value[0], field), Number(value[1], field),
                                                 Number(value[2], field), Number(value[3], field)));
    });
    ForEachEntry(document, "textures", [&](const std::string& name, const nlohmann::json&, const std::string&) {
        material.SetTexture(name, AssetJson::Texture(document.at("textures"), name, "Material"));
    });
}

}  // namespace MaterialAsset
