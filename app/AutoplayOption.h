// The executable's own option "--autoplay N", taken off the command line before the engine reads the rest.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct AutoplayOption {
    std::optional<int> levels;  // none: a player plays
    std::string error;          // set when the option is malformed

    // Frames a scripted run may take when the command line gives no count: more than its levels need.
    static constexpr int MaxFrames = 400000;

    // Removes "--autoplay N" or "--autoplay=N" (N >= 1; the last one wins) from args.
    static AutoplayOption Take(std::vector<std::string>& args);
    // Whether the engine's arguments already count the frames.
    static bool HasFrames(const std::vector<std::string>& args);
};
