// The type tag that binds the library's device-utilities class com.xubridge.Utilities.Utilities.
#pragma once

namespace Modules::General {

class Utilities {
public:
    Utilities() = delete;
};

}  // namespace Modules::General
