/*
 * Keeps the current context in a non-owning thread-local pointer, so setting it needs no lock.
 */
#include "core/tasks/SynchronizationContext.h"

namespace Core {

namespace {
thread_local SynchronizationContext* currentContext = nullptr;
}

SynchronizationContext* SynchronizationContext::Current() noexcept { return currentContext; }

void SynchronizationContext::SetCurrent(SynchronizationContext* context) noexcept { currentContext = context; }

}  // namespace Core
