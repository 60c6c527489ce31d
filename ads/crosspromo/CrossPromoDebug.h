// The cross-promotion module's log: silent unless the module's settings switch it on, and then only in builds
// whose framework debug log writes.
#pragma once

#include <exception>
#include <string>

namespace CrossPromo {

class CrossPromoDebug {
public:
    CrossPromoDebug() = delete;

    struct Tags {
        static constexpr const char* ApiClient = "[ApiClient - V2]";
        static constexpr const char* ContentProvider = "[ContentProvider]";
        static constexpr const char* CrossPromo = "[CrossPromo]";
        static constexpr const char* Interstitial = "[Interstitial]";
        static constexpr const char* VideoPlayer = "[VideoPlayer]";
        static constexpr const char* CrossPromoService = "[CrossPromoService]";
        static constexpr const char* AdSource = "[Ad Source]";
        static constexpr const char* WebView = "[Web View]";
    };

    // "[CrossPromo]" + tag + " :: " + message.
    static void Log(const std::string& tag, const std::string& message);
    static void Log(const std::string& message) { Log("", message); }
    static void Log(const std::string& tag, const std::exception_ptr& error);
    static std::string Line(const std::string& tag, const std::string& message);
};

}  // namespace CrossPromo
