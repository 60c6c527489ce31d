// The device facts behind one lock: set from a test or the start-up while workers may read them.
#include "engine/device/SystemInfo.h"

#include <mutex>
#include <utility>

namespace Engine {

namespace {

struct DeviceFacts {
    std::mutex lock;
    std::string deviceUniqueIdentifier = SystemInfo::DefaultDeviceUniqueIdentifier;
};

DeviceFacts& Facts() {
    static DeviceFacts facts;
    return facts;
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    std::lock_guard guard(Facts().lock);
    return Facts().deviceUniqueIdentifier;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string value) {
    std::lock_guard guard(Facts().lock);
    Facts().deviceUniqueIdentifier = std::move(value);
}

void SystemInfo::ResetForTests() { SetDeviceUniqueIdentifier(DefaultDeviceUniqueIdentifier); }

}  // namespace Engine
