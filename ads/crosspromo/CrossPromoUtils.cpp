// The Java class is looked up on each call: the handle is scoped, so it is released however the call ends.
#include "ads/crosspromo/CrossPromoUtils.h"

#include "android/java/JavaClassHandle.h"
#include "core/errors/Exception.h"

namespace CrossPromo {

bool CrossPromoUtils::IsApplicationInstalled(const std::string& identifier) {
    if (identifier.empty()) throw Core::ArgumentNullException("identifier");
    Android::JavaClassHandle utils(JavaClassName);
    return utils->CallStatic("isApplicationInstalled", {Android::JavaValue(identifier)}, "Z").AsBoolean();
}

}  // namespace CrossPromo
