// The stand-in of an exported skeleton: its animations by name with their lengths. No bones are posed; players
// only keep time and raise the animations' end events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Object.h"

namespace Engine::Spine {

struct SkeletonClip {
    std::string name;
    float duration = 0.0f;  // seconds
};

class SkeletonData final : public Object {
public:
    // A duration that is negative or not finite throws ArgumentOutOfRangeException("duration"); a name already
    // used throws ArgumentException("An animation named \"<name>\" already exists.", "name").
    void AddAnimation(std::string name, float duration);
    // Nullptr when no animation has that name.
    const SkeletonClip* FindAnimation(std::string_view name) const;
    const std::vector<SkeletonClip>& animations() const noexcept { return clips; }

private:
    std::vector<SkeletonClip> clips;
};

}  // namespace Engine::Spine
