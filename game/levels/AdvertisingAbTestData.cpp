// The record's long default texts and the registration of its keys as descriptor properties.
#include "game/levels/AdvertisingAbTestData.h"

// Supplies the built-in JSON texts of the remote-configuration record and makes its members
// reachable by name. The record's string members are copied from these constants when an object is
// constructed, so a value set later changes that object and not the default. DescribeKeys passes
// each member through KEY_ to AddKey, which hands the type's descriptor a matching getter and
// setter. Nothing here parses the texts, so a malformed one compiles and is noticed only where it
// is read.
const char* const AdvertisingAbTestData::DefaultLiquidsParams =
    "{\"distortionInner\":0.98,\"distortionOuter\":0.0,\"distortionRadiusDecrease\":3.0,"
    "\"distortionSpeed\":12.0,\"brushSize\":0.5}";

// Fifteen café stages; the first is the bare café.
const char* const AdvertisingAbTestData::DefaultUpgrades2 =
    "[{\"upgradeTypes\":[],\"price\":0,\"imageType\":0},"
    "{\"upgradeTypes\":[\"Chair\",\"Table\",\"Chair2\"],\"price\":250,\"imageType\":1},"
    "{\"upgradeTypes\":[\"Shelf1\"],\"price\":750,\"imageType\":3},"
    "{\"upgradeTypes\":[\"Decor1\"],\"price\":1000,\"imageType\":4},"
    "{\"upgradeTypes\":[\"Pictures\"],\"price\":1250,\"imageType\":5},"
    "{\"upgradeTypes\":[\"Lamp\"],\"price\":1750,\"imageType\":6},"
    "{\"upgradeTypes\":[\"BarCounter\"],\"price\":2000,\"imageType\":8},"
    "{\"upgradeTypes\":[\"Shelf2\"],\"price\":2000,\"imageType\":7},"
    "{\"upgradeTypes\":[\"Rug\",\"Flags\"],\"price\":2500,\"imageType\":9},"
    "{\"upgradeTypes\":[\"CoffeeMachine\"],\"price\":3500,\"imageType\":2},"
    "{\"upgradeTypes\":[\"Chair\",\"Chair2\"],\"price\":4000,\"imageType\":10},"
    "{\"upgradeTypes\":[\"TableFood\"],\"price\":4500,\"imageType\":12},"
    "{\"upgradeTypes\":[\"CoffeeMachine\"],\"price\":5000,\"imageType\":11},"
    "{\"upgradeTypes\":[\"Rug\"],\"price\":5500,\"imageType\":13},"
    "{\"upgradeTypes\":[\"Lamp\"],\"price\":6000,\"imageType\":14}]";

// The quoted pieces are joined by the compiler with nothing between them, so the comma separating
// two entries has to stay inside the quotes at the end of a piece.
const char* const AdvertisingAbTestData::DefaultGiftLevels =
    "[{\"level\":2,\"type\":\"Sprinkles\"},{\"level\":4,\"type\":\"Cup\"},"
    "{\"level\":8,\"type\":\"ChocolatePitcher\"},{\"level\":11,\"type\":\"Pitcher\"},"
    "{\"level\":14,\"type\":\"ChocolatePitcher\"}]";

// Covers the same five levels as DefaultGiftLevels (2, 4, 8, 11 and 14). When a level is added,
// moved or removed there, change it here as well to keep the two lists matched.
const char* const AdvertisingAbTestData::DefaultGiftLevelsOpenSettings =
    "[{\"level\":2,\"type\":\"Free\"},{\"level\":4,\"type\":\"Free\"},{\"level\":8,\"type\":\"Free\"},"
    "{\"level\":11,\"type\":\"Free\"},{\"level\":14,\"type\":\"Free\"}]";

// A JSON array of names whose order carries the meaning, so inserting a name in the middle shifts
// the ones after it.
const char* const AdvertisingAbTestData::DefaultSequenceUnlockCups =
    "[\"Default\",\"Unicorn\",\"Cactus\",\"Cat\",\"Bread\",\"Lego\",\"Question\",\"Mario\",\"Honey\"]";

const char* const AdvertisingAbTestData::DefaultSequenceUnlockPitchers =
    "[\"Default\",\"Bear\",\"Nipple\",\"MilkBox\",\"Footsie\",\"Potion\",\"Pelican\",\"Whale\",\"Lama\"]";

