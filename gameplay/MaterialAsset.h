// Material assets: a shader by name and the values its material starts with, read from "<path>.json".
//
//   {"$type": "Material", "shader": "<registered shader name>", "floats": {"_Name": 1.5}, "ints": {"_Flag": 1},
//    "colors": {"_Tint": {"r", "g", "b", "a"}}, "vectors": {"_Dir": [x, y, z, w]}, "textures": {"_Mask": path}}
//
// A shader name nobody registered, or a value of the wrong kind, makes the asset fail to load (logged by the
// resource loader), so a material never runs on a kernel it was not written for.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"

namespace MaterialAsset {

void FromJson(Engine::Material& material, const nlohmann::json& document);

}  // namespace MaterialAsset
