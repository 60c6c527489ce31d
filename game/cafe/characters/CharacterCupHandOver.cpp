// Handing the take-away cup to a served customer.
#include "game/cafe/characters/CharacterCupHandOver.h"

#include <utility>

#include "game/cafe/CafeService.h"
#include "game/flow/Services.h"

namespace {

// The function-local static is built on first use, so an override can be installed whatever order
// the program's statics start in.
CharacterCupHandOver::HandOver& Current() {
    static CharacterCupHandOver::HandOver handOver;
    return handOver;
}

}  // namespace

Engine::Sequence CharacterCupHandOver::MoveCupToHand(const Engine::Ref<Engine::Transform>& hand) {
    // An installed override wins over the café's helper; without either, the caller still gets a
    // sequence it can append.
    if (auto& handOver = Current()) return handOver(hand);
    if (auto cafe = Services::Cafe()) return cafe->TakeCupHelper().MoveCupToHand(hand);
    return Engine::Sequence::Create();
}

void CharacterCupHandOver::Set(HandOver handOver) { Current() = std::move(handOver); }
