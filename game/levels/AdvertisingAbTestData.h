// The game's remote-configuration record: the A/B-test service fills it by property name; its defaults apply until
// and unless the server sends other values.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ads/advertising/IInGameAdvertisingAbTestData.h"
#include "core/types/TypeOf.h"
#include "game/levels/FastLaunchType.h"
#include "game/levels/RemoteEnumTypes.h"
#include "gameplay/DistortionType.h"
#include "gameplay/PourHelpType.h"
#include "gameplay/StickControlType.h"

// One public key per member, in the remote configuration's order; each is also a property of the type's descriptor
// under its own name. Values marked "JSON text" are strings whose content the receiving data asset parses.
class AdvertisingAbTestData : public Modules::Advertising::IInGameAdvertisingAbTestData {
public:
    static const char* const DefaultLiquidsParams;
    static const char* const DefaultLevels5;  // the built-in table of 96 levels
    static const char* const DefaultUpgrades2;
    static const char* const DefaultGiftLevels;
    static const char* const DefaultGiftLevelsOpenSettings;
    static const char* const DefaultSequenceUnlockCups;
    static const char* const DefaultSequenceUnlockPitchers;
    static const char* const DefaultSequenceUnlockChocolatePitchers;
    static const char* const DefaultSequenceUnlockSprinkles;
    static const char* const DefaultPrizes;

    // Ad rules the ad manager reads from the live record; the switches without a reader are kept for the server.
    int minLevelForInterstitialShowing = 3;
    float delayBetweenInterstitials = 30.0f;  // seconds
    bool isNeedShowInterstitialAfterResult = false;
    bool isNeedShowInterstitialBeforeResult = true;
    bool isNeedShowInterstitialAfterBackground = true;
    bool isNeedShowInactivityInterstitial = true;
    float delayBetweenInactivityInterstitials = 60.0f;  // seconds
    bool isNeedShowSettingsOpenInterstitials = false;
    bool isNeedShowSettingsCloseInterstitials = false;
    bool isNeedShowGalleryOpenInterstitials = false;
    bool isNeedShowGalleryCloseInterstitials = false;
    bool isNeedShowInGameRestartInterstitial = false;
    bool isNeedShow9ChestInterstitial = false;
    bool isNeedShowShopOpenInterstitials = false;  // the six gates the game's interstitial rules read
    bool isNeedShowShopCloseInterstitials = false;
    bool isNeedShowTabsSwitchInterstitials = false;
    bool isNeedShowColorSwitchInterstitials = false;
    bool isNeedShowResetLevelInterstitials = false;
    bool isNeedShowLevelStateChangeInterstitials = false;  // the three stage placements of a level together
    bool isNeedShowCoffeeDrawStartInterstitials = false;
    bool isNeedShowInterstitialAfterSegment = true;
    EventInfo advertisingAvailabilityEventInfo{{Modules::Advertising::AdModule::RewardedVideo, 10.0f},
                                               {Modules::Advertising::AdModule::Interstitial, 15.0f},
                                               {Modules::Advertising::AdModule::Banner, 5.0f}};
    int minLevelForBannerShowing = 3;

    // Levels and rewards (LevelsData).
    std::string levels5 = DefaultLevels5;  // JSON text: array of levels
    int maxMoneyReward = 250;
    int fixedMoneyReward = 100;
    int thresholdMoneyReward = 50;
    int moneyMultiplier = 2;
    std::string countStarsByPercentProgress = "[0.3, 0.6, 0.9]";  // JSON text
    float noThanksButtonShowDelay = 2.0f;                         // seconds
    std::string upgrades2 = DefaultUpgrades2;                     // JSON text: the café stages
    float borderFailPercent = 0.1f;

