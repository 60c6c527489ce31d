// A player as the social platform describes them.
#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/social/SocialTypes.h"

namespace Engine {

class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    virtual std::string userName() const = 0;
    virtual std::string id() const = 0;
    virtual bool isFriend() const = 0;
    virtual UserState state() const = 0;
    virtual Ref<Texture2D> image() const = 0;  // none while the platform has no picture
};

}  // namespace Engine
