// The native side's country code of the local player: a constant on this platform.
#pragma once

#include <string>

#include "engine/objects/SceneComponent.h"

class XUCountryCodeRegister : public Engine::SceneComponent {
public:
    static std::string LocalPlayerCountryCode() { return "BY"; }
};
