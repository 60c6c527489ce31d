// The editor variant maps the engine's three reachability values onto the library's numbering.
#include "platform/device/ReachabilityEditor.h"

#include <utility>

#include "platform/device/ReachabilityEditorHandler.h"

namespace Modules::General {

ReachabilityEditor::ReachabilityEditor(NetworkStatusSetter setter)
    : Reachability(std::move(setter)),
      NetworkStatusByType{
          {Engine::NetworkReachability::NotReachable, NetworkStatus::NotReachable},
          {Engine::NetworkReachability::ReachableViaCarrierDataNetwork, NetworkStatus::ReachableViaWwan},
          {Engine::NetworkReachability::ReachableViaLocalAreaNetwork, NetworkStatus::ReachableViaWiFi},
      },
      handler(std::make_shared<ReachabilityEditorHandler>()) {
    // Started from the body, once the map and the handler exist, because the poll calls back into
    // InternetReachabilityChanged, which reads the map.
    handler->Initialize(this);
}

// The running poll shares ownership of the handler, which can therefore outlive this object.
// StopChecking clears its raw pointer back here.
ReachabilityEditor::~ReachabilityEditor() { handler->StopChecking(); }

NetworkStatus ReachabilityEditor::GetNetworkStatus() { return Map(Engine::Application::internetReachability()); }

void ReachabilityEditor::InternetReachabilityChanged(Engine::NetworkReachability value) {
    PassNetworkStatus(Map(value));
}

NetworkStatus ReachabilityEditor::Map(Engine::NetworkReachability value) const {
    auto it = NetworkStatusByType.find(value);
    // An engine value without an entry counts as NotReachable instead of throwing, as at() would.
    return it == NetworkStatusByType.end() ? NetworkStatus::NotReachable : it->second;
}

}  // namespace Modules::General
