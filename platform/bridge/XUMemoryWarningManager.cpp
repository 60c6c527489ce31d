// The memory-warning stub's flag and event.
#include "platform/bridge/XUMemoryWarningManager.h"

#include <atomic>
#include <utility>

namespace {
// Keeps one initialised flag and one shared event; registering or unregistering a handler sets the
// flag first, while the native entry point raises the event without looking at the flag.
std::atomic<bool> initialized{false};
}  // namespace

void XUMemoryWarningManager::Initialize() { initialized.store(true); }

bool XUMemoryWarningManager::IsInitialized() { return initialized.load(); }

void XUMemoryWarningManager::RegisterMemoryWarning(Handler callback) {
    Initialize();
    OnMemoryWarning().Subscribe(std::move(callback));
}

void XUMemoryWarningManager::UnregisterMemoryWarning(const Handler& callback) {
    Initialize();
    OnMemoryWarning().Unsubscribe(callback);
}

void XUMemoryWarningManager::MemoryWarningCallback() {
    if (!OnMemoryWarning().IsEmpty()) OnMemoryWarning().Raise();
}

// The event is a function-local static: it is built on the first call, and every later call
// returns the same object.
Core::Event<>& XUMemoryWarningManager::OnMemoryWarning() {
    static Core::Event<> event;
    return event;
}

void XUMemoryWarningManager::ResetForTests() {
    initialized.store(false);
    OnMemoryWarning().Clear();
}
