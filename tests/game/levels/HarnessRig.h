// A drawing harness over a table of the test's levels, with the remote configuration's defaults in the data as
// the start-up puts them, played frame by frame until the level is done or out of time.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "game/levels/DrawingHarness.h"
#include "tests/gameplay/PicturePourRig.h"
#include "tests/gameplay/PitcherRig.h"

namespace LevelTests {

class Harness {
public:
    // The level alone in the table (a bonus level is due at once).
    explicit Harness(nlohmann::json level) : rig(std::move(level), true) {
        player = Engine::GameObject::Create("Harness")->AddComponent<DrawingHarness>();
    }

    // The finished drink goes into `folder` as "<picture>.png".
    const DrawingHarness::Outcome& Play(std::optional<PourPlan> plan = std::nullopt,
                                        const std::filesystem::path& folder = Folder("brewdock-harness")) {
        if (plan) player->UsePlan(std::move(*plan));
        player->Play(folder);
        for (int frame = 0; !player->IsDone() && frame < 60 * 240; ++frame) {
            rig.Frames(1);
            if (auto pitcher = rig.coffee->CurrentPitcher()) pouredWith.insert(pitcher->PitcherType());
        }
        return player->Result();
    }
    // $BREWDOCK_PNG_DIR, else the temporary folder's `name`.
    static std::filesystem::path Folder(const std::string& name) { return GameplayTests::PourPngFolder(name); }
    GameStateType State() const { return rig.manager->CurrentGameStateType(); }

    GameplayTests::PitcherRig rig;
    Engine::Ref<DrawingHarness> player;
    // The pitchers the drawing was poured with (the result state takes them away).
    std::set<PitcherType> pouredWith;
};

// The level reached Result without an error and left its finished drink.
inline void ExpectResult(const Harness& harness, const DrawingHarness::Outcome& outcome) {
    EXPECT_TRUE(outcome.error.empty()) << outcome.error;
    EXPECT_EQ(harness.State(), GameStateType::Result);
    EXPECT_TRUE(std::filesystem::exists(outcome.png)) << outcome.png;
    std::cout << outcome.picture << ": score " << outcome.score << ", " << outcome.stars << " stars, "
              << outcome.png.string() << "\n";
}

}  // namespace LevelTests
