// The one Java callback interface of the com.xubridge library, with the 19 shapes of its OnCallback method.
#pragma once

#include <array>

namespace Android::XUBridge {

inline constexpr const char* IXUBridgeCallbackName = "com.xubridge.XUActivity.IXUBridgeCallback";

// The JNI descriptors of OnCallback, in the library's own order (shape 1 first).
inline constexpr std::array<const char*, 19> OnCallbackSignatures = {
    "()V",
    "(Ljava/lang/String;)V",
    "(Ljava/lang/String;Z)V",
    "(Ljava/lang/String;I)V",
    "(Ljava/lang/String;Ljava/lang/String;)V",
    "(Ljava/lang/String;Ljava/lang/String;ZZ)V",
    "(Z)V",
    "(I)V",
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
    "(Ljava/lang/String;Ljava/lang/String;I)V",
    "(Ljava/lang/String;Ljava/lang/String;II)V",
    "(IZ)V",
    "([Ljava/lang/String;)V",
    "(ILjava/lang/String;Ljava/lang/String;)V",
    "(ILjava/lang/String;)V",
    "(IILjava/lang/String;)V",
    "(IILjava/lang/String;Ljava/lang/String;)V",
    "(IIILjava/lang/String;)V",
    "(IIILjava/lang/String;Ljava/lang/String;)V",
};

// Loads the interface into the class loader (again after a reset).
void DefineBridgeCallbackInterface();

}  // namespace Android::XUBridge
