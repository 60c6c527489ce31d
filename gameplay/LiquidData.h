// Data asset of the liquids: each liquid's spreading parameters, colours and sounds.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/resources/ScriptableObject.h"
#include "gameplay/LiquidInfo.h"
#include "gameplay/LiquidType.h"

class LiquidData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Liquids";
    static constexpr const char* FileName = "Data_Liquid";

    // None when the liquid has no entry.
    std::shared_ptr<LiquidInfo> GetLiquidInfoByType(LiquidType type) const;

    // The remote liquid parameters, three JSON objects with the keys of LiquidDistortionParams (a missing key is
    // 0): honey gets its own, chocolate its own, every other liquid the default one. Only when all three parse is
    // anything changed; otherwise "Failed to parse json:\n<default>\n<chocolate>\n<error>" is logged.
    void SetLiquidsParams(std::string_view defaultParams, std::string_view chocolateParams,
                          std::string_view honeyParams);

    // {"liquidsInfos": {"Milk": {<LiquidInfo>}, ...}}
    static void FromJson(LiquidData& asset, const nlohmann::json& document);

private:
    std::map<LiquidType, std::shared_ptr<LiquidInfo>> liquidsInfos;
};
