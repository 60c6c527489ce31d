// A named mixer output a source can route to; the mixer sums every group into one output, so only the name counts.
#pragma once

#include <string>
#include <utility>

#include "engine/objects/Object.h"

namespace Engine {

class AudioMixerGroup : public Object {
public:
    AudioMixerGroup() = default;
    explicit AudioMixerGroup(std::string name) { SetName(std::move(name)); }
};

}  // namespace Engine
