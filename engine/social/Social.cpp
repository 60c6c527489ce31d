// The active-platform slot, swapped atomically so a platform may be activated from a Java callback thread.
#include "engine/social/Social.h"

#include <utility>

#include "core/events/AtomicSharedPtr.h"

namespace Engine {

namespace {

Core::Detail::AtomicSharedPtr<ISocialPlatform>& Slot() {
    static Core::Detail::AtomicSharedPtr<ISocialPlatform> slot;
    return slot;
}

}  // namespace

std::shared_ptr<ISocialPlatform> Social::Active() { return Slot().Load(); }

void Social::SetActive(std::shared_ptr<ISocialPlatform> platform) { Slot().Store(std::move(platform)); }

void Social::ResetForTests() { Slot().Store(nullptr); }

}  // namespace Engine
