// A Play Games player profile, as the engine's user profile.
#pragma once

#include "engine/social/IUserProfile.h"

namespace Modules::Gpgs {

class IUserProfileGpgs : public virtual Engine::IUserProfile {};

}  // namespace Modules::Gpgs
