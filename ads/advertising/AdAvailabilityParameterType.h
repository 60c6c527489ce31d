// The rule names the module registers by itself ("MinLevelForIntestitialShowing" is spelled as stored).
#pragma once

namespace Modules::Advertising::AdAvailabilityParameterType {

// These texts are the keys that link a rule to the placements using it: a rule is stored under its
// kind and ParameterName, and a placement lists the same text in AvailabilityParametersKeys. The
// match is exact and case-sensitive, and a text not registered for the placement's kind makes the
// lookup throw KeyNotFoundException. The same text may be registered once for each kind without a
// clash.
inline constexpr const char* DefaultParameter = "Default";
inline constexpr const char* PersonalDataNotDeleted = "PersonalDataNotDeleted";
inline constexpr const char* DelayBetweenInterstitials = "DelayBetweenInterstitials";
// Code that writes this name as a literal must use the same spelling, or the lookup fails.
inline constexpr const char* MinLevelForIntestitialShowing = "MinLevelForIntestitialShowing";
inline constexpr const char* MinLevelForBannerShowing = "MinLevelForBannerShowing";
inline constexpr const char* GalleryOpenInterstitialAvailable = "GalleryOpenInterstitialAvailable";
inline constexpr const char* GalleryCloseInterstitialAvailable = "GalleryCloseInterstitialAvailable";
inline constexpr const char* SettingsOpenInterstitialAvailable = "SettingsOpenInterstitialAvailable";
inline constexpr const char* SettingsCloseInterstitialAvailable = "SettingsCloseInterstitialAvailable";
inline constexpr const char* AfterBackgroundInterstitialAvailable = "AfterBackgroundInterstitialAvailable";
inline constexpr const char* BeforeResultInterstitialAvailable = "BeforeResultInterstitialAvailable";
inline constexpr const char* AfterResultInterstitialAvailable = "AfterResultInterstitialAvailable";
inline constexpr const char* InGameRestartInterstitialAvailable = "InGameRestartInterstitialAvailable";
inline constexpr const char* NineChestInterstitialAvailable = "NineChestInterstitialAvailable";
inline constexpr const char* InactivityInterstitialAvailable = "InactivityInterstitialAvailable";
inline constexpr const char* InterstitialBetweenLevelSegmentsAvailable = "InterstitialBetweenLevelSegmentsAvailable";
// A separate key from DelayBetweenInterstitials, so both delay rules can be registered for one
// kind without the later replacing the earlier.
inline constexpr const char* DelayBetweenInactivityInterstitials = "DelayBetweenInactivityInterstitials";
inline constexpr const char* CrossPromoAbTestDataExist = "CrossPromoAbTestDataExist";
inline constexpr const char* UpdateCrossPromoDailyData = "UpdateCrossPromoDailyData";
inline constexpr const char* CrossPromoPresentationOffset = "CrossPromoPresentationOffset";
inline constexpr const char* CrossPromoDailyLimit = "CrossPromoDailyLimit";
// Cross-promotion modules report the Interstitial kind, so a rule registered under that kind
// shares a table with the ordinary interstitial rules and needs a name different from "Default".
inline constexpr const char* DefaultCrossPromoAvailability = "DefaultCrossPromoAvailability";

}  // namespace Modules::Advertising::AdAvailabilityParameterType