// Unlike the cup and pitcher sequences, this one has no "Default" entry at its head; it still has
// nine names, as they do.
const char* const AdvertisingAbTestData::DefaultSequenceUnlockChocolatePitchers =
    "[\"ChocolateTube\",\"ChocolateIceCream\",\"ChocolateSmallPack\",\"ChocolateOil\",\"ChocolateCanister\","
    "\"ChocolateNutella\",\"ChocolateHotSause\",\"ChocolatePack\",\"ChocolateKetchup\"]";

const char* const AdvertisingAbTestData::DefaultSequenceUnlockSprinkles =
    "[\"Cinnamon\",\"CookieCouple\",\"Donut\",\"Tubes\",\"Colored\",\"Oreo\",\"Marshmallows\",\"Leaves\",\"Stars\"]";

// The chest prizes in the order the chest room hands them out.
const char* const AdvertisingAbTestData::DefaultPrizes =
    "[{\"indexChest\":1,\"giftType\":\"Pitcher\"},{\"indexChest\":6,\"giftType\":\"Sprinkles\"},"
    "{\"indexChest\":5,\"giftType\":\"Sprinkles\"},{\"indexChest\":7,\"giftType\":\"Cup\"},"
    "{\"indexChest\":6,\"giftType\":\"Sprinkles\"},{\"indexChest\":5,\"giftType\":\"Cup\"},"
    "{\"indexChest\":6,\"giftType\":\"Pitcher\"},{\"indexChest\":7,\"giftType\":\"ChocolatePitcher\"},"
    "{\"indexChest\":8,\"giftType\":\"Sprinkles\"},{\"indexChest\":6,\"giftType\":\"Cup\"},"
    "{\"indexChest\":7,\"giftType\":\"Pitcher\"},{\"indexChest\":5,\"giftType\":\"ChocolatePitcher\"},"
    "{\"indexChest\":6,\"giftType\":\"Sprinkles\"},{\"indexChest\":7,\"giftType\":\"Cup\"},"
    "{\"indexChest\":8,\"giftType\":\"Pitcher\"},{\"indexChest\":5,\"giftType\":\"ChocolatePitcher\"},"
    "{\"indexChest\":7,\"giftType\":\"Sprinkles\"},{\"indexChest\":8,\"giftType\":\"Cup\"},"
    "{\"indexChest\":6,\"giftType\":\"Pitcher\"},{\"indexChest\":6,\"giftType\":\"ChocolatePitcher\"},"
    "{\"indexChest\":5,\"giftType\":\"Sprinkles\"},{\"indexChest\":7,\"giftType\":\"Cup\"},"
    "{\"indexChest\":8,\"giftType\":\"Pitcher\"},{\"indexChest\":6,\"giftType\":\"ChocolatePitcher\"},"
    "{\"indexChest\":8,\"giftType\":\"Cup\"},{\"indexChest\":7,\"giftType\":\"Pitcher\"},"
    "{\"indexChest\":6,\"giftType\":\"ChocolatePitcher\"}]";

namespace {

// Key is a pointer to member given as a template argument, so each key gets its own Get and Set
// instance and no per-key state has to be stored. The value type follows from the member: for
// minLevelForInterstitialShowing the pair is int Get() const and void Set(int).
template <auto Key>
void AddKey(Core::TypeBuilder<AdvertisingAbTestData>& type, const char* name) {
    // Get returns a copy and Set replaces the whole member, so changing a string or list obtained
    // through the property leaves the record untouched until it is set again.
    type.Property(name, &AdvertisingAbTestData::Get<Key>, &AdvertisingAbTestData::Set<Key>);
}

}  // namespace

// The property's name is the member's own, so a key can never be spelled two ways.
#define KEY_(member) AddKey<&AdvertisingAbTestData::member>(type, #member)

