// Reading a level's customer, picture, theme, surface and liquids with the UA overrides applied first.
#include "game/levels/LevelInfoExtensions.h"

#include "core/errors/Exception.h"
#include "devtools/ua/UaService.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"

namespace {

// The override's value when the UA service forces one, else the fallback.
template <class T>
T Forced(bool (UaService::*query)(T&) const, T fallback) {
    auto ua = Services::Ua();
    // The query writes its answer here by reference. The value counts only when the query returns
    // true; with no service the query is not called at all.
    T value{};
    return ua && ((*ua).*query)(value) ? value : fallback;
}

}  // namespace

SurfacePictureType LevelInfoExtensions::GetSurfacePictureType(const LevelInfo& level) {
    return Forced(&UaService::TryGetSurfacePictureType, level.surfacePictureType);
}

ThemeType LevelInfoExtensions::GetThemeType(const LevelInfo& level) {
    return Forced(&UaService::TryGetTheme, level.themeType);
}

CoffeeSurfaceType LevelInfoExtensions::GetCoffeeSurfaceType(const LevelInfo& level) {
    return Forced(&UaService::TryGetSurface, level.surfaceType);
}

CharacterType LevelInfoExtensions::GetCharacterType(const LevelInfo&) {
    return Forced(&UaService::TryGetCharacterType, CharacterType::None);
}

const std::vector<LiquidType>& LevelInfoExtensions::GetLevelLiquids(const LevelInfo& level) {
    levelLiquids.clear();
    auto surface = Data::CoffeeSurface();
    if (!surface) throw Core::InvalidOperationException("The coffee surface data is not loaded.");
    // The picture goes through the override first, so a forced picture brings its own liquids
    // rather than those of the level's picture.
    const auto picture = surface->GetPictureInfo(GetSurfacePictureType(level));
    // A picture without a mask list gives an empty result, not a failure. Masks that share a
    // liquid each add an entry, so the list lines up with the masks index by index.
    if (picture.masksInfos) {
        for (const auto& mask : *picture.masksInfos) levelLiquids.push_back(mask->liquidType);
    }
    return levelLiquids;
}