    // The drawing, collections, rate-us and chest prizes.
    bool isEnabledWashOut = true;
    float washOutSpeed = 0.3f;
    std::string giftLevels = DefaultGiftLevels;  // JSON text
    std::string giftLevelsOpenSettings = DefaultGiftLevelsOpenSettings;
    std::string sequenceUnlockCups = DefaultSequenceUnlockCups;
    std::string sequenceUnlockPitchers = DefaultSequenceUnlockPitchers;
    std::string sequenceUnlockChocolatePitchers = DefaultSequenceUnlockChocolatePitchers;
    std::string sequenceUnlockSprinkles = DefaultSequenceUnlockSprinkles;
    int adsCollectionMoney = 250;
    int unlockNewCupPrice = 2000;
    int unlockNewPitcherPrice = 2000;
    int unlockNewChocolatePitcherPrice = 2000;
    int unlockNewSprinklePrice = 2000;
    float resultPercentMultiplier = 1.02f;
    std::string defaultCommonLiquidsParams = DefaultLiquidsParams;  // JSON text
    std::string defaultChocolateLiquidsParams = DefaultLiquidsParams;
    std::string defaultHoneyLiquidsParams = DefaultLiquidsParams;
    float pitcherSlopeTime = 0.2f;
    bool shouldShowRateUsPopup = true;
    int firstLevelToShowRateUs = 3;
    int showRateUsAfterLevelsCount = 7;
    bool shouldDisplayPreviewMask = true;
    int defaultPitcherMovementType = 1;                          // a PitcherMoveType value: FingerMove
    std::string defaultPitcherOffset = "{\"x\":-50,\"y\":150}";  // JSON text
    float distortionTimeScale = 90.0f;
    FastLaunchType fastLaunchedType = FastLaunchType::FirstLaunch;  // by name in the JSON form
    int bonusMoneyMultiplier = 5;
    int startBonusAtLevel = 3;  // 1-based level number
    int showBonusLevelEveryLevels = 6;
    float progressToContinue = 0.3f;
    PourHelpType pourHelp = PourHelpType::RestrictStartOutOfMask;
    StickControlType stickControl = StickControlType::Tap;
    int levelsToUnlockUpgrade = 3;
    DistortionType distortionType = DistortionType::ClampedSpread;
    bool autoHelpEnabled = true;
    float autoHelpArea = 0.02f;
    float autoHelpRadius = 0.01f;
    int autoHelpSteps = 3;
    int autoHelpForce = 10;
    std::string prizes = DefaultPrizes;  // JSON text: the 27 chest prizes in order
    std::string randomMoneyGifts = "[20,30,15,35,40,50,25,45]";
    bool isForceGalleryShowEnabled = true;
    std::vector<std::string> maxWaterfallKeywords;  // none by default

    EventInfo AdvertisingAvailabilityEventInfo() const override { return advertisingAvailabilityEventInfo; }
    void SetAdvertisingAvailabilityEventInfo(EventInfo value) override {
        advertisingAvailabilityEventInfo = std::move(value);
    }
    int MinLevelForBannerShowing() const override { return minLevelForBannerShowing; }
    void SetMinLevelForBannerShowing(int value) override { minLevelForBannerShowing = value; }
    int MinLevelForInterstitialShowing() const override { return minLevelForInterstitialShowing; }
    void SetMinLevelForInterstitialShowing(int value) override { minLevelForInterstitialShowing = value; }
    float DelayBetweenInterstitials() const override { return delayBetweenInterstitials; }
    void SetDelayBetweenInterstitials(float value) override { delayBetweenInterstitials = value; }
    float DelayBetweenInactivityInterstitials() const override { return delayBetweenInactivityInterstitials; }
    void SetDelayBetweenInactivityInterstitials(float value) override { delayBetweenInactivityInterstitials = value; }
    bool IsNeedShowInactivityInterstitial() const override { return isNeedShowInactivityInterstitial; }
    void SetIsNeedShowInactivityInterstitial(bool value) override { isNeedShowInactivityInterstitial = value; }
    std::vector<std::string> MaxWaterfallKeywords() const override { return maxWaterfallKeywords; }
    void SetMaxWaterfallKeywords(std::vector<std::string> value) override { maxWaterfallKeywords = std::move(value); }

    // The descriptor's property accessors: one key by its member.
    template <auto Key>
    using KeyType = std::remove_cvref_t<decltype(std::declval<AdvertisingAbTestData&>().*Key)>;
    template <auto Key>
    KeyType<Key> Get() const {
        return this->*Key;
    }
    template <auto Key>
    void Set(KeyType<Key> value) {
        this->*Key = std::move(value);
    }

    // Registers every key as a read-write property named as its member, in declaration order.
    static void DescribeKeys(Core::TypeBuilder<AdvertisingAbTestData>& type);
};

BREWDOCK_CLASS(AdvertisingAbTestData, "", "AdvertisingAbTestData") {
    type.Implements<Modules::General::Abstraction::IAbTestData>()
        .Implements<Modules::Advertising::IAdvertisingAbTestData>()
        .Implements<Modules::Advertising::IInGameAdvertisingAbTestData>()
        .Constructor<>();
    AdvertisingAbTestData::DescribeKeys(type);
}
