// Facts the platform reports about the device itself; settable, since this stand-in has no device to ask.
#pragma once

#include <string>

namespace Engine {

class SystemInfo {
public:
    SystemInfo() = delete;

    // The platform's unique device identifier: stable for the installation, upper- or lower-case hexadecimal as
    // the platform gives it. Any thread may read or set it.
    static std::string deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string value);
    // Back to the default identifier.
    static void ResetForTests();

    static constexpr const char* DefaultDeviceUniqueIdentifier = "9F86D081884C7D659A2FEAA0C55AD015";
};

}  // namespace Engine
