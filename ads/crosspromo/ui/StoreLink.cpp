// The package-name rule of the store link.
#include "ads/crosspromo/ui/StoreLink.h"

#include <cctype>

#include "engine/loop/Application.h"

namespace CrossPromo {

namespace {

// ^[A-Za-z0-9_]+(\.[A-Za-z0-9_]+)+$
bool IsPackageName(const std::string& id) {
    // For com.maker the first letters set the flag, the dot is counted and clears it, and the next
    // letters set it again, so the id passes.
    bool segmentHasText = false;
    int dots = 0;
    for (char c : id) {
        if (c == '.') {
            // Rejects a leading dot and two dots in a row.
            if (!segmentHasText) return false;
            ++dots;
            segmentHasText = false;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            segmentHasText = true;
        } else {
            return false;
        }
    }
    // Without a dot, as in game, or with a dot at the end, the id fails.
    return dots > 0 && segmentHasText;
}

}  // namespace

bool OpenStorePage(const std::string& storeId) {
    if (!IsPackageName(storeId)) return false;
    Engine::Application::OpenURL("market://details?id=" + storeId);
    return true;
}

}  // namespace CrossPromo