// Runs from the class registration in the header, after the interfaces and the constructor are
// declared. The parameter has to be called type, because KEY_ expands to code that uses that name.
// A member added to the record needs its own line here, in declaration order, or it cannot be
// found by name.
void AdvertisingAbTestData::DescribeKeys(Core::TypeBuilder<AdvertisingAbTestData>& type) {
    // Renaming a member also renames its property, so a remote value sent under the old name no
    // longer matches. This key is also served by an interface accessor, which reads the same
    // member and so sees a value set through the property.
    KEY_(minLevelForInterstitialShowing);
    KEY_(delayBetweenInterstitials);
    KEY_(isNeedShowInterstitialAfterResult);
    KEY_(isNeedShowInterstitialBeforeResult);
    KEY_(isNeedShowInterstitialAfterBackground);
    KEY_(isNeedShowInactivityInterstitial);
    KEY_(delayBetweenInactivityInterstitials);
    KEY_(isNeedShowSettingsOpenInterstitials);
    KEY_(isNeedShowSettingsCloseInterstitials);
    KEY_(isNeedShowGalleryOpenInterstitials);
    KEY_(isNeedShowGalleryCloseInterstitials);
    KEY_(isNeedShowInGameRestartInterstitial);
    KEY_(isNeedShow9ChestInterstitial);
    KEY_(isNeedShowShopOpenInterstitials);
    KEY_(isNeedShowShopCloseInterstitials);
    KEY_(isNeedShowTabsSwitchInterstitials);
    KEY_(isNeedShowColorSwitchInterstitials);
    KEY_(isNeedShowResetLevelInterstitials);
    KEY_(isNeedShowLevelStateChangeInterstitials);
    KEY_(isNeedShowCoffeeDrawStartInterstitials);
    KEY_(isNeedShowInterstitialAfterSegment);
    // The property's type is the whole EventInfo, so setting it replaces the entries for all three
    // ad modules together rather than merging with the defaults.
    KEY_(advertisingAvailabilityEventInfo);
    KEY_(minLevelForBannerShowing);
    // Registered as one string holding the entire level table; a new value replaces the whole
    // table, not single levels.
    KEY_(levels5);
    KEY_(maxMoneyReward);
    KEY_(fixedMoneyReward);
    KEY_(thresholdMoneyReward);
    KEY_(moneyMultiplier);
    KEY_(countStarsByPercentProgress);
    KEY_(noThanksButtonShowDelay);
    KEY_(upgrades2);
    KEY_(borderFailPercent);
    KEY_(isEnabledWashOut);
    KEY_(washOutSpeed);
    KEY_(giftLevels);
    KEY_(giftLevelsOpenSettings);
    KEY_(sequenceUnlockCups);
    KEY_(sequenceUnlockPitchers);
    KEY_(sequenceUnlockChocolatePitchers);
    KEY_(sequenceUnlockSprinkles);
    KEY_(adsCollectionMoney);
    KEY_(unlockNewCupPrice);
    KEY_(unlockNewPitcherPrice);
    KEY_(unlockNewChocolatePitcherPrice);
    KEY_(unlockNewSprinklePrice);
    KEY_(resultPercentMultiplier);
    // The three liquid keys start from the same DefaultLiquidsParams text but are separate
    // strings, so a value set for one leaves the other two at their defaults.
    KEY_(defaultCommonLiquidsParams);
    KEY_(defaultChocolateLiquidsParams);
    KEY_(defaultHoneyLiquidsParams);
    KEY_(pitcherSlopeTime);
    KEY_(shouldShowRateUsPopup);
    KEY_(firstLevelToShowRateUs);
    KEY_(showRateUsAfterLevelsCount);
    KEY_(shouldDisplayPreviewMask);
    // A plain int in the record, unlike pourHelp, stickControl and distortionType, so its property
    // takes the number and no enum type checks the range.
    KEY_(defaultPitcherMovementType);
    KEY_(defaultPitcherOffset);
    KEY_(distortionTimeScale);
    // KeyType yields the enum itself here, so Set expects a FastLaunchType; turning incoming text
    // into one has to happen before the call.
    KEY_(fastLaunchedType);
    KEY_(bonusMoneyMultiplier);
    KEY_(startBonusAtLevel);
    KEY_(showBonusLevelEveryLevels);
    KEY_(progressToContinue);
    KEY_(pourHelp);
    KEY_(stickControl);
    KEY_(levelsToUnlockUpgrade);
    KEY_(distortionType);
    KEY_(autoHelpEnabled);
    KEY_(autoHelpArea);
    KEY_(autoHelpRadius);
    KEY_(autoHelpSteps);
    KEY_(autoHelpForce);
    KEY_(prizes);
    KEY_(randomMoneyGifts);
    KEY_(isForceGalleryShowEnabled);
    // The only list-typed string key: it holds a real vector, whereas prizes and randomMoneyGifts
    // carry their lists as JSON text.
    KEY_(maxWaterfallKeywords);
}

#undef KEY_
