// Data asset of the cups: template and icon per cup type, and the surface heights and fill speed of every cup.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"
#include "gameplay/CupType.h"

class CupData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Cups";
    static constexpr const char* FileName = "Data_Cup";

    struct CupInfo {
        ::CupType CupType = ::CupType::None;
        std::string path;  // resources path of the cup template, without extension
        Engine::Ref<Engine::Texture2D> cupImage;
        // Authoring: deletes the path's extension text wherever it occurs.
        void RemoveExtension();
    };

    // The icon of the first entry of the type; a type without one is KeyNotFoundException.
    Engine::Ref<Engine::Texture2D> GetCupIcon(::CupType type) const;
    // The template path of the first entry of the type, empty when there is none.
    std::string GetCupByType(::CupType type) const;

    float SurfaceDownOffset() const { return surfaceDownOffset; }
    float BorderCoffee() const { return borderCoffee; }
    float SpeedFill() const { return speedFill; }
    const std::vector<std::shared_ptr<CupInfo>>& CupInfos() const { return cupInfos; }

    // {"cupInfos": [{"CupType": "Default", "path": "Templates/...", "cupImage": path}], "surfaceDownOffset": ..,
    //  "borderCoffee": .., "speedFill": ..}
    static void FromJson(CupData& asset, const nlohmann::json& document);

private:
    const CupInfo* First(::CupType type) const;

    std::vector<std::shared_ptr<CupInfo>> cupInfos;  // authoring order; lookups take the first of a type
    float surfaceDownOffset = 0.0f;                  // the surface starts at minus its absolute value
    float borderCoffee = 0.0f;                       // the surface's highest height is its absolute value
    float speedFill = 0.0f;                          // how fast the surface rises while liquid is poured
};
