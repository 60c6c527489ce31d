// Reaching the held pitcher.
#include "gameplay/PitcherRef.h"

#include "gameplay/PitcherController.h"

PitcherRef::PitcherRef(Engine::Ref<PitcherController> single) : single(std::move(single)) {}

PitcherRef::PitcherRef(std::weak_ptr<IPitcher> plain) : plain(std::move(plain)) {}

// The weak link is tried first. Its lock ends on return, so the raw pointer does not keep the
// pitcher alive.
IPitcher* PitcherRef::Get() const {
    if (auto held = plain.lock()) return held.get();
    return single.Get();
}
