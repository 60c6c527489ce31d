// The native texture manager: its start-up method runs before the first scene and does nothing on Android.
#pragma once

class XUTextureManager {
public:
    XUTextureManager() = delete;

    // An engine start hook.
    static void RuntimeInitialize() {}
    // Adds RuntimeInitialize to the engine's start hooks; the app's start-up calls this once.
    static void RegisterEngineStartHooks();
};
