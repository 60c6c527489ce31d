// The placement names the module knows by itself.
#pragma once

namespace Modules::Advertising::AdPlacementType {

// Placement names are matched exactly within their ad kind, so these texts must equal the names
// used at registration.
inline constexpr const char* GalleryOpen = "GalleryOpen";
inline constexpr const char* GalleryClose = "GalleryClose";
inline constexpr const char* SettingsOpen = "SettingsOpen";
inline constexpr const char* SettingsClose = "SettingsClose";
inline constexpr const char* Background = "Background";
inline constexpr const char* Inactivity = "Inactivity";
inline constexpr const char* BeforeResult = "BeforeResult";
inline constexpr const char* AfterResult = "AfterResult";
inline constexpr const char* InGameRestart = "InGameRestart";
// The text differs from the constant's name, so a lookup by "NineChests" does not find this
// placement.
inline constexpr const char* NineChests = "9ChestInterstitial";
inline constexpr const char* NextLevelSegment = "NextLevelSegment";
// The controller looks this name up within the requested kind when a placement is unknown, so each
// kind needs its own "Default" for the fallback to work.
inline constexpr const char* DefaultPlacement = "Default";
inline constexpr const char* DefaultPlacementWithoutTimeAndMinLevelLimit = "Default_WithoutTimeAndMinLevelLimit";
inline constexpr const char* DefaultCrossPromoPlacement = "DefaultCrossPromo";

}  // namespace Modules::Advertising::AdPlacementType
