// A named mixer output a source can route to; only the name exists until the engine mixes sound.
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
