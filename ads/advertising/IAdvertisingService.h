// One ad network service: its name, its modules and its start, which a services initializer drives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/IEventAds.h"
#include "framework/initialization/IInitializable.h"

namespace Modules::Advertising {

class IAdvertisingService : public General::ServicesInitialization::IInitializable {
public:
    // A service answering false is dropped before anything else happens.
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    // "max", "crosspromo" or "editor": the first part of every ad analytics event name.
    virtual std::string ServiceName() const = 0;
    // Complete before the manager initializes and unchanged afterwards.
    virtual const std::vector<std::shared_ptr<IEventAds>>& SupportedAdsModules() const = 0;
};

}  // namespace Modules::Advertising
