// Memory warnings from the OS; nothing on this platform reports them, so the event never fires.
#pragma once

#include "core/events/Delegate.h"
#include "core/events/Event.h"

class XUMemoryWarningManager {
public:
    XUMemoryWarningManager() = delete;

    using Handler = Core::Delegate<void()>;

    static void Initialize();
    static bool IsInitialized();
    // Both initialise first.
    static void RegisterMemoryWarning(Handler callback);
    static void UnregisterMemoryWarning(const Handler& callback);
    // Entry point for native code: raises OnMemoryWarning when it has handlers.
    static void MemoryWarningCallback();
    static Core::Event<>& OnMemoryWarning();

    static void ResetForTests();
};
