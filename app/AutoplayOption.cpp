// Reading "--autoplay N".
#include "app/AutoplayOption.h"

#include <charconv>

namespace {

constexpr const char* kName = "--autoplay";

// Accepts text only when the whole of it is one decimal int of at least 1. from_chars skips no
// spaces and takes no plus sign, so " 3" and "+3" fail; "3x" stops at the x, leaving rest short of
// end; empty text and numbers too large for int return an error code; "-2" parses but fails the
// last test.
bool ParseLevels(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end && value >= 1;
}

}  // namespace

// Arguments that are not this option collect in kept, in order, and replace args only after the
// loop, so an error return leaves args untouched.
AutoplayOption AutoplayOption::Take(std::vector<std::string>& args) {
    AutoplayOption option;
    std::vector<std::string> kept;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == kName) {
            if (i + 1 >= args.size()) {
                option.error = "option '--autoplay' needs a whole number of at least 1";
                return option;
            }
            // The increment consumes the next argument whatever it looks like, so in "--autoplay
            // --frames" the second word is taken as the count and rejected.
            value = args[++i];
        } else if (arg.rfind(std::string(kName) + "=", 0) == 0) {
            value = arg.substr(std::string(kName).size() + 1);
        } else {
            kept.push_back(arg);
            continue;
        }
        int levels = 0;
        if (!ParseLevels(value, levels)) {
            option.error = "option '--autoplay' needs a whole number of at least 1";
            return option;
        }
        option.levels = levels;
    }
    args = std::move(kept);
    return option;
}

bool AutoplayOption::HasFrames(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--frames" || arg.rfind("--frames=", 0) == 0) return true;
    }
    return false;
}
