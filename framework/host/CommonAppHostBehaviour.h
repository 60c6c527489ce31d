// The host's scene component: forwards the engine's application pause and resume, and quits at its destruction.
#pragma once

#include <memory>

#include "engine/objects/SceneComponent.h"

namespace Modules::Quarrin::Host {

class CommonAppHost;

class CommonAppHostBehaviour : public Engine::SceneComponent {
public:
    void SetAppHost(std::shared_ptr<CommonAppHost> host) { appHost = std::move(host); }
    const std::shared_ptr<CommonAppHost>& AppHost() const { return appHost; }

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    std::shared_ptr<CommonAppHost> appHost;
};

}  // namespace Modules::Quarrin::Host
