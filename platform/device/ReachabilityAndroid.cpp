// Every Java call goes through the ReachabilityAndroid tag of the bridge.
#include "platform/device/ReachabilityAndroid.h"

#include <utility>

#include "platform/bridge/XUAndroidJavaCallback.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"

namespace Modules::General {

using Bridge = XUAndroidJavaSingletone<ReachabilityAndroid>;

// The base class stores the setter before the body registers the proxy, so a status reported as
// soon as Java knows the callback already finds it.
ReachabilityAndroid::ReachabilityAndroid(NetworkStatusSetter setter) : Reachability(std::move(setter)) {
    Bridge::RegisterClassName(ClassName);
    auto proxy = XUAndroidJavaCallback::ProxyCallback(
        Core::Delegate<void(int32_t)>(&ReachabilityAndroid::NetworkReachabilityChanged), -1.0f);
    Bridge::CallStatic(MethodInit, {proxy});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() {
    return static_cast<NetworkStatus>(Bridge::CallStatic<int32_t>(MethodGetNetworkStatus));
}

// Being static, it ties the proxy to no instance: a late call from Java touches no destroyed
// object and goes to whichever setter is stored by then.
void ReachabilityAndroid::NetworkReachabilityChanged(int32_t networkStatus) {
    PassNetworkStatus(static_cast<NetworkStatus>(networkStatus));
}

void ReachabilityAndroid::ResetForTests() { Bridge::ResetForTests(); }

}  // namespace Modules::General
