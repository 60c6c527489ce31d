// Engine callbacks of the host's scene component.
#include "framework/host/CommonAppHostBehaviour.h"

#include "framework/host/CommonAppHost.h"

namespace Modules::Quarrin::Host {

void CommonAppHostBehaviour::OnApplicationPause(bool paused) {
    if (appHost) appHost->ProcessApplicationPause(paused);
}

void CommonAppHostBehaviour::OnDestroy() {
    // Released first: the host must not outlive the scene object through its own component.
    auto host = std::move(appHost);
    if (host) host->ProcessQuit();
}

}  // namespace Modules::Quarrin::Host
