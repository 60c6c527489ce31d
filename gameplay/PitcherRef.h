// The level's pitcher held without owning it: a single pitcher by its engine handle, a plain pitcher (the coffee
// service's double pitcher) by a weak link. Empty once the pitcher is gone, so it may be kept across frames.
#pragma once

#include <memory>

#include "engine/objects/Ref.h"

class IPitcher;
class PitcherController;

class PitcherRef {
public:
    PitcherRef() = default;
    PitcherRef(Engine::Ref<PitcherController> single);  // NOLINT(google-explicit-constructor)
    PitcherRef(std::weak_ptr<IPitcher> plain);          // NOLINT(google-explicit-constructor)

    // The pitcher, or nullptr once it is gone; valid for the current call only.
    IPitcher* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    Engine::Ref<PitcherController> single;
    std::weak_ptr<IPitcher> plain;
};
