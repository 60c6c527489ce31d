// Version-number parsing with the runtime's rules and messages.
#include "framework/helpers/BaseExtension.h"

#include <cstddef>
#include <cstdint>

#include "core/errors/Exception.h"
#include "core/text/NumberParse.h"

namespace Modules::General::BaseExtension {

// Converts between dotted text and a Version, with -1 marking an absent part in both directions.
// ToVersion cuts at the dots, checks the part count, then parses from left to right, so the first
// bad part decides which exception is thrown.
std::string Version::ToString() const {
    std::string text = std::to_string(Major) + "." + std::to_string(Minor);
    if (Build >= 0) {
        text += "." + std::to_string(Build);
        if (Revision >= 0) text += "." + std::to_string(Revision);
    }
    return text;
}

Version ToVersion(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Also keeps the index into values below 4. "7" and empty text each give one part and are
    // refused.
    if (parts.size() < 2 || parts.size() > 4) {
        throw Core::ArgumentException("Version string portion was too short or too long.", "input");
    }
    // "1.2.3" fills 1, 2 and 3 and leaves the revision at -1.
    int values[4] = {0, 0, -1, -1};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int32_t value = Core::ParseInt32(parts[i]);
        if (value < 0) {
            throw Core::ArgumentOutOfRangeException("input",
                                                    "Version's parameters must be greater than or equal to zero.");
        }
        values[i] = value;
    }
    return Version{values[0], values[1], values[2], values[3]};
}

}  // namespace Modules::General::BaseExtension
