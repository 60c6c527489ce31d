// The remote-configuration record: every key is a read-write property of its descriptor, named as the key, with
// the key's type and default, so the A/B-test service can fill it by name; the ad manager sees its seven values.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/AdvertisingAbTestData.h"

namespace {

using Core::Object;
using Core::TypeOf;
using Modules::Advertising::AdModule;
using Modules::Advertising::IInGameAdvertisingAbTestData;
using Strings = std::vector<std::string>;

// One expected key of the record. The check is held as a std::function over a boxed value, so
// cases with different value types fit in one vector.
struct Case {
    const char* name;
    const Core::Type* type;
    std::function<bool(const Object&)> isDefault;
};

// T is deduced from the expected value, so the way a literal is written also fixes the property
// type the test demands: 3 asks for int, 30.0f for float, false for bool. Writing 30 for a float
// key would fail the type check even though the number is equal.
template <class T>
Case Key(const char* name, T expected) {
    // The expected value is captured by copy because the case outlives this call. Floats are
    // compared exactly, so the default must be the same float as the literal in the case.
    return {name, TypeOf<T>(), [expected](const Object& value) { return value.Unbox<T>() == expected; }};
}

// A bare string literal passed to Key would deduce a character pointer, so text keys go through
// here to be expected as std::string.
Case Text(const char* name, std::string expected) { return Key<std::string>(name, std::move(expected)); }

// The pieces join into one line of JSON without spaces. The three liquid keys are compared with it
// as plain text, so the order of its members and spellings such as 3.0 count, not just the values.
const std::string kLiquids =
    R"({"distortionInner":0.98,"distortionOuter":0.0,"distortionRadiusDecrease":3.0,"distortionSpeed":12.0,)"
    R"("brushSize":0.5})";

// The order is part of the expectation: the names are later compared, in sequence, with those the
// descriptor lists. A new property needs its case at the matching place, not at the end.
std::vector<Case> Cases() {
    return {
        Key("minLevelForInterstitialShowing", 3),
        Key("delayBetweenInterstitials", 30.0f),
        Key("isNeedShowInterstitialAfterResult", false),
        Key("isNeedShowInterstitialBeforeResult", true),
        Key("isNeedShowInterstitialAfterBackground", true),
        Key("isNeedShowInactivityInterstitial", true),
        Key("delayBetweenInactivityInterstitials", 60.0f),
        Key("isNeedShowSettingsOpenInterstitials", false),
        Key("isNeedShowSettingsCloseInterstitials", false),
        Key("isNeedShowGalleryOpenInterstitials", false),
        Key("isNeedShowGalleryCloseInterstitials", false),
        Key("isNeedShowInGameRestartInterstitial", false),
        Key("isNeedShow9ChestInterstitial", false),
        Key("isNeedShowShopOpenInterstitials", false),
        Key("isNeedShowShopCloseInterstitials", false),
        Key("isNeedShowTabsSwitchInterstitials", false),
        Key("isNeedShowColorSwitchInterstitials", false),
        Key("isNeedShowResetLevelInterstitials", false),
        Key("isNeedShowLevelStateChangeInterstitials", false),
        Key("isNeedShowCoffeeDrawStartInterstitials", false),
        Key("isNeedShowInterstitialAfterSegment", true),
        {"advertisingAvailabilityEventInfo", TypeOf<IInGameAdvertisingAbTestData::EventInfo>(),
         [](const Object& value) {
             // A count of three together with three successful lookups means that the map holds
             // exactly these modules. Each lookup stands before the comparison of its value, so a
             // number is compared only once it has been found.
             const auto info = value.Unbox<IInGameAdvertisingAbTestData::EventInfo>();
             float rewarded = 0, interstitial = 0, banner = 0;
             return info.Count() == 3 && info.TryGetValue(AdModule::RewardedVideo, rewarded) && rewarded == 10.0f &&
                    info.TryGetValue(AdModule::Interstitial, interstitial) && interstitial == 15.0f &&
                    info.TryGetValue(AdModule::Banner, banner) && banner == 5.0f;
         }},
        Key("minLevelForBannerShowing", 3),
        Text("levels5", AdvertisingAbTestData::DefaultLevels5),
        Key("maxMoneyReward", 250),
        Key("fixedMoneyReward", 100),
        Key("thresholdMoneyReward", 50),
        Key("moneyMultiplier", 2),
        Text("countStarsByPercentProgress", "[0.3, 0.6, 0.9]"),
        Key("noThanksButtonShowDelay", 2.0f),
        Text("upgrades2", AdvertisingAbTestData::DefaultUpgrades2),
        Key("borderFailPercent", 0.1f),
        Key("isEnabledWashOut", true),
        Key("washOutSpeed", 0.3f),
        Text("giftLevels",
             R"([{"level":2,"type":"Sprinkles"},{"level":4,"type":"Cup"},{"level":8,"type":"ChocolatePitcher"},)"
             R"({"level":11,"type":"Pitcher"},{"level":14,"type":"ChocolatePitcher"}])"),
        Text("giftLevelsOpenSettings",
             R"([{"level":2,"type":"Free"},{"level":4,"type":"Free"},{"level":8,"type":"Free"},)"
             R"({"level":11,"type":"Free"},{"level":14,"type":"Free"}])"),
        Text("sequenceUnlockCups", R"(["Default","Unicorn","Cactus","Cat","Bread","Lego","Question","Mario","Honey"])"),
        Text("sequenceUnlockPitchers",
             R"(["Default","Bear","Nipple","MilkBox","Footsie","Potion","Pelican","Whale","Lama"])"),
        Text("sequenceUnlockChocolatePitchers",
             R"(["ChocolateTube","ChocolateIceCream","ChocolateSmallPack","ChocolateOil","ChocolateCanister",)"
             R"("ChocolateNutella","ChocolateHotSause","ChocolatePack","ChocolateKetchup"])"),
        Text("sequenceUnlockSprinkles",
             R"(["Cinnamon","CookieCouple","Donut","Tubes","Colored","Oreo","Marshmallows","Leaves","Stars"])"),
        Key("adsCollectionMoney", 250),
        Key("unlockNewCupPrice", 2000),
        Key("unlockNewPitcherPrice", 2000),
        Key("unlockNewChocolatePitcherPrice", 2000),
        Key("unlockNewSprinklePrice", 2000),
        Key("resultPercentMultiplier", 1.02f),
        Text("defaultCommonLiquidsParams", kLiquids),
        Text("defaultChocolateLiquidsParams", kLiquids),
        Text("defaultHoneyLiquidsParams", kLiquids),
        Key("pitcherSlopeTime", 0.2f),
        Key("shouldShowRateUsPopup", true),
        Key("firstLevelToShowRateUs", 3),
        Key("showRateUsAfterLevelsCount", 7),
        Key("shouldDisplayPreviewMask", true),
        Key("defaultPitcherMovementType", 1),
        Text("defaultPitcherOffset", R"({"x":-50,"y":150})"),
        Key("distortionTimeScale", 90.0f),
        Key("fastLaunchedType", FastLaunchType::FirstLaunch),
        Key("bonusMoneyMultiplier", 5),
        Key("startBonusAtLevel", 3),
        Key("showBonusLevelEveryLevels", 6),
        Key("progressToContinue", 0.3f),
        Key("pourHelp", PourHelpType::RestrictStartOutOfMask),
        Key("stickControl", StickControlType::Tap),
        Key("levelsToUnlockUpgrade", 3),
        Key("distortionType", DistortionType::ClampedSpread),
        Key("autoHelpEnabled", true),
        Key("autoHelpArea", 0.02f),
        Key("autoHelpRadius", 0.01f),
        Key("autoHelpSteps", 3),
        Key("autoHelpForce", 10),
        Text("prizes", AdvertisingAbTestData::DefaultPrizes),
        Text("randomMoneyGifts", "[20,30,15,35,40,50,25,45]"),
        Key("isForceGalleryShowEnabled", true),
        Key("maxWaterfallKeywords", Strings{}),
    };
}

// The loop visits only the expected keys, so by itself it would miss an extra property. The
// comparison of the two name lists after it covers that case, and the order as well.
TEST(AdvertisingAbTestData, EveryKeyIsAReadWritePropertyWithItsTypeAndDefault) {
    const auto* type = TypeOf<AdvertisingAbTestData>();
    // A freshly constructed record, so the values read through the descriptor are its defaults.
    const auto record = Object::From(std::make_shared<AdvertisingAbTestData>());
    const auto cases = Cases();
    Strings expectedNames;
    for (const auto& c : cases) {
        expectedNames.push_back(c.name);
        const auto* property = type->GetProperty(c.name);
        // A missing key ends the test here, because the lines below dereference the property.
        ASSERT_NE(property, nullptr) << c.name;
        // Types are compared by the address of their descriptor, so a property of a convertible
        // but different type does not pass.
        EXPECT_EQ(property->PropertyType(), c.type) << c.name;
        EXPECT_TRUE(property->CanRead() && property->CanWrite()) << c.name;
        EXPECT_TRUE(c.isDefault(property->GetValue(record))) << c.name;
    }
    Strings names;
    for (const auto* property : type->GetProperties()) names.push_back(property->Name());
    EXPECT_EQ(names, expectedNames);  // every key, and nothing else, in declaration order
}

TEST(AdvertisingAbTestData, TheServiceFillsTheRecordByPropertyName) {
    auto record = std::make_shared<AdvertisingAbTestData>();
    const auto* type = TypeOf<AdvertisingAbTestData>();
    // The boxed object refers to the same record as the shared pointer, so what SetValue writes
    // through it can be read from the record's own fields below.
    const auto target = Object::From(record);
    // The text is made a std::string before boxing, to match the property's type; a bare literal
    // would be boxed as something else.
    type->GetProperty("levels5")->SetValue(target, Object::Box(std::string("[]")));
    // Each value sent differs from its default, here 5 against 3, so a write that had no effect
    // would be noticed.
    type->GetProperty("startBonusAtLevel")->SetValue(target, Object::Box(5));
    type->GetProperty("fastLaunchedType")->SetValue(target, Object::Box(FastLaunchType::EveryLaunch));
    type->GetProperty("maxWaterfallKeywords")->SetValue(target, Object::Box(Strings{"coffee", "latte"}));
    EXPECT_EQ(record->levels5, "[]");
    EXPECT_EQ(record->startBonusAtLevel, 5);
    EXPECT_EQ(record->fastLaunchedType, FastLaunchType::EveryLaunch);
    // The parentheses around the list keep its comma from being read as a separator between the
    // macro's arguments.
    EXPECT_EQ(record->MaxWaterfallKeywords(), (Strings{"coffee", "latte"}));
    EXPECT_EQ(record->minLevelForBannerShowing, 3);  // keys not sent keep their values
}

// Two things are checked: that the descriptor knows the record as each of the three interfaces,
// and that a view obtained through the most specific one works on the record itself and not on a
// copy.
TEST(AdvertisingAbTestData, IsAnAbRecordTheAdManagerAcceptsAndReads) {
    const auto* type = TypeOf<AdvertisingAbTestData>();
    EXPECT_TRUE(TypeOf<Modules::General::Abstraction::IAbTestData>()->IsAssignableFrom(type));
    EXPECT_TRUE(TypeOf<Modules::Advertising::IAdvertisingAbTestData>()->IsAssignableFrom(type));
    EXPECT_TRUE(TypeOf<IInGameAdvertisingAbTestData>()->IsAssignableFrom(type));
    EXPECT_EQ(type->FullName(), "AdvertisingAbTestData");

    auto record = std::make_shared<AdvertisingAbTestData>();
    auto view = Object::From(record).As<IInGameAdvertisingAbTestData>();
    ASSERT_TRUE(view);
    // The values set through the view all differ from the defaults: 3 becomes 7 and 8, 30 becomes
    // 12.5, 60 becomes 40 and true becomes false. Reading them from the record's fields ties each
    // setter to its own field.
    view->SetMinLevelForBannerShowing(7);
    view->SetMinLevelForInterstitialShowing(8);
    view->SetDelayBetweenInterstitials(12.5f);
    view->SetDelayBetweenInactivityInterstitials(40.0f);
    view->SetIsNeedShowInactivityInterstitial(false);
    // The map is replaced as a whole, not merged: the default has three entries and only the
    // banner's is left, hence the count of one below.
    view->SetAdvertisingAvailabilityEventInfo({{AdModule::Banner, 1.0f}});
    EXPECT_EQ(record->minLevelForBannerShowing, 7);
    EXPECT_EQ(record->minLevelForInterstitialShowing, 8);
    EXPECT_FLOAT_EQ(record->delayBetweenInterstitials, 12.5f);
    EXPECT_FLOAT_EQ(record->delayBetweenInactivityInterstitials, 40.0f);
    EXPECT_FALSE(record->isNeedShowInactivityInterstitial);
    EXPECT_EQ(record->advertisingAvailabilityEventInfo.Count(), 1u);
    EXPECT_EQ(view->MinLevelForBannerShowing(), 7);
    // The keyword list is the one value not set through the view here, so it still has its empty
    // default.
    EXPECT_TRUE(view->MaxWaterfallKeywords().empty());
}

}  // namespace
