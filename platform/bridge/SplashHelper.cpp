// The device implementation is the only one the running game makes.
#include "platform/bridge/SplashHelper.h"

#include "platform/bridge/SplashHelperAndroid.h"

namespace Modules::General {

ISplashHelper& SplashHelper::Implementor() const {
    if (!splashHelperImplementor) splashHelperImplementor = std::make_unique<SplashHelperAndroid>();
    return *splashHelperImplementor;
}

}  // namespace Modules::General
