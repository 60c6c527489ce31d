// Placements: rule order by priority, short-circuiting, checkers, children, the "Default" fallback, and the
// rewarded-video schedule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/advertising/AdAvailabilityParametersLib.h"
#include "ads/advertising/AdPlacementBuilder.h"
#include "ads/advertising/AdsRewardedVideoPlacementsController.h"
#include "core/errors/Exception.h"

using Modules::Advertising::AdAvailabilityParameter;
using Modules::Advertising::AdAvailabilityParametersLib;
using Modules::Advertising::AdModule;
using Modules::Advertising::AdPlacementBuilder;
using Modules::Advertising::AdPlacementModel;
using Modules::Advertising::AdPlacementsController;
using Modules::Advertising::AdsRewardedVideoPlacementsController;
using State = Modules::Advertising::RewardedVideoShowingAdsState;

namespace {

// Rules that record which of them were asked, and with which placement.
class PlacementWorld {
public:
    // The rule's lambda captures this to write into asked, so the world has to stay in place for
    // as long as its rules can be called. The name and the answer are copied into the lambda.
    void Rule(AdModule module, const std::string& name, bool answer, int priority = 0) {
        lib.Add(AdAvailabilityParameter(
            module, name,
            [this, name, answer](const std::string& placement) {
                asked.push_back(name + "@" + placement);
                return answer;
            },
            priority));
    }
    // A new builder works on the same library and controller at each call, so rules and parent
    // placements have to be added before the placement that names them.
    void Place(const AdPlacementModel& model) {
        placements.AddPlacement(AdPlacementBuilder(lib, placements).CreatePlacementSpec(model));
    }

    AdAvailabilityParametersLib lib;
    AdPlacementsController placements;
    // Entries read "rule@placement" in the order of the calls, so a test can check both which
    // rules ran and which placement name they were given.
    std::vector<std::string> asked;
};

}  // namespace

TEST(AdPlacementsController, AChildsLowerPriorityRuleRunsBeforeItsParentsRules) {
    PlacementWorld world;
    world.Rule(AdModule::Interstitial, "parent", true, 5);
    world.Rule(AdModule::Interstitial, "child", true, 1);
    world.Place(AdPlacementModel(AdModule::Interstitial, "Default", {"parent"}));
    world.Place(AdPlacementModel(AdModule::Interstitial, "shop", "Default", {"child"}));

    // The child's rule has priority 1 and the parent's 5, so the lower number runs first. Both
    // rules receive "shop", the placement asked about, even though "parent" was declared on
    // "Default".
    EXPECT_TRUE(world.placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "shop"));
    EXPECT_EQ(world.asked, (std::vector<std::string>{"child@shop", "parent@shop"}));
}

TEST(AdPlacementsController, TheFirstFalseRuleStopsTheWalk) {
    PlacementWorld world;
    // Both rules have priority 0, so the order in the placement's list decides. The missing
    // "second@Default" entry below proves that the walk ended at the first false.
    world.Rule(AdModule::Banner, "first", false);
    world.Rule(AdModule::Banner, "second", true);
    world.Place(AdPlacementModel(AdModule::Banner, "Default", {"first", "second"}));

    EXPECT_FALSE(world.placements.IsAdModuleByPlacementAvailable(AdModule::Banner, "Default"));
    EXPECT_EQ(world.asked, (std::vector<std::string>{"first@Default"}));
}

TEST(AdPlacementsController, AFalseCheckerTurnsThePlacementOffWhileItsRulesStillPass) {
    PlacementWorld world;
    world.Rule(AdModule::Interstitial, "rule", true);
    int parentChecks = 0;
    world.Place(AdPlacementModel(AdModule::Interstitial, "Default", {"rule"}, [&](const std::string&) {
        ++parentChecks;
        return true;
    }));
    // "gallery" lists no rule of its own and takes "rule" from "Default", so its own checker is
    // the only thing here that can refuse it.
    world.Place(
        AdPlacementModel(AdModule::Interstitial, "gallery", "Default", {}, [](const std::string&) { return false; }));

    EXPECT_FALSE(world.placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "gallery"));
    // The count of 1 shows that the parent's checker ran although the child's checker answers
    // false.
    EXPECT_EQ(parentChecks, 1) << "both checkers are always asked";
    // The config query passes despite the false checker, so it rests on the rules alone; this is
    // what separates it from the availability query above.
    EXPECT_TRUE(world.placements.IsAdModuleByPlacementConfigAvailable(AdModule::Interstitial, "gallery"));
}

