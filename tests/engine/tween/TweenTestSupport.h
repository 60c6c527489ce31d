// Shared arrangement for the tweening tests: a clean manager per test and a float the tweens write into.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace TweenTest {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::TweenManager::Reset(); }
    void TearDown() override { Engine::TweenManager::Reset(); }

    // Frames of game time (the real-time clock runs alongside at the same pace).
    static void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::TweenManager::Update(seconds, seconds);
    }

    // A linear tween of value from its current value to end.
    Engine::Tweener<float> Linear(float& value, float end, float duration) {
        return Engine::Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Engine::Ease::Linear);
    }

    std::vector<std::string> events;
    auto Record(std::string name) {
        return [this, name] { events.push_back(name); };
    }
};

}  // namespace TweenTest
