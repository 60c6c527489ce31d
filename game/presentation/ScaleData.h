// Data asset of one scale animation: the local scale a button goes to, how long it takes and its ease.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Vector2.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/tween/Ease.h"

class ScaleData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Scales/Scale";
    static constexpr const char* FileName = "Data_Scale";

    Engine::Ease ease = Engine::Ease::OutQuad;
    float duration = 0.1f;  // seconds, 0..5
    Engine::Vector2 scale = Engine::Vector2(1.0f, 1.0f);

    // {"ease" (the tweening library's number), "duration" (limited to 0..5), "scale": {"x", "y"}}; absent keys
    // keep the defaults.
    static void FromJson(ScaleData& asset, const nlohmann::json& document);
    static void RegisterAsset();
};
