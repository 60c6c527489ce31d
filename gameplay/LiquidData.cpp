// Liquid lookups, the remote liquid parameters and reading the asset.
#include "gameplay/LiquidData.h"

#include <exception>
#include <string>

#include "core/errors/Exception.h"
#include "framework/helpers/CustomDebug.h"
#include "gameplay/AssetJson.h"

namespace {

// Any JSON object; each key that is there must be a number, a missing one leaves 0.
LiquidInfo::LiquidDistortionParams ParseParams(std::string_view text) {
    // Malformed text throws here, which SetLiquidsParams catches.
    const auto document = nlohmann::json::parse(text);
    // An array or a bare number is valid JSON but has no keys to read, so it is refused
    // explicitly.
    if (!document.is_object()) throw Core::FormatException("The liquid parameters are not a JSON object.");
    LiquidInfo::LiquidDistortionParams params;
    params.distortionInner = AssetJson::Float(document, "distortionInner", 0.0f);
    params.distortionOuter = AssetJson::Float(document, "distortionOuter", 0.0f);
    params.distortionRadiusDecrease = AssetJson::Float(document, "distortionRadiusDecrease", 0.0f);
    params.distortionSpeed = AssetJson::Float(document, "distortionSpeed", 0.0f);
    params.brushSize = AssetJson::Float(document, "brushSize", 0.0f);
    return params;
}

}  // namespace

std::shared_ptr<LiquidInfo> LiquidData::GetLiquidInfoByType(LiquidType type) const {
    // The caller shares the entry with the map, so parameters set later by SetLiquidsParams show
    // through a pointer obtained earlier.
    auto found = liquidsInfos.find(type);
    return found == liquidsInfos.end() ? nullptr : found->second;
}

void LiquidData::SetLiquidsParams(std::string_view defaultParams, std::string_view chocolateParams,
                                  std::string_view honeyParams) {
    // All three texts are parsed into locals first, so a failure in the last one cannot leave some
    // liquids updated and others not.
    LiquidInfo::LiquidDistortionParams common, chocolate, honey;
    try {
        common = ParseParams(defaultParams);
        chocolate = ParseParams(chocolateParams);
        honey = ParseParams(honeyParams);
    } catch (...) {
        Modules::General::CustomDebug::LogErrorFormat("Failed to parse json:\n{0}\n{1}\n{2}", defaultParams,
                                                      chocolateParams,
                                                      Core::DescribeException(std::current_exception()));
        // Leaves before the loop, so the liquids keep the parameters they had.
        return;
    }
    // Only liquids already in the map are updated; the remote texts never add an entry.
    for (auto& [type, info] : liquidsInfos) {
        // An entry may exist without an info object, and such a liquid is skipped.
        if (!info) continue;
        if (type == LiquidType::Honey) {
            info->SetLiquidDistortionParams(honey);
        } else if (type == LiquidType::Chocolate) {
            info->SetLiquidDistortionParams(chocolate);
        } else {
            // Every type without a text of its own ends up here, including any liquid added later.
            info->SetLiquidDistortionParams(common);
        }
    }
}

void LiquidData::FromJson(LiquidData& asset, const nlohmann::json& document) {
    AssetJson::RequireObject(document, "LiquidData");
    // The whole map is replaced, and each entry gets a newly made info object. Pointers handed out
    // before a reload keep the old data.
    asset.liquidsInfos = AssetJson::EnumMap<LiquidType, std::shared_ptr<LiquidInfo>>(
        document, "liquidsInfos", [](const nlohmann::json& value, std::string_view field) {
            return std::make_shared<LiquidInfo>(LiquidInfo::FromJson(value, field));
        });
}
