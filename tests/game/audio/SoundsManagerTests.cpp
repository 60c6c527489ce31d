// The sounds manager around full-screen ads, and its direct controls: positions, pausing and the test sound.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/ioc/Services.h"
#include "game/audio/SoundService.h"
#include "game/flow/Paths.h"
#include "game/progress/PlayerDataService.h"
#include "tests/ads/advertising/ScriptedAdvertisingManager.h"
#include "tests/game/audio/SoundsTestSupport.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;
using Modules::Advertising::AdActionResultType;
using Modules::Advertising::AdModule;
using Modules::General::Abstraction::IAdvertisingManager;
using Scripted = AdvertisingTests::ScriptedAdvertisingManager;

// Plays sounds and music through a SoundService while a scripted ad manager raises show and hide
// events, then reads volumes, positions and play states from the returned players. The fixture
// registers a manager template with one looping sound and one looping music track, and builds the
// service on first use. That order matters: the manager looks for the ad manager when it is
// enabled, so a test that wants ads calls RegisterAds before its first call of Service. The last
// two tests use the manager without ads.
Ref<SoundConfig> Config(bool isSound, float volume) { return SoundsTests::Config(1.0f, true, isSound, volume); }

class SoundsAroundAds : public ::testing::Test {
protected:
    void SetUp() override {
        // The registered services outlive a test. Without the reset here and in TearDown, an ad
        // manager from an earlier test could be found by the one that expects none.
        Modules::General::Services::ResetForTests();
        Engine::TweenManager::AttachToFrameLoop();
        SoundsTests::RegisterTemplates([](SoundsManager& manager) {
            // The two volumes differ, so a check after an ad can tell that each player got back
            // its own volume and not a common one.
            manager.soundConfigs = {{"loop", Config(true, 0.8f)}, {"music", Config(false, 0.6f)}};
            manager.maxSoundsCount = 10;
        });
    }
    void TearDown() override { Modules::General::Services::ResetForTests(); }

    void RegisterAds() { Modules::General::Services::CreateServiceSingleton<IAdvertisingManager, Scripted>(ads); }
    // Builds the service, and with it the manager, on the first call and returns the same one
    // afterwards. After service.reset() the next call builds a new one.
    SoundService& Service() {
        if (!service) service = std::make_unique<SoundService>(playerData);
        return *service;
    }

    GameplayTests::ContentWorld content;
    PlayerDataService playerData;
    // Exists from the start but is unknown to the game until RegisterAds, so a test can raise
    // events on it either way.
    std::shared_ptr<Scripted> ads = std::make_shared<Scripted>();
    std::unique_ptr<SoundService> service;
};

struct AdEvent {
    bool show;  // else hide
    AdModule module;
    AdActionResultType result;
};

TEST_F(SoundsAroundAds, AFullScreenAdThatStartsSilencesEverythingUntilItEnds) {
    struct Case {
        const char* story;
        std::vector<AdEvent> events;
        bool silent;  // playing sound and music at volume 0, new ones refused
    };
    // Each story replays its events on a new manager. A show with Success for a rewarded video or
    // an interstitial silences; an Error, a NotAvailable or a banner leaves the volumes at 0.8 and
    // 0.6; a later hide restores them.
    const Case cases[] = {
        {"a rewarded video shows", {{true, AdModule::RewardedVideo, AdActionResultType::Success}}, true},
        {"an interstitial shows", {{true, AdModule::Interstitial, AdActionResultType::Success}}, true},
        {"a rewarded video shows and ends without reward",
         {{true, AdModule::RewardedVideo, AdActionResultType::Success},
          {false, AdModule::RewardedVideo, AdActionResultType::Skip}},
         false},
        {"an interstitial fails to show", {{true, AdModule::Interstitial, AdActionResultType::Error}}, false},
        {"a rewarded video is not available",
         {{true, AdModule::RewardedVideo, AdActionResultType::NotAvailable}},
         false},
        {"a banner shows", {{true, AdModule::Banner, AdActionResultType::Success}}, false},
    };
    RegisterAds();
    for (const auto& c : cases) {
        // Both players start before the events, so the case covers what is already playing as well
        // as the new requests made further down.
        auto loop = Service().PlaySound("loop");
        auto music = Service().PlayBackgroundMusic("music");
        ASSERT_TRUE(loop && music) << c.story;
        for (const auto& e : c.events) (e.show ? ads->OnAdShow() : ads->OnAdHide()).Raise(e.module, e.result);
        EXPECT_FLOAT_EQ(loop->source->volume(), c.silent ? 0.0f : 0.8f) << c.story;
        EXPECT_FLOAT_EQ(music->source->volume(), c.silent ? 0.0f : 0.6f) << c.story;
        // A refused request returns an empty ref, turned into a bool here to compare it with the
        // expectation.
        EXPECT_EQ(static_cast<bool>(Service().PlaySound("loop")), !c.silent) << c.story;
        EXPECT_EQ(static_cast<bool>(Service().PlayBackgroundMusic("music")), !c.silent) << c.story;
        // The first two cases end with the ad still showing. Removing the manager and the service
        // keeps that silence out of the next case, which builds both again.
        Engine::Object::DestroyImmediate(Service().Manager()->gameObject());
        service.reset();
    }
}

