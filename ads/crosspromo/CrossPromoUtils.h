// The maker's native cross-promotion utility: whether a promoted app is already on the device.
#pragma once

#include <string>

namespace CrossPromo {

class CrossPromoUtils {
public:
    CrossPromoUtils() = delete;

    static constexpr const char* JavaClassName = "com.corvessa.crosspromo.CrossPromoUtils";

    // By Android package name; an empty one is ArgumentNullException("identifier"). A missing class or method
    // fails with the Java error, so a rotation never takes an unanswered check for "not installed".
    static bool IsApplicationInstalled(const std::string& identifier);
};

}  // namespace CrossPromo