TEST(AdPlacementsController, AnUnknownNameBecomesAPlainChildOfDefaultOnceAndStaysRegistered) {
    PlacementWorld world;
    world.Rule(AdModule::Interstitial, "rule", true);
    world.Place(AdPlacementModel(AdModule::Interstitial, "Default", {"rule"}));

    // The lookup and the config query come first because the availability query registers the
    // name; in another order they could not show that they leave it unregistered.
    EXPECT_EQ(world.placements.GetPlacement(AdModule::Interstitial, "BeforeResult"), nullptr);
    EXPECT_FALSE(world.placements.IsAdModuleByPlacementConfigAvailable(AdModule::Interstitial, "BeforeResult"))
        << "the config query never creates a placement";
    EXPECT_TRUE(world.placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
    // The pointer is kept so that the second query can be shown to reuse this very placement
    // instead of building another.
    auto created = world.placements.GetPlacement(AdModule::Interstitial, "BeforeResult");
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(world.placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
    EXPECT_EQ(world.placements.GetPlacement(AdModule::Interstitial, "BeforeResult"), created);
    // One entry for each of the two availability queries: the inherited rule is given the new
    // name, not "Default", and the refused config query asked no rule.
    EXPECT_EQ(world.asked, (std::vector<std::string>{"rule@BeforeResult", "rule@BeforeResult"}));
}

TEST(AdPlacementsController, AKindWithoutPlacementsOrWithoutDefaultIsRefused) {
    PlacementWorld world;
    world.Rule(AdModule::RewardedVideo, "rule", true);
    world.Place(AdPlacementModel(AdModule::RewardedVideo, "single_chest", {"rule"}));

    // Three cases: Banner has no placements at all; RewardedVideo has one but no "Default" to fall
    // back on, so an unknown name is refused; a registered name needs no "Default".
    EXPECT_FALSE(world.placements.IsAdModuleByPlacementAvailable(AdModule::Banner, "Default"));
    EXPECT_FALSE(world.placements.IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "AfterResult"));
    EXPECT_TRUE(world.placements.IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "single_chest"));
}

TEST(AdPlacementBuilder, AReplacedRuleIsUsedByPlacementsBuiltAfterwardsOnly) {
    PlacementWorld world;
    world.Rule(AdModule::Interstitial, "DelayBetweenInterstitials", true);
    world.Place(AdPlacementModel(AdModule::Interstitial, "before", {"DelayBetweenInterstitials"}));
    // Adding a rule under a name already in the library replaces it there. "before" was built with
    // the old rule and keeps answering true, while "after" picks up the new one.
    world.Rule(AdModule::Interstitial, "DelayBetweenInterstitials", false);
    world.Place(AdPlacementModel(AdModule::Interstitial, "after", {"DelayBetweenInterstitials"}));

    EXPECT_TRUE(world.placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "before"));
    EXPECT_FALSE(world.placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "after"));
}

TEST(AdPlacementBuilder, UnknownRulesAndParentsFailWithTheirErrors) {
    PlacementWorld world;
    world.Rule(AdModule::Interstitial, "rule", true);
    // A missing rule and a missing parent raise different exception types, and each fails while
    // the placement is being built, not when it is first queried.
    EXPECT_THROW(world.Place(AdPlacementModel(AdModule::Interstitial, "x", {"missing"})), Core::KeyNotFoundException);
    try {
        world.Place(AdPlacementModel(AdModule::Interstitial, "x", "Nowhere", {"rule"}));
        FAIL() << "built without its parent";
    } catch (const Core::ArgumentException& error) {
        // The message names the ad kind and the parent that was looked for, not the placement "x"
        // under construction.
        EXPECT_EQ(error.Message(), "Interstitial placement with name Nowhere doesn't exist");
    }
}

TEST(AdsRewardedVideoPlacementsController, TheDefaultScheduleRunsItsStartThenItsLoop) {
    AdsRewardedVideoPlacementsController schedule(
        {{"AfterResult", AdsRewardedVideoPlacementsController::DefaultRewardSettings()}});
    const std::vector<State> expected{State::None,     State::FreeReward, State::None,    State::Rewarded,
                                      State::Rewarded, State::None,       State::Rewarded};
    // Levels count from 1 while the vector counts from 0, so level 1 is compared with expected[0]
    // and level 7 with expected[6]. The reward is 50 at each of these levels, also where the state
    // is None.
    for (int level = 1; level <= 7; ++level) {
        auto settings = schedule.GetPlacementSettings("AfterResult", level);
        EXPECT_EQ(settings.showAdsState, expected[level - 1]) << "level " << level;
        EXPECT_EQ(settings.reward, 50.0f);
    }
    // Level 0 lies below the first entry and is an error, not a None state; the message carries
    // the placement's name.
    try {
        schedule.GetPlacementSettings("AfterResult", 0);
        FAIL() << "level 0 has no state";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Not valid level for AfterResult");
    }
    try {
        // Level 1 is valid for a known placement, so only the name can cause this error, and its
        // message differs from that of a bad level.
        schedule.GetPlacementSettings("single_chest", 1);
        FAIL() << "an unknown placement has no schedule";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Placement single_chest is not valid");
    }
}

TEST(AdsRewardedVideoPlacementsController, AnEmptyLoopGivesNoneAfterTheStart) {
    Modules::Advertising::AbTestRvSettings settings;
    // Only the loop is emptied; the start keeps its default states. Level 4 still falls within the
    // start and gives Rewarded, while level 5 is past it and gives None instead of an error.
    settings.RewardedLoop.clear();
    AdsRewardedVideoPlacementsController schedule({{"gift", settings}});
    EXPECT_EQ(schedule.GetPlacementSettings("gift", 4).showAdsState, State::Rewarded);
    EXPECT_EQ(schedule.GetPlacementSettings("gift", 5).showAdsState, State::None);
}
