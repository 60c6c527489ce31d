// What an achievement is, as the platform lists it: title, texts, points and visibility.
#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class IAchievementDescription {
public:
    virtual ~IAchievementDescription() = default;

    virtual std::string id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual std::string title() const = 0;
    virtual Ref<Texture2D> image() const = 0;
    virtual std::string achievedDescription() const = 0;
    virtual std::string unachievedDescription() const = 0;
    virtual bool hidden() const = 0;
    virtual int32_t points() const = 0;
};

}  // namespace Engine
