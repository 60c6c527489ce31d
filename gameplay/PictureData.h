// Data asset of one latte-art picture: its full mask, its liquid masks in channel order, normal map and specularity.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/resources/ScriptableObject.h"
#include "gameplay/CoffeeSurfaceData.h"

class PictureData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/PictureData";
    static constexpr const char* FileName = "Picture_";

    // A fresh record: no icon, its own copy of the mask list (none stays none), the rest as stored.
    CoffeeSurfaceData::PictureInfo ToPictureInfo() const;
    // A new picture asset in memory made the same way from a record (an authoring aid).
    static Engine::Ref<PictureData> FromPictureInfo(const CoffeeSurfaceData::PictureInfo& info);

    Engine::Ref<Engine::Texture2D> fullMask;
    std::optional<std::vector<std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo>>> masksInfos;
    Engine::Ref<Engine::Texture2D> normalMapTexture;
    bool isSpecular = false;

    // {"fullMask": path, "masksInfos": [{"mask": path, "liquidType": "Milk"}, ...], "normalMapTexture": path,
    //  "isSpecular": false}
    static void FromJson(PictureData& asset, const nlohmann::json& document);
};

namespace PictureJson {
// The picture fields shared by a picture asset and an inline picture record.
std::optional<std::vector<std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo>>> MaskList(const nlohmann::json& object,
                                                                                        std::string_view owner);
}  // namespace PictureJson
