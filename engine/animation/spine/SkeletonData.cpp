// Adding and finding a skeleton's animations.
#include "engine/animation/spine/SkeletonData.h"

#include <cmath>
#include <utility>

#include "core/errors/Exception.h"

namespace Engine::Spine {

// Keeps a skeleton's animations in the order added and finds them by exact name, refusing
// duplicates because the search stops at the first match.
void SkeletonData::AddAnimation(std::string name, float duration) {
    // The finite test also stops NaN, which the comparison with 0 would let through.
    if (!std::isfinite(duration) || duration < 0.0f) {
        throw Core::ArgumentOutOfRangeException("duration",
                                                "An animation's duration must be a finite number of "
                                                "seconds, 0 or more.");
    }
    if (FindAnimation(name)) {
        throw Core::ArgumentException("An animation named \"" + name + "\" already exists.", "name");
    }
    clips.push_back({std::move(name), duration});
}

// The result points into clips, so use or copy it before the next AddAnimation, which may move the
// elements.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonClip& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

}  // namespace Engine::Spine
