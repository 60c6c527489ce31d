// The signed-in Play Games player, as the engine's local user.
#pragma once

#include "engine/social/ILocalUser.h"

namespace Modules::Gpgs {

class ILocalUserGpgs : public virtual Engine::ILocalUser {};

}  // namespace Modules::Gpgs
