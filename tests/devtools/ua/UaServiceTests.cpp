// The override queries: with nothing set every one answers false, giving its default or its stored value.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "devtools/ua/UaService.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;

// A query answers in two parts: the returned bool says whether the override is in force, and the
// out parameter receives a value even when the answer is false. The tests check both parts, first
// with nothing stored, then with stored values, then after setters, and count how often
// OnSettingsUpdated is raised. PlayerPrefs is shared by the whole process, so it is emptied around
// each test. The fixture's ua is constructed before SetUp empties it.
class UaQueries : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
    UaService ua;
};

TEST_F(UaQueries, AFreshInstallAnswersFalseWithTheDefaults) {
    using Query = bool (UaService::*)(float&) const;
    struct Case {
        const char* name;
        // The queries share one signature, so a pointer to member lets a single loop call them
        // all.
        Query query;
        float expected;
    };
    const Case cases[] = {
        {"DistortionInner", &UaService::TryGetDistortionInner, 0.98f},
        {"DistortionOuter", &UaService::TryGetDistortionOuter, 0.2f},
        {"BrushScale", &UaService::TryGetBrushScale, 1.0f},
        {"DistortionSpeed", &UaService::TryGetDistortionSpeed, 4.0f},
        {"DistortionRadius", &UaService::TryGetDistortionRadius, 4.0f},
        {"DistortionTimeScale", &UaService::TryGetDistortionTimeScale, 110.0f},
        {"LosePercent", &UaService::TryGetLosePercent, 0.1f},
        {"PixelTransp", &UaService::TryGetPixelTransp, 0.9f},
    };
    for (const auto& c : cases) {
        // No default equals -7, so a query that left its out parameter untouched would fail the
        // comparison.
        float value = -7.0f;
        EXPECT_FALSE((ua.*c.query)(value)) << c.name;
        EXPECT_FLOAT_EQ(value, c.expected) << c.name;
    }
    bool mask = false;
    EXPECT_FALSE(ua.TryGetMaskActivity(mask));
    EXPECT_TRUE(mask);
    // Like the mask above, the enum variables start at something other than the expected answer,
    // which proves the query overwrites them.
    PitcherMoveType move = PitcherMoveType::FollowMove;
    EXPECT_FALSE(ua.TryGetPitcherMovementType(move));
    EXPECT_EQ(move, PitcherMoveType::None);
    CupType cup = CupType::Cat;
    EXPECT_FALSE(ua.TryGetCupType(cup));
    EXPECT_EQ(cup, CupType::None);
    PitcherType pitcher = PitcherType::Bear;
    EXPECT_FALSE(ua.TryGetPitcherType(pitcher));
    EXPECT_EQ(pitcher, PitcherType::None);
    EXPECT_FALSE(ua.TryGetChocolatePitcherType(pitcher));
}

TEST_F(UaQueries, AStoredValueIsGivenButStaysSwitchedOff) {
    // Written after ua was constructed and still found, so the service does not fix its values at
    // construction. The stored 0.5 replaces the default 0.1, and 70 replaces 110, yet both answers
    // stay false because a stored value does not open its switch.
    PlayerPrefs::SetFloat("Ua_LosePercent", 0.5f);
    PlayerPrefs::SetFloat("Ua_DistortionTimeScale", 70.0f);
    float value = 0.0f;
    EXPECT_FALSE(ua.TryGetLosePercent(value));
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(ua.TryGetDistortionTimeScale(value));
    EXPECT_FLOAT_EQ(value, 70.0f);
}

TEST_F(UaQueries, EverySettingChangeTellsSubscribersTheServiceItself) {
    const std::vector<std::pair<const char*, std::function<void(UaService&)>>> changes = {
        {"surface switch",
         [](UaService& s) { s.SetSurfaceParameterEnabled(UaService::SurfaceParameter::LosePercent, true); }},
        {"mask switch", [](UaService& s) { s.SetCustomMaskShowEnabled(true); }},
        {"mask shown", [](UaService& s) { s.SetShouldShowMask(false); }},
    };
    // The rows run on the same service, so a change made by one row is still in place for the
    // next.
    for (const auto& [label, change] : changes) {
        SCOPED_TRACE(label);
        std::vector<UaService*> heard;
        auto token = ua.OnSettingsUpdated.Subscribe([&heard](UaService& service) { heard.push_back(&service); });
        change(ua);
        // Comparing with a one-element vector checks two things: the event was raised exactly
        // once, and its argument was ua itself and not a copy.
        EXPECT_EQ(heard, std::vector<UaService*>{&ua});
        // heard lives for one round of the loop. A subscription left behind would write into a
        // destroyed vector at the next change.
        ua.OnSettingsUpdated.Unsubscribe(token);
    }
}

}  // namespace

