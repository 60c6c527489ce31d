// Java errors seen from native code.
#include "android/java/JavaException.h"

#include <utility>

namespace Android {

JavaException::JavaException(std::string javaClassName, std::string detail)
    : Core::Exception(detail.empty() ? javaClassName : javaClassName + ": " + detail),
      javaClassName(std::move(javaClassName)),
      detail(std::move(detail)) {}

}  // namespace Android
