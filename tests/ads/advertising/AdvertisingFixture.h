// Test base for the advertising manager: the device fixture's engine, bridge and clock, Wi-Fi, a recording
// analytics manager, the game's remote record, a settable player level, and a manager started on scripted ad
// services (one "max" by default) with the game's six rules and eight placements.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/advertising/AdvertisingManager.h"
#include "ads/advertising/AdvertisingManagerSettings.h"
#include "ads/advertising/ICrossPromoAdvertisingAbTestData.h"
#include "android/xubridge/XUNetworkReachabilityJava.h"
#include "core/types/TypeOf.h"
#include "framework/helpers/EventDispatcher.h"
#include "framework/ioc/Services.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "telemetry/analytics/IAnalyticsManager.h"
#include "tests/ads/advertising/ScriptedAdService.h"
#include "tests/platform/device/DeviceFixture.h"

namespace AdvertisingTests {

using Modules::Advertising::AdvertisingManager;

// The events the standard ad events hand to the analytics manager, by name and parameters.
class RecordingAnalytics final : public Modules::General::Abstraction::IAnalyticsManager {
public:
    using Types = std::optional<std::vector<const Core::Type*>>;
    using Parameters = Modules::General::Abstraction::EventParametersPtr;
    // Conversion and impression events are stored with null parameters, so for them only the name
    // can be checked.
    struct Sent {
        std::string name;
        Parameters parameters;
        // Null parameters, a key that is not found and a key without a value all read as the empty
        // string, so a comparison with "" cannot tell these cases apart.
        std::string Value(const std::string& key) const {
            auto* found = parameters ? parameters->Find(key) : nullptr;
            return found && *found ? **found : "";
        }
    };

    void SendEvent(const std::string& eventName, Parameters parameters) override {
        sent.push_back({eventName, std::move(parameters)});
    }
    // The overloads addressed to one type or a set of types record nothing. A list from Names()
    // therefore covers the untargeted calls alone, and code that moves to a targeted overload
    // disappears from the expected sequences.
    void SendEvent(const Core::Type*, const std::string&, Parameters) override {}
    void SendEvent(const Types&, const std::string&, Parameters) override {}
    void SendConversionEvent(const std::string& eventName,
                             Modules::General::Abstraction::ConversionParametersPtr) override {
        sent.push_back({eventName, nullptr});
    }
    void SendConversionEvent(const Core::Type*, const std::string&,
                             Modules::General::Abstraction::ConversionParametersPtr) override {}
    void SendImpressionEvent(const std::string& eventName, const std::string&, const std::string&, float,
                             const std::string&) override {
        sent.push_back({eventName, nullptr});
    }
    void SendImpressionEvent(const Core::Type*, const std::string&, const std::string&, const std::string&, float,
                             const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const Core::Type*, const std::string&, const std::string&) override {}
    void SetUserProperty(const Types&, const std::string&, const std::string&) override {}

    // The three recording overloads append to the same vector, so the names come back in call
    // order across ordinary, conversion and impression events.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : sent) names.push_back(item.name);
        return names;
    }
    // The sent events of that name, in order.
    std::vector<Sent> Named(const std::string& name) const {
        // Returns copies, so a result taken early in a test does not grow when later events
        // arrive; ask again to see them.
        std::vector<Sent> found;
        for (const auto& item : sent) {
            if (item.name == name) found.push_back(item);
        }
        return found;
    }

    std::vector<Sent> sent;
};

BREWDOCK_CLASS(RecordingAnalytics, "AdvertisingTests", "RecordingAnalytics") {
    type.Implements<Modules::General::Abstraction::IAnalyticsManager>().Constructor<>();
}

// The game's level, set by the test.
class ScriptedNecessaryInfo final : public Modules::Advertising::IAdvertisingNecessaryInfo {
public:
    // Tests write these fields directly, which raises neither event. The manager sees a new level
    // only when it next calls CurrentPlayerLevel().
    bool IsPersonalDataDeleted() const override { return personalDataDeleted; }
    Core::Event<>& OnPersonalDataDeletingDetect() override { return onDeleted; }
    int CurrentPlayerLevel() const override { return level; }
    Core::Event<int>& OnPlayerLevelUpdate() override { return onLevel; }

    // Four is the lowest level that passes the manager's level rule, so tests that are not about
    // levels are not refused by it.
    int level = 4;
    bool personalDataDeleted = false;
    Core::Event<> onDeleted;
    Core::Event<int> onLevel;
};

// The cross-promotion record with its service's defaults: the 4th, 8th... interstitial, at most 3 a day.
class CrossPromoRecord final : public Modules::Advertising::ICrossPromoAdvertisingAbTestData {
public:
    int offset = 4;
    int maxPerDay = 3;
    // Interstitials numbered below this are refused whatever the offset: with the value 4 and two
    // already shown, the next is number 3 and does not qualify.
    int firstShowNumber = 4;
    int XPromoIntersititalPresentationOffset() const override { return offset; }
    void SetXPromoIntersititalPresentationOffset(int value) override { offset = value; }
    int XPromoInterstitialMaxPerDay() const override { return maxPerDay; }
    void SetXPromoInterstitialMaxPerDay(int value) override { maxPerDay = value; }
    int XPromoFirstInterstitialShowNumber() const override { return firstShowNumber; }
    void SetXPromoFirstInterstitialShowNumber(int value) override { firstShowNumber = value; }
};

