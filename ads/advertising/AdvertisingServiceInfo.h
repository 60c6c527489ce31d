// One started service's module of one kind, as a controller sees it.
#pragma once

#include <memory>
#include <string>

#include "ads/advertising/IAdvertisingService.h"

namespace Modules::Advertising {

template <class T>
struct AdvertisingServiceInfo {
    std::shared_ptr<IAdvertisingService> advertisingService;
    std::shared_ptr<T> controlledElement;
    std::string unitId;  // the ad identifier of the last successful load; nothing reads it
};

}  // namespace Modules::Advertising
