// The take-away cup's move into a served customer's hand. The café's take-away helper carries it out; without a
// café service the move is an empty step and the customer leaves empty-handed.
#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"

namespace CharacterCupHandOver {

using HandOver = std::function<Engine::Sequence(const Engine::Ref<Engine::Transform>& hand)>;

// The sequence that carries the take-away cup into hand, fresh, to be appended to the customer's exit.
Engine::Sequence MoveCupToHand(const Engine::Ref<Engine::Transform>& hand);
// Who carries it instead of the café's helper (tests); an empty function goes back to the helper.
void Set(HandOver handOver);

}  // namespace CharacterCupHandOver
