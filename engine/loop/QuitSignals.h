// SIGINT and SIGTERM as the player closing the game: a quit at the end of the frame, or at once when repeated.
#pragma once

namespace Engine {

class QuitSignals {
public:
    QuitSignals() = delete;

    // Catches SIGINT and SIGTERM for the whole process. The first one caught makes the frame loop request quit
    // with exit code 128 + signal at the end of the current frame (unless the game already asked to quit), so
    // the quit hooks run and the key-value store is saved; a second one ends the process at once with
    // 128 + its signal. The handler only records the signal, which is all a signal handler may safely do.
    static void Install();
    // The first signal caught since Install, or 0.
    static int Received() noexcept;
    // Tests: puts back the handlers found by Install and forgets the signal.
    static void Uninstall();
};

}  // namespace Engine