// The game's six interstitial gates and eight placements, as its start-up hands them over.
inline Modules::Advertising::AdvertisingManagerSettings GameSettings(std::shared_ptr<AdvertisingAbTestData> record) {
    using Modules::Advertising::AdAvailabilityParameter;
    using Modules::Advertising::AdPlacementModel;
    Modules::Advertising::AdvertisingManagerSettings settings;
    // Captures the shared record and a pointer to the flag, not the flag's value, so the switch is
    // read at each evaluation. A test can flip it after Start and see the change at the next
    // query. The capture also keeps the record alive as long as the settings do.
    auto gate = [record](const char* name, bool AdvertisingAbTestData::*flag) {
        return AdAvailabilityParameter(AdModule::Interstitial, name,
                                       [record, flag](const std::string&) { return (*record).*flag; });
    };
    // The placements below refer to these gates by name, so a name changed here must change there
    // too.
    settings.SetAdAvailabilityParameters({
        gate("shop_open", &AdvertisingAbTestData::isNeedShowShopOpenInterstitials),
        gate("shop_close", &AdvertisingAbTestData::isNeedShowShopCloseInterstitials),
        gate("tab_switch", &AdvertisingAbTestData::isNeedShowTabsSwitchInterstitials),
        gate("color_switch", &AdvertisingAbTestData::isNeedShowColorSwitchInterstitials),
        gate("level_start", &AdvertisingAbTestData::isNeedShowCoffeeDrawStartInterstitials),
        gate("level_state", &AdvertisingAbTestData::isNeedShowLevelStateChangeInterstitials),
    });
    std::vector<AdPlacementModel> placements;
    // Each of these five placements is tied to the gate with its own name, so they open
    // independently.
    for (const char* name : {"shop_open", "shop_close", "tab_switch", "color_switch", "level_start"}) {
        placements.emplace_back(AdModule::Interstitial, name, "Default", std::vector<std::string>{name});
    }
    // These three share one gate: setting isNeedShowLevelStateChangeInterstitials opens them
    // together and leaves level_start closed.
    for (const char* name : {"coffee_twist", "coffee_decoration", "coffee_observation"}) {
        placements.emplace_back(AdModule::Interstitial, name, "Default", std::vector<std::string>{"level_state"});
    }
    settings.SetAdvertisingPlacements(std::move(placements));
    // Read when the manager starts from registered settings. Start() below passes its own list of
    // records to Initialize instead and does not use this one.
    settings.SetAbTestData({record});
    return settings;
}

class AdvertisingFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        // The dispatcher is reached through static calls, so it is reset before and after each
        // test to keep one test's subscriptions out of the next.
        Modules::General::Ioc::EventDispatcher::ResetForTests();
        Android::XUBridge::XUNetworkReachabilityJava::ReportStatus(2);
        // Registered before any manager is started, and as the very object the fixture holds, so
        // that tests read back what the manager sent.
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManager,
                                                           RecordingAnalytics>(analytics);
    }
    void TearDown() override {
        // The manager goes first, while the dispatcher and the device fixture it was started on
        // are still in place.
        manager.reset();
        Modules::General::Ioc::EventDispatcher::ResetForTests();
        DeviceFixture::TearDown();
    }

    // Starts a manager on the services with the game's settings (plus the cross-promotion record when given)
    // and lets the start report at the next frame.
    void Start(std::vector<std::shared_ptr<ScriptedAdService>> services = {},
               std::shared_ptr<CrossPromoRecord> crossPromoRecord = nullptr) {
        // The default applies only to an empty list. A test that adds a second service has to name
        // max as well, as in Start({max, xpromo}, crossPromoRecord).
        if (services.empty()) services = {max};
        auto settings = GameSettings(record);
        // The same record object feeds the gates and the manager's list, so a change made by a
        // test reaches both.
        std::vector<std::shared_ptr<Modules::Advertising::IAdvertisingAbTestData>> records{record};
        if (crossPromoRecord) records.push_back(crossPromoRecord);
        // The new manager is built before the assignment releases an old one. A test that starts
        // several should reset the pointer first so that two never live at once.
        manager = std::make_shared<AdvertisingManager>();
        // Goes straight to Initialize and takes no completion or error callback. Tests about the
        // outcome of a start use InitializeService instead.
        manager->Initialize({services.begin(), services.end()}, info, records, settings.AdAvailabilityParameters(),
                            settings.AdvertisingPlacements());
        Frame();
    }
    // Status 2 counts as reachable and 0 as no connection; a request made after 0 is answered with
    // NoInternet.
    void SetReachable(bool reachable) { Android::XUBridge::XUNetworkReachabilityJava::ReportStatus(reachable ? 2 : 0); }
    // Moves the clock without running a frame, so time rules see the new time while per-frame work
    // stays where it was. Fractions below a millisecond are cut off.
    void AdvanceSeconds(double seconds) { clock->AdvanceMilliseconds(static_cast<int64_t>(seconds * 1000)); }

    // A request whose answers the test reads: none yet, or each one given.
    struct Answers {
        std::vector<AdActionResultType> results;
        // The callback holds a plain pointer to this object. It must stay in place until the
        // manager can no longer answer, which is why the tests keep it as a fixture member and
        // TearDown releases the manager before members are destroyed.
        AdvertisingManager::ResultCallback Callback() {
            return [this](AdActionResultType result) { results.push_back(result); };
        }
    };

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<AdvertisingAbTestData> record = std::make_shared<AdvertisingAbTestData>();
    std::shared_ptr<ScriptedNecessaryInfo> info = std::make_shared<ScriptedNecessaryInfo>();
    std::shared_ptr<ScriptedAdService> max = std::make_shared<ScriptedAdService>("max");
    // Null until Start or a test creates one.
    std::shared_ptr<AdvertisingManager> manager;
};

}  // namespace AdvertisingTests
