// The shipped game loaded as the executable loads it: every template a path table or a data asset names is
// registered and instantiates, so no screen, effect, item or café object falls back silently at play time. A
// missing one fails naming where the path came from.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/GameRegistration.h"
#include "core/enums/EnumNames.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/cafe/CafeUpgradeData.h"
#include "game/cafe/UpgradeCafeType.h"
#include "game/cafe/characters/CharactersData.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "game/presentation/FloatingMessagesData.h"
#include "gameplay/CupData.h"
#include "gameplay/PitchersData.h"
#include "gameplay/SprinkleData.h"

namespace {

using Engine::Resources;

// Where a template path was read, and the path.
struct NamedTemplate {
    // Used only in failure messages, to point at the table or asset entry to correct.
    std::string owner;
    std::string path;
};

// Loads the game anew for each test, as the test framework builds one fixture per test.
// NamedTemplates then reads the path tables and the loaded assets into one flat list, which the
// second test walks. An asset that did not load adds nothing to that list, so the first test is
// what reports it.
class ShippedGame : public ::testing::Test {
protected:
    // The order matters: the world is emptied of what an earlier test left, and the content root
    // is set before registration and data loading, which work from the shipped assets.
    ShippedGame() {
        Engine::World::ResetForTests();
        Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        RegisterGame();
        Data::Initialize();
    }
    // The data goes before the world, the reverse of how they were set up, so the next test starts
    // with neither.
    ~ShippedGame() override {
        Data::ResetForTests();
        Engine::World::ResetForTests();
    }

    // Every template the game names, from the path tables and the data assets.
    static std::vector<NamedTemplate> NamedTemplates() {
        std::vector<NamedTemplate> named;
        // Copies the path into a string of its own, so the list does not depend on how long the
        // table or asset it was read from lives.
        auto add = [&](std::string owner, std::string_view path) {
            named.push_back({std::move(owner), std::string(path)});
        };
        for (std::string_view path :
             {Paths::Cafe::CafeSpacePath, Paths::Cafe::TrayPath, Paths::Cafe::KeyPath, Paths::Coffee::CoffeeSurface,
              Paths::Coffee::CoffeeSurfacePreview, Paths::Coffee::CoffeeSurfaceTakeable, Paths::Coffee::CoffeeStand,
              Paths::Coffee::CoffeeDecorator, Paths::Coffee::CoffeeAim, Paths::ScreenShot::ScreenShotCamera,
              Paths::Ua::Cross, Paths::Common::LiquidButton, Paths::Sounds::SoundsManager, Paths::Vfx::CupSteam,
              Paths::Vfx::CupShine, Paths::Vfx::UpgradeCloud, Paths::Vfx::StarsConfetti, Paths::Gui::FloatingMessage,
              Paths::Gui::OrderMessage}) {
            add("Paths", path);
        }
        for (const auto& [type, path] : Paths::Vfx::vfx()) add("the effect table (" + Core::EnumName(type) + ")", path);
        for (const auto& [type, path] : Paths::Gui::ScreensTypes()) {
            add("the screen table (" + Core::EnumName(type) + ")", path);
        }
        // Here and below, an asset that is null is passed over without a failure, so the other
        // sources are still listed.
        if (auto cups = Data::Cup()) {
            for (const auto& cup : cups->CupInfos()) add("Data_Cup (" + Core::EnumName(cup->CupType) + ")", cup->path);
        }
        if (auto pitchers = Data::Pitchers()) {
            for (PitcherType type : Core::EnumValues<PitcherType>()) {
                // None stands for no pitcher, so it is not looked up.
                if (type == PitcherType::None) continue;
                add("Data_Pitchers (" + Core::EnumName(type) + ")", pitchers->GetPitcherPath(type));
            }
        }
        if (auto sprinkles = Data::Sprinkle()) {
            for (SprinkleType type : Core::EnumValues<SprinkleType>()) {
                if (type == SprinkleType::None) continue;
                std::shared_ptr<SprinkleData::Info> info;
                // The lookup throws for an unlisted kind; catching inside the loop lets the kinds
                // after it still be added.
                try {
                    info = sprinkles->GetSprinkleInfoByType(type);
                } catch (const std::exception&) {
                    continue;  // a kind the data does not list is offered nowhere
                }
                if (info) add("Data_Sprinkle (" + Core::EnumName(type) + ")", info->path);
            }
        }
        if (auto characters = Data::Characters()) {
            for (const auto& [type, path] : characters->charactersPaths) {
                add("Data_Characters (" + Core::EnumName(type) + ")", path);
            }
        }
        if (auto messages = Data::FloatingMessages()) {
            using Type = FloatingMessagesData::Type;
            for (Type type : {Type::Perfect, Type::CoffeeResult, Type::CharacterResult}) {
                const std::string path = messages->GetEffectPath(type);
                // An empty path names no template, so that message type is left out instead of
                // failing as unregistered.
                if (!path.empty()) add("Data_FloatingMessages (" + Core::EnumName(type) + ")", path);
            }
        }
        if (auto upgrades = Data::CafeUpgrade()) {
            for (UpgradeCafeType type : Core::EnumValues<UpgradeCafeType>()) {
                if (!upgrades->HasUpgradeCafeByType(type)) continue;
                // Asks for the object's own level at the last café level, as an object's levels
                // are counted separately from the café's. If that gives 3, levels 1, 2 and 3 are
                // listed; if it gives 0, none are.
                const int highest = upgrades->GetObjectUpgradeLevel(type, upgrades->CountUpgradeLevels());
                for (int level = 1; level <= highest; ++level) {
                    add("Data_CafeUpgrade (" + Core::EnumName(type) + " level " + std::to_string(level) + ")",
                        upgrades->GetUpgradeObjectPath(type, level));
                }
            }
        }
        return named;
    }
};

// Expectations rather than assertions, so one run reports every asset that is missing, each with
// the path it was looked for at.
TEST_F(ShippedGame, EveryDataAssetTheGameNeedsLoads) {
    EXPECT_TRUE(Data::Cup()) << Paths::Data::CupDataPath;
    EXPECT_TRUE(Data::Pitchers()) << Paths::Data::PitchersDataPath;
    EXPECT_TRUE(Data::Sprinkle()) << Paths::Data::SprinkleDataPath;
    EXPECT_TRUE(Data::Characters()) << Paths::Data::CharactersDataPath;
    EXPECT_TRUE(Data::FloatingMessages()) << Paths::Data::FloatingMessage;
    EXPECT_TRUE(Data::CafeUpgrade()) << Paths::Data::CafeUgpradeDataPath;
}

TEST_F(ShippedGame, EveryTemplateAPathTableOrADataAssetNamesIsRegisteredAndInstantiates) {
    const auto named = NamedTemplates();
    // Guards against an almost empty list: with assets skipped when null, the loop below could
    // otherwise pass after checking very little.
    EXPECT_GT(named.size(), 100u);
    // A path named by two owners is checked twice, so a failure is reported under both.
    for (const auto& [owner, path] : named) {
        const auto source = Resources::Load<Engine::GameObject>(path);
        if (!source) {
            ADD_FAILURE() << owner << " names the template \"" << path << "\", which is not registered";
            // There is nothing to instantiate, but the remaining templates are still checked.
            continue;
        }
        const auto made = Engine::Instantiate(source);
        EXPECT_TRUE(made) << owner << ": \"" << path << "\" does not instantiate";
        // Removed at once, so instances do not pile up in the world and each template is made
        // without the earlier ones around it.
        if (made) Engine::Object::DestroyImmediate(made);
    }
}

}  // namespace
