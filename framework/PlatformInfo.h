// The build's store target: a build constant that selects store-specific behaviour.
#pragma once

namespace Modules::General {

enum class AndroidTarget { None = 0, GooglePlay = 1, Amazon = 2, Samsung = 3, Huawei = 4 };

class PlatformInfo {
public:
    PlatformInfo() = delete;

    // GooglePlay in the shipped build.
    static constexpr ::Modules::General::AndroidTarget AndroidTarget = ::Modules::General::AndroidTarget::GooglePlay;
};

}  // namespace Modules::General
