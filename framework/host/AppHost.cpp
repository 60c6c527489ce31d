// Attaching and detaching the current application host.
#include "framework/host/AppHost.h"

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"

namespace Modules::Quarrin::Host {

namespace {

// Keeps one application host for the whole process in a function-local static, created on first
// use. Attaching shares ownership until the host is detached, and a different host is refused
// until then.
std::shared_ptr<IAppHost>& Current() {
    static std::shared_ptr<IAppHost> current;
    return current;
}

}  // namespace

std::shared_ptr<IAppHost> AppHost::Instance() { return Current(); }

void AppHost::AttachAppHost(const std::shared_ptr<IAppHost>& appHost) {
    auto& current = Current();
    if (current == appHost) return;
    // A null appHost passes this test, so attaching null clears the current host without a
    // warning.
    if (current && appHost) throw Core::InvalidOperationException("Another application host is already active.");
    current = appHost;
}

void AppHost::DetachAppHost(const IAppHost* appHost) {
    auto& current = Current();
    if (current.get() != appHost) {
        Engine::Debug::LogWarning("Failed to detach application host because it is not attached.");
        return;
    }
    current.reset();
}

}  // namespace Modules::Quarrin::Host