TEST_F(SoundsAroundAds, TheAdsEndBringsBackOnlyWhatThePlayerLeftOn) {
    RegisterAds();
    auto music = Service().PlayBackgroundMusic("music");
    Service().SetIsSoundEnabled(false);
    ads->OnAdShow().Raise(AdModule::RewardedVideo, AdActionResultType::Success);
    EXPECT_FLOAT_EQ(music->source->volume(), 0.0f);
    // The table above ends its video with Skip, this test with Success: either result lifts the
    // silence.
    ads->OnAdHide().Raise(AdModule::RewardedVideo, AdActionResultType::Success);
    EXPECT_FLOAT_EQ(music->source->volume(), 0.6f);
    // Asked of the manager directly, so a check in the service cannot be what refuses it.
    EXPECT_FALSE(Service().Manager()->PlaySound("loop")) << "the sound switch the player turned off stays off";
}

TEST_F(SoundsAroundAds, WithoutAnAdManagerNothingIsFollowedAndSoundsPlay) {
    Service();
    RegisterAds();  // too late: the manager looked when it was enabled
    ads->OnAdShow().Raise(AdModule::RewardedVideo, AdActionResultType::Success);
    // Still no handler after the late registration, so the event raised above reached nobody.
    EXPECT_TRUE(ads->OnAdShow().IsEmpty());
    EXPECT_TRUE(Service().PlaySound("loop"));
}

TEST_F(SoundsAroundAds, ADisabledManagerStopsFollowingTheAds) {
    RegisterAds();
    Service();
    EXPECT_EQ(ads->OnAdShow().Count(), 1u);
    EXPECT_EQ(ads->OnAdHide().Count(), 1u);
    Service().Manager()->gameObject()->SetActive(false);
    EXPECT_TRUE(ads->OnAdShow().IsEmpty());
    EXPECT_TRUE(ads->OnAdHide().IsEmpty());
    Service().Manager()->gameObject()->SetActive(true);
    // One handler again and not two: switching the manager off and on does not stack
    // subscriptions.
    EXPECT_EQ(ads->OnAdShow().Count(), 1u);
}

TEST_F(SoundsAroundAds, SoundsStartWhereAskedAndPauseAtOnce) {
    auto& manager = *Service().Manager();
    // Moved off the origin to tell the defaults apart: Play without a position starts at the
    // manager, while PlaySound and PlayBackgroundMusic start at zero although the manager stands
    // at x = 4.
    manager.transform()->SetPosition(Engine::Vector3(4, 0, 0));
    EXPECT_EQ(manager.Play("loop")->transform()->position(), Engine::Vector3(4, 0, 0));
    EXPECT_EQ(manager.Play("loop", Engine::Vector3(0, 2, 0))->transform()->position(), Engine::Vector3(0, 2, 0));
    EXPECT_EQ(manager.PlaySound("loop")->transform()->position(), Engine::Vector3::zero);
    EXPECT_EQ(manager.PlayBackgroundMusic("music")->transform()->position(), Engine::Vector3::zero);

    manager.PauseActiveSounds();
    // The loop would pass on an empty list; the four looping players started above give it
    // something to check, and front() below needs at least one.
    for (const auto& player : manager.ActiveSounds()) EXPECT_FALSE(player->IsPlaying());
    manager.UnpauseActiveSounds();
    for (const auto& player : manager.ActiveSounds()) EXPECT_TRUE(player->IsPlaying());
    auto one = manager.ActiveSounds().front();
    manager.Pause(one);
    EXPECT_FALSE(one->IsPlaying());
    manager.Unpause(one);
    EXPECT_TRUE(one->IsPlaying());
    // An empty ref must be accepted; the test passes if the call simply returns.
    manager.Pause({});
}

TEST_F(SoundsAroundAds, TheTestSoundIsAClickAtTheOriginThroughTheScenesManager) {
    Service();
    EXPECT_FALSE(SoundsManager::PlayRandomSound());  // this manager has no "click"
    // Added after the manager was built, which works because the config is looked up when the
    // sound is played.
    Service().Manager()->soundConfigs["click"] = Config(true, 1.0f);
    auto click = SoundsManager::PlayRandomSound();
    ASSERT_TRUE(click);
    EXPECT_EQ(click->Key(), "click");
    EXPECT_EQ(click->transform()->position(), Engine::Vector3::zero);
}

}  // namespace
