// The maker's class com.corvessa.crosspromo.CrossPromoUtils: whether an app is on the device, by package name,
// answered from the device's table of installed packages, which a test fills.
#pragma once

#include <string>

namespace Android::CrossPromo {

class CrossPromoUtilsJava {
public:
    CrossPromoUtilsJava() = delete;

    static constexpr const char* ClassName = "com.corvessa.crosspromo.CrossPromoUtils";

    // Loads the class with no package installed. Its static isApplicationInstalled(String) answers from the table;
    // a null package name throws NullPointerException, as the package manager does.
    static void Define();

    static void SetInstalled(const std::string& packageName, bool installed);
};

}  // namespace Android::CrossPromo
