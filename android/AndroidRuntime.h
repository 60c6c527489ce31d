// The device's Java side as one unit: the classes loaded at start-up and the reset between tests.
#pragma once

namespace Android::Runtime {

// Loads the Java classes and interfaces this stand-in provides (the com.xubridge library, the framework's
// callback interfaces, the engine player and the platform classes they read). Call once at start-up, before the first native call;
// calling again starts them afresh.
void Install();
// Waits for the Java library thread to go idle, unloads every class, clears the attach counters; a test that
// needs the Java side calls Install() afterwards.
void ResetForTests();

}  // namespace Android::Runtime
