// Picture records to and from picture assets, and reading a picture asset.
#include "gameplay/PictureData.h"

#include <string>

#include "gameplay/AssetJson.h"

// Copies picture fields between asset and record, and fills an asset from JSON. The masks are
// shared pointers, so a copy in either direction has its own list but the same mask objects, and a
// change to a mask shows on both sides. FromJson leaves the list to MaskList.
CoffeeSurfaceData::PictureInfo PictureData::ToPictureInfo() const {
    CoffeeSurfaceData::PictureInfo info;
    info.fullMask = fullMask;
    info.masksInfos = masksInfos;  // a new list holding the same shared mask records
    info.normalMapTexture = normalMapTexture;
    info.isSpecular = isSpecular;
    return info;
}

Engine::Ref<PictureData> PictureData::FromPictureInfo(const CoffeeSurfaceData::PictureInfo& info) {
    auto asset = Engine::ScriptableObject::CreateInstance<PictureData>();
    asset->fullMask = info.fullMask;
    asset->masksInfos = info.masksInfos;
    asset->normalMapTexture = info.normalMapTexture;
    asset->isSpecular = info.isSpecular;
    return asset;
}

std::optional<std::vector<std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo>>> PictureJson::MaskList(
    const nlohmann::json& object, std::string_view owner) {
    auto found = object.find("masksInfos");
    // Absent and null both mean no list, while an empty array gives a list with no entries; the
    // optional keeps the two apart.
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_array()) AssetJson::Fail("masksInfos", "is not a list");
    std::vector<std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo>> masks;
    for (std::size_t i = 0; i < found->size(); ++i) {
        // The index goes into the field name to locate a bad entry: the third one is
        // "masksInfos[2]".
        const std::string field = "masksInfos[" + std::to_string(i) + "]";
        const auto& entry = AssetJson::RequireObject((*found)[i], field);
        auto mask = std::make_shared<CoffeeSurfaceData::CoffeeMaskInfo>();
        mask->mask = AssetJson::Texture(entry, "mask", owner);
        mask->liquidType = AssetJson::Enum(entry, "liquidType", LiquidType::None);
        // Entries keep their document order, which matters because a mask's place stands for its
        // channel.
        masks.push_back(std::move(mask));
    }
    return masks;
}

void PictureData::FromJson(PictureData& asset, const nlohmann::json& document) {
    AssetJson::RequireObject(document, "PictureData");
    // Each field is assigned, so nothing the asset held before survives a load.
    asset.fullMask = AssetJson::Texture(document, "fullMask", "PictureData");
    asset.masksInfos = PictureJson::MaskList(document, "PictureData");
    asset.normalMapTexture = AssetJson::Texture(document, "normalMapTexture", "PictureData");
    asset.isSpecular = AssetJson::Bool(document, "isSpecular", false);
}
