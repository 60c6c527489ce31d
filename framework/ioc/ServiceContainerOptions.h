// Settings a container reads at resolution time; one shared default instance serves every container made without.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace Modules::General::Ioc {

enum class ServiceContainerMode : std::int32_t {
    RuntimeMultiThread = 0,  // any thread may register and resolve
};

// The container keeps a reference to its options and reads the flags on every request, so they are atomics:
// a change from another thread is seen by the next request instead of racing with it.
class ServiceContainerOptions {
public:
    ServiceContainerOptions() = default;
    ServiceContainerOptions(const ServiceContainerOptions&) = delete;
    ServiceContainerOptions& operator=(const ServiceContainerOptions&) = delete;

    // The shared instance with every default, created on first use and never destroyed.
    static const std::shared_ptr<ServiceContainerOptions>& Default();

    ServiceContainerMode Mode() const noexcept { return mode.load(); }
    void SetMode(ServiceContainerMode value) noexcept { mode.store(value); }
    // Transient instances that are disposable are captured by the requesting scope and disposed with it.
    bool CaptureDisposableTransientServices() const noexcept { return captureDisposableTransientServices.load(); }
    void SetCaptureDisposableTransientServices(bool value) noexcept { captureDisposableTransientServices.store(value); }
    // A constructor parameter without a registration receives absent (null, or a value type's zero value).
    bool AllowToInjectDefaults() const noexcept { return allowToInjectDefaults.load(); }
    void SetAllowToInjectDefaults(bool value) noexcept { allowToInjectDefaults.store(value); }

private:
    std::atomic<ServiceContainerMode> mode{ServiceContainerMode::RuntimeMultiThread};
    std::atomic<bool> captureDisposableTransientServices{false};
    std::atomic<bool> allowToInjectDefaults{false};
};

}  // namespace Modules::General::Ioc
