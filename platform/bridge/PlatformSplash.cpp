// The slot's label as the build settings list it.
#include "platform/bridge/PlatformSplash.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Modules::General {

// Describes one splash slot and builds its readable label. Both constructors end in this one, and
// the label is put together from the description, the fixed size and the orientation, skipping the
// parts that do not apply.
PlatformSplash::PlatformSplash(std::string serializedPropertyName, std::string description, int width, int height,
                               int targetDevice, PlatformSplashOrientation orientation)
    : serializedPropertyName(std::move(serializedPropertyName)),
      description(std::move(description)),
      width(width),
      height(height),
      orientation(orientation),
      targetDevice(targetDevice) {}

// The zeros make HasFixedSize false, which keeps the size out of the label.
PlatformSplash::PlatformSplash(std::string serializedPropertyName, std::string description, int targetDevice,
                               PlatformSplashOrientation orientation)
    : PlatformSplash(std::move(serializedPropertyName), std::move(description), 0, 0, targetDevice, orientation) {}

std::string PlatformSplash::ToString() const {
    std::string text;
    // An empty description counts as blank too, since all_of is true for an empty range.
    const bool blank =
        std::all_of(description.begin(), description.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) text = description + " ";
    bool opened = false;
    if (HasFixedSize()) {
        text += "(" + std::to_string(width) + "x" + std::to_string(height);
        opened = true;
    }
    if (orientation != PlatformSplashOrientation::Universal) {
        // With 1080x1920 already written, Portrait follows a comma; without a size it opens the
        // bracket itself.
        text += opened ? ", " : "(";
        text += Core::EnumName(orientation);
        opened = true;
    }
    if (opened) text += ")";
    return text;
}

}  // namespace Modules::General
