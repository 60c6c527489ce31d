// Cup lookups and reading the asset.
#include "gameplay/CupData.h"

#include "core/errors/Exception.h"
#include "gameplay/AssetJson.h"
#include "gameplay/ResourcePathText.h"

// Reads the cup list from JSON and looks entries up by cup type. FromJson rebuilds the list in
// document order and First scans it from the front, so an earlier entry hides a later one of the
// same type for both the icon and the path.
void CupData::CupInfo::RemoveExtension() { path = ResourcePathText::RemoveExtension(path); }

// The pointer is borrowed from the list's entry, so do not keep it across a FromJson call, which
// clears the list.
const CupData::CupInfo* CupData::First(::CupType type) const {
    for (const auto& info : cupInfos) {
        if (info && info->CupType == type) return info.get();
    }
    return nullptr;
}

Engine::Ref<Engine::Texture2D> CupData::GetCupIcon(::CupType type) const {
    const CupInfo* info = First(type);
    if (!info) throw Core::KeyNotFoundException();
    return info->cupImage;
}

std::string CupData::GetCupByType(::CupType type) const {
    const CupInfo* info = First(type);
    return info ? info->path : std::string();
}

void CupData::FromJson(CupData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    RequireObject(document, "CupData");
    // Clearing first makes a second read replace the entries instead of appending to them; a
    // missing or null list then leaves no cups.
    asset.cupInfos.clear();
    auto infos = document.find("cupInfos");
    if (infos != document.end() && !infos->is_null()) {
        if (!infos->is_array()) Fail("cupInfos", "is not a list");
        for (std::size_t i = 0; i < infos->size(); ++i) {
            // The label carries the zero-based index, so the third entry is named "cupInfos[2]".
            const auto& entry = RequireObject((*infos)[i], "cupInfos[" + std::to_string(i) + "]");
            auto info = std::make_shared<CupInfo>();
            info->CupType = Enum(entry, "CupType", ::CupType::None);
            info->path = ResourcePath(entry, "path", "CupData");
            info->cupImage = Texture(entry, "cupImage", "CupData");
            asset.cupInfos.push_back(std::move(info));
        }
    }
    asset.surfaceDownOffset = Float(document, "surfaceDownOffset", 0.0f);
    asset.borderCoffee = Float(document, "borderCoffee", 0.0f);
    asset.speedFill = Float(document, "speedFill", 0.0f);
}
