// The engine's own usage analytics switch: on at process start, as the engine ships it.
#pragma once

namespace Engine {

// Thread-safe.
class Analytics {
public:
    Analytics() = delete;

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static void ResetForTests();  // back on
};

}  // namespace Engine
