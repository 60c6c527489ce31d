// The advertising settings object the game registers before the start-up queue runs.
#pragma once

#include <memory>
#include <vector>

#include "ads/advertising/AdAvailabilityParameter.h"
#include "ads/advertising/AdPlacementModel.h"
#include "ads/advertising/IAdvertisingAbTestData.h"
#include "ads/advertising/IAdvertisingNecessaryInfo.h"
#include "ads/advertising/IAdvertisingService.h"
#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

// Carries what the advertising manager needs for its start in one object: the services, the game's
// information, the A/B records, the rules and the placements match the five arguments of the
// manager's Initialize, in the same order. A separate flag covers marketing optimization events.
// Each value has a getter and a setter, and the interface itself sets no defaults.
class IAdvertisingManagerSettings {
public:
    using ServiceList = std::vector<std::shared_ptr<Advertising::IAdvertisingService>>;
    using AbTestDataList = std::vector<std::shared_ptr<Advertising::IAdvertisingAbTestData>>;
    using ParameterList = std::vector<Advertising::AdAvailabilityParameter>;
    using PlacementList = std::vector<Advertising::AdPlacementModel>;

    virtual ~IAdvertisingManagerSettings() = default;

    // The list is returned by value, but its elements are shared pointers: adding to the result
    // does not change the settings, while a change to a service is seen by everyone who holds it.
    virtual ServiceList AdServices() const = 0;
    virtual void SetAdServices(ServiceList value) = 0;
    virtual std::shared_ptr<Advertising::IAdvertisingNecessaryInfo> AdvertisingInfo() const = 0;
    virtual void SetAdvertisingInfo(std::shared_ptr<Advertising::IAdvertisingNecessaryInfo> value) = 0;
    virtual AbTestDataList AbTestData() const = 0;
    virtual void SetAbTestData(AbTestDataList value) = 0;
    // Unlike services and records, parameters and placements are held by value, so editing an
    // element of the returned list has no effect until the list is set again.
    virtual ParameterList AdAvailabilityParameters() const = 0;
    virtual void SetAdAvailabilityParameters(ParameterList value) = 0;
    virtual PlacementList AdvertisingPlacements() const = 0;
    virtual void SetAdvertisingPlacements(PlacementList value) = 0;
    // Not among the arguments of Initialize, so code that needs this flag has to read it from the
    // settings object.
    virtual bool ShouldSendMarketingOptimizationEvents() const = 0;
    virtual void SetShouldSendMarketingOptimizationEvents(bool value) = 0;
};

// The body is empty because the interface extends no other one that would have to be listed.
BREWDOCK_INTERFACE(IAdvertisingManagerSettings, "Modules.General.Abstraction", "IAdvertisingManagerSettings") {}

}  // namespace Modules::General::Abstraction
