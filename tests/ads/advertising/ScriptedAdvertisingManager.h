// An advertising manager whose answers a test scripts and whose calls it records; raise its events to play an ad.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads/advertising/IAdvertisingManager.h"

namespace AdvertisingTests {

// Stands in for the advertising manager by appending calls to public lists and answering from
// public fields that a test sets beforehand. Its four events are handed out by reference, so the
// test raises them through the same accessors the code under test subscribes to. Showing or hiding
// raises no event here; it only records the call and answers the callback.
class ScriptedAdvertisingManager : public Modules::General::Abstraction::IAdvertisingManager {
public:
    struct ShowRequest {
        AdModule module;
        std::string placement;
    };

    AdEvent& OnAdRespond() override { return onAdRespond; }
    AdEvent& OnAdShow() override { return onAdShow; }
    AdEvent& OnAdHide() override { return onAdHide; }
    ClickEvent& OnAdClick() override { return onAdClick; }

    // The arguments are dropped and nothing changes, so InitializeRequested still answers false
    // after this call.
    void Initialize(std::vector<std::shared_ptr<Modules::Advertising::IAdvertisingService>>,
                    std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo>,
                    std::vector<std::shared_ptr<Modules::Advertising::IAdvertisingAbTestData>>,
                    std::vector<Modules::Advertising::AdAvailabilityParameter>,
                    std::vector<Modules::Advertising::AdPlacementModel>) override {}
    Modules::Advertising::RewardedVideoPlacementSettings GetPlacementSettings(const std::string&) override {
        return {};
    }
    bool IsFullScreenAdShowing() const override { return false; }
    bool InitializeRequested() const override { return false; }

    // Recorded; the callback is answered at once with showResult.
    void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) override {
        // The request is recorded before the callback runs, so a callback that reads the list or
        // asks for another show finds this one already in it.
        shows.push_back({module, placement});
        if (callback) callback(showResult);
    }
    // One answer serves every module and placement, and the error callback is not called even when
    // the answer is false.
    bool IsAdModuleByPlacementAvailable(AdModule, const std::string&, AvailabilityErrorCallback) override {
        return available;
    }
    // A hide is answered with Success whatever showResult holds; an empty callback is skipped.
    void TryHideAdByModule(AdModule module, ResultCallback callback) override {
        hides.push_back(module);
        if (callback) callback(AdActionResultType::Success);
    }
    // Locks are recorded but not enforced: a show of a locked module is still answered with
    // showResult.
    void LockAd(AdModule module, const std::string& reason) override { locks.emplace_back(module, reason); }
    void UnlockAd(AdModule module, const std::string& reason) override { unlocks.emplace_back(module, reason); }
    void CreateInactivityTimer(std::function<bool()> checkCondition) override {
        // A later condition replaces the earlier one while the count goes on: after two calls the
        // count is 2 and only the second condition is kept. No timer runs, so a test calls the
        // condition itself.
        inactivityCondition = std::move(checkCondition);
        ++inactivityTimers;
    }

    // Unless a test changes it, every show is answered as NotAvailable.
    AdActionResultType showResult = AdActionResultType::NotAvailable;
    bool available = false;
    std::vector<ShowRequest> shows;
    std::vector<AdModule> hides;
    std::vector<std::pair<AdModule, std::string>> locks;
    std::vector<std::pair<AdModule, std::string>> unlocks;
    std::function<bool()> inactivityCondition;
    int inactivityTimers = 0;

private:
    AdEvent onAdRespond;
    AdEvent onAdShow;
    AdEvent onAdHide;
    ClickEvent onAdClick;
};

BREWDOCK_CLASS(ScriptedAdvertisingManager, "AdvertisingTests", "ScriptedAdvertisingManager") {
    type.Implements<Modules::General::Abstraction::IAdvertisingManager>().Constructor<>();
}

}  // namespace AdvertisingTests