TEST_F(UaQueries, ASurfaceParameterAppliesOnlyWhileItsSwitchIsOn) {
    UaService service;
    int raised = 0;
    service.OnSettingsUpdated.Subscribe([&](UaService&) { ++raised; });

    service.SetSurfaceParameter(UaService::SurfaceParameter::LosePercent, 0.0f);
    float value = -1.0f;
    // The value goes from -1 to 0 although the answer is false, so the stored number is given even
    // behind a closed switch.
    EXPECT_FALSE(service.TryGetLosePercent(value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(raised, 0);  // a value behind a closed switch tells nobody

    // Opening the switch raises the event, which is how subscribers learn of a value stored while
    // it was closed.
    service.SetSurfaceParameterEnabled(UaService::SurfaceParameter::LosePercent, true);
    EXPECT_TRUE(service.TryGetLosePercent(value));
    EXPECT_EQ(raised, 1);
    // With the switch open the value alone is enough to raise, bringing the count to 2.
    service.SetSurfaceParameter(UaService::SurfaceParameter::LosePercent, 0.25f);
    EXPECT_TRUE(service.TryGetLosePercent(value));
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(raised, 2);
    // The other parameters keep their own switches.
    EXPECT_FALSE(service.TryGetPixelTransp(value));
}

TEST_F(UaQueries, TheMaskSwitchAndValueRaiseEachTime) {
    UaService service;
    int raised = 0;
    service.OnSettingsUpdated.Subscribe([&](UaService&) { ++raised; });
    // Unlike a surface parameter, the mask value raises even while its switch is closed, hence the
    // count of 2 for two calls.
    service.SetShouldShowMask(false);
    bool shown = true;
    EXPECT_FALSE(service.TryGetMaskActivity(shown));
    EXPECT_FALSE(shown);
    service.SetCustomMaskShowEnabled(true);
    EXPECT_TRUE(service.TryGetMaskActivity(shown));
    EXPECT_EQ(raised, 2);
}

TEST_F(UaQueries, PictureCustomerThemeAndSurfaceAreForcedOnlyBySetters) {
    // These start at real values so that the None written by each query can be seen.
    SurfacePictureType picture = SurfacePictureType::Bat;
    CharacterType customer = CharacterType::Baby;
    ThemeType theme = ThemeType::Six;
    CoffeeSurfaceType surface = CoffeeSurfaceType::Gold;
    EXPECT_FALSE(ua.TryGetSurfacePictureType(picture));
    EXPECT_EQ(picture, SurfacePictureType::None);
    EXPECT_EQ(ua.customSurfacePictureType(), SurfacePictureType::None);
    EXPECT_FALSE(ua.TryGetCharacterType(customer));
    EXPECT_EQ(customer, CharacterType::None);
    EXPECT_FALSE(ua.TryGetTheme(theme));
    EXPECT_EQ(theme, ThemeType::None);
    EXPECT_FALSE(ua.TryGetSurface(surface));
    EXPECT_EQ(surface, CoffeeSurfaceType::None);

    int raised = 0;
    ua.OnSettingsUpdated.Subscribe([&](UaService&) { ++raised; });
    // These four have no separate switch: choosing a value other than None puts the override in
    // force, and each call raises once.
    ua.SetCustomSurfacePictureType(SurfacePictureType::Tulip);
    ua.SetCustomCharacterType(CharacterType::Police);
    ua.SetCustomTheme(ThemeType::Fourth);
    ua.SetCustomSurface(CoffeeSurfaceType::Pink);
    EXPECT_EQ(raised, 4);
    EXPECT_TRUE(ua.TryGetSurfacePictureType(picture));
    EXPECT_EQ(picture, SurfacePictureType::Tulip);
    EXPECT_EQ(ua.customSurfacePictureType(), SurfacePictureType::Tulip);
    EXPECT_TRUE(ua.TryGetCharacterType(customer));
    EXPECT_EQ(customer, CharacterType::Police);
    EXPECT_TRUE(ua.TryGetTheme(theme));
    EXPECT_EQ(theme, ThemeType::Fourth);
    EXPECT_TRUE(ua.TryGetSurface(surface));
    EXPECT_EQ(surface, CoffeeSurfaceType::Pink);

    // None releases the theme and surface; the last forced value is still reported.
    ua.SetCustomTheme(ThemeType::None);
    ua.SetCustomSurface(CoffeeSurfaceType::None);
    EXPECT_FALSE(ua.TryGetTheme(theme));
    // Fourth was left in theme by the earlier query as well, so the answer of false is what shows
    // the release.
    EXPECT_EQ(theme, ThemeType::Fourth);
    EXPECT_FALSE(ua.TryGetSurface(surface));
    // Releasing raises too: four forced values and two releases.
    EXPECT_EQ(raised, 6);
}
