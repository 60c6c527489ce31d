// An ad service whose modules a test scripts: their readiness, what a show does (display, fail, throw or wait),
// loads, closes and the service's start status. Every ad kind is available, the cross-promotion one included.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/advertising/IAdvertisingService.h"
#include "core/types/TypeOf.h"

namespace AdvertisingTests {

using Modules::Advertising::AdActionResultType;
using Modules::Advertising::AdModule;
using Modules::General::ServicesInitialization::InitializationStatus;

// What a module does when asked to show.
enum class OnShow {
    Display,  // raises its show event with Success; the test closes it later
    Fail,     // raises its show event with Error
    Throw,    // throws from the show call
    Wait,     // does nothing yet
};

// The parts every scripted module shares: readiness, the show script and the scripted events.
template <class Base>
class ScriptedModule : public Base {
public:
    using Base::Base;

    bool ready = false;
    OnShow onShow = OnShow::Display;
    std::vector<std::string> shownPlacements;

    void Load(const std::string& error = "") {
        ready = error.empty();
        this->Invoke_OnAdRespond(120, ready ? AdActionResultType::Success : AdActionResultType::Error, error, "unit",
                                 ready ? "network" : "");
    }
    // The ad on screen closes with the result its caller gets.
    void Close(AdActionResultType result) { this->Invoke_OnAdHide(result, "", "unit"); }

protected:
    void Play(const std::string& placement) {
        shownPlacements.push_back(placement);
        switch (onShow) {
            case OnShow::Display:
                ready = false;
                this->Invoke_OnAdShow(AdActionResultType::Success, 40, "", "unit");
                break;
            case OnShow::Fail:
                ready = false;
                this->Invoke_OnAdShow(AdActionResultType::Error, 40, "display failed", "unit");
                break;
            case OnShow::Throw:
                throw std::runtime_error("the network's show broke");
            case OnShow::Wait:
                break;
        }
    }
};

class ScriptedInterstitial : public ScriptedModule<Modules::Advertising::InterstitialModuleImplementor> {
public:
    using ScriptedModule::ScriptedModule;
    bool IsInterstitialAvailable() const override { return ready; }
    void ShowInterstitial(const std::string& placement) override { Play(placement); }
};

class ScriptedRewardedVideo : public ScriptedModule<Modules::Advertising::RewardedVideoModuleImplementor> {
public:
    using ScriptedModule::ScriptedModule;
    bool IsVideoAvailable() const override { return ready; }
    void ShowVideo(const std::string& placement) override { Play(placement); }
};

class ScriptedBanner : public ScriptedModule<Modules::Advertising::BannerModuleImplementor> {
public:
    using ScriptedModule::ScriptedModule;
    bool IsBannerAvailable() const override { return ready; }
    void ShowBanner(const std::string& placement) override {
        onScreen = true;
        Play(placement);
        ready = true;  // a banner stays loaded while it is up
    }
    void HideBanner() override { onScreen = false; }
    bool onScreen = false;
};

class ScriptedCrossPromo : public ScriptedModule<Modules::Advertising::CrossPromoModuleImplementor> {
public:
    using ScriptedModule::ScriptedModule;
    bool IsInterstitialAvailable() const override { return ready; }
    void ShowInterstitial() override { Play(""); }
};

class ScriptedAdService : public Modules::Advertising::IAdvertisingService {
public:
    // "crosspromo" gets a cross-promotion module instead of a network interstitial.
    explicit ScriptedAdService(std::string name = "max") : name(std::move(name)) {
        banner = std::make_shared<ScriptedBanner>(this);
        rewardedVideo = std::make_shared<ScriptedRewardedVideo>(this);
        modules = {banner, rewardedVideo};
        if (this->name == "crosspromo") {
            crossPromo = std::make_shared<ScriptedCrossPromo>(this);
            modules.push_back(crossPromo);
        } else {
            interstitial = std::make_shared<ScriptedInterstitial>(this);
            modules.push_back(interstitial);
        }
    }

    InitializationStatus startStatus = InitializationStatus::Success;
    bool reportsAtStart = true;  // false: the test calls Report later
    bool startThrows = false;
    bool supported = true;
    int starts = 0;

    void Report(InitializationStatus status) { OnServiceInitialized.Raise(this, status); }

    bool IsSupportedByCurrentPlatform() const override { return supported; }
    std::string ServiceName() const override { return name; }
    const std::vector<std::shared_ptr<Modules::Advertising::IEventAds>>& SupportedAdsModules() const override {
        return modules;
    }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    void Initialize() override {
        ++starts;
        if (startThrows) throw std::runtime_error("the service's start broke");
        if (reportsAtStart) Report(startStatus);
    }

    std::shared_ptr<ScriptedBanner> banner;
    std::shared_ptr<ScriptedRewardedVideo> rewardedVideo;
    std::shared_ptr<ScriptedInterstitial> interstitial;  // absent for "crosspromo"
    std::shared_ptr<ScriptedCrossPromo> crossPromo;      // only for "crosspromo"

private:
    std::string name;
    std::vector<std::shared_ptr<Modules::Advertising::IEventAds>> modules;
};

// A second concrete type, for tests that need two network services side by side.
class OtherScriptedAdService : public ScriptedAdService {
public:
    using ScriptedAdService::ScriptedAdService;
};

}  // namespace AdvertisingTests
