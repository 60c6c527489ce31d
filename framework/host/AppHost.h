// The process-wide current application host: the storage layer's only route to it.
#pragma once

#include <memory>

#include "framework/host/IAppHost.h"

namespace Modules::Quarrin::Host {

class IAppHostBuilder;

class AppHost {
public:
    AppHost() = delete;

    // None while no host is attached.
    static std::shared_ptr<IAppHost> Instance();
    // The current host again: nothing. Another host while one is attached: InvalidOperationException
    // "Another application host is already active.". Otherwise the given host (possibly none) becomes current.
    static void AttachAppHost(const std::shared_ptr<IAppHost>& appHost);
    // A host that is not the current one only logs a warning.
    static void DetachAppHost(const IAppHost* appHost);
    // A new builder carrying the storage plug-in.
    static std::shared_ptr<IAppHostBuilder> CreateDefault();
};

}  // namespace Modules::Quarrin::Host
