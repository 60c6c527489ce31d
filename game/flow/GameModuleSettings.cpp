// Building the analytics, A/B-test and advertising settings of the game.
#include "game/flow/GameModuleSettings.h"

#include <string>

#include "ads/crosspromo/CrossPromoAdvertisingServiceImplementor.h"
#include "ads/max/MaxAdvertisingServiceImplementor.h"
#include "ads/simulator/AdvertisingEditorSettings.h"
#include "ads/simulator/EditorAdvertisingServiceImplementor.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "telemetry/adjust/AdjustAnalyticsServiceImplementor.h"
#include "telemetry/adjust/XUAdjustSettings.h"
#include "telemetry/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "telemetry/firebase/XUFirebaseSettings.h"

namespace GameModuleSettings {

using Modules::Advertising::AdAvailabilityParameter;
using Modules::Advertising::AdModule;
using Modules::Advertising::AdPlacementModel;

// Takes both settings assets through Instance() at the moment of the call, so they must be
// available before the queue runs. The list order is the order in which the manager's settings
// receive the services.
std::shared_ptr<Modules::Analytics::AnalyticsManagerSettings> Analytics() {
    auto adjust = std::make_shared<Modules::Adjust::AdjustAnalyticsServiceImplementor>(
        Modules::Adjust::XUAdjustSettings::Instance());
    auto firebase = std::make_shared<Modules::Firebase::FirebaseAnalyticsServiceImplementor>(
        Modules::Firebase::XUFirebaseSettings::Instance());
    // The list type is spelled out because make_shared cannot deduce a type from bare braces.
    return std::make_shared<Modules::Analytics::AnalyticsManagerSettings>(
        Modules::Analytics::AnalyticsManagerSettings::ServiceList{adjust, firebase});
}

// The vector holds shared pointers, so handing it on shares the records and does not duplicate
// their values. That is what lets the manager and the interstitial gates see what the service
// fills in.
std::shared_ptr<Modules::AbTest::AbTestServiceSettings> AbTest(
    const std::vector<std::shared_ptr<Modules::General::Abstraction::IAbTestData>>& records) {
    auto settings = std::make_shared<Modules::AbTest::AbTestServiceSettings>();
    settings->ProjectName = ProjectName;
    settings->SetTestData(records);
    return settings;
}

// Wires the same objects into several places: the record serves as test data and as the source of
// the gates, while the cross-promotion record and the info go both to the settings and to the
// cross-promotion service. Passing separate copies would cut those links.
std::shared_ptr<Modules::Advertising::AdvertisingManagerSettings> Advertising(
    const std::shared_ptr<AdvertisingAbTestData>& record,
    const std::shared_ptr<CrossPromo::ICrossPromoAbTestData>& crossPromoRecord,
    const std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo>& info) {
    auto settings = std::make_shared<Modules::Advertising::AdvertisingManagerSettings>();
    settings->SetAdvertisingInfo(info);
    settings->SetAbTestData({record, crossPromoRecord});
    // The mediation adapter first, then the maker's own cross-promotion, then the simulator that stands in for
    // ads where the SDK does not start.
    settings->SetAdServices({
        std::make_shared<Modules::Max::MaxAdvertisingServiceImplementor>(),
        std::make_shared<CrossPromo::CrossPromoAdvertisingServiceImplementor>(info, crossPromoRecord),
        std::make_shared<Modules::Advertising::EditorAdvertisingServiceImplementor>(
            Modules::Advertising::AdvertisingEditorSettings::Instance()),
    });
    // The record lives with the manager for the process; the gates hold it weakly all the same.
    std::weak_ptr<AdvertisingAbTestData> weakRecord = record;
    // Takes a pointer to a member, not the flag's value, so the flag is read at each check. If
    // isNeedShowShopOpenInterstitials turns from false to true, the next check of "shop_open"
    // returns true without rebuilding the settings. The inner lambda copies its captures, as it
    // outlives this function.
    auto gate = [weakRecord](const char* name, bool AdvertisingAbTestData::*flag) {
        return AdAvailabilityParameter(AdModule::Interstitial, name, [weakRecord, flag](const std::string&) {
            auto live = weakRecord.lock();
            // A record that is gone counts as a closed gate: the null test comes first and the
            // answer is false.
            return live && (*live).*flag;
        });
    };
    // These names are the keys that the placements below list as strings, so renaming a gate means
    // changing both. "level_start" reads the coffee-draw start flag, despite the different
    // wording.
    settings->SetAdAvailabilityParameters({
        gate("shop_open", &AdvertisingAbTestData::isNeedShowShopOpenInterstitials),
        gate("shop_close", &AdvertisingAbTestData::isNeedShowShopCloseInterstitials),
        gate("tab_switch", &AdvertisingAbTestData::isNeedShowTabsSwitchInterstitials),
        gate("color_switch", &AdvertisingAbTestData::isNeedShowColorSwitchInterstitials),
        gate("level_start", &AdvertisingAbTestData::isNeedShowCoffeeDrawStartInterstitials),
        gate("level_state", &AdvertisingAbTestData::isNeedShowLevelStateChangeInterstitials),
    });
    std::vector<AdPlacementModel> placements;
    // Here one name serves twice, as the placement and as the only gate it lists.
    for (const char* name : {"shop_open", "shop_close", "tab_switch", "color_switch", "level_start"}) {
        placements.emplace_back(AdModule::Interstitial, name, "Default", std::vector<std::string>{name});
    }
    // These placements differ from their gate: "coffee_twist" lists "level_state", which reads
    // isNeedShowLevelStateChangeInterstitials. Turning off that one flag closes the gate for all
    // three.
    for (const char* name : {"coffee_twist", "coffee_decoration", "coffee_observation"}) {
        placements.emplace_back(AdModule::Interstitial, name, "Default", std::vector<std::string>{"level_state"});
    }
    settings->SetAdvertisingPlacements(std::move(placements));
    return settings;
}

}  // namespace GameModuleSettings
