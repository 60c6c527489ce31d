// The shipped customers: every kind the level tables and the customer sequence name has a template path, sounds
// from the customers' keys and a template that is a whole customer (animator parameters, a clip per state,
// anchors, face parts, a collider on the customers' layer); the queue settings fit together.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/cafe/characters/Character.h"
#include "game/cafe/characters/CharacterEmotionsController.h"
#include "game/cafe/characters/CharacterTemplates.h"
#include "game/flow/Paths.h"
#include "game/flow/ProjectLayers.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "game/levels/LevelsData.h"
#include "gameplay/AssetJson.h"
#include "gameplay/LayerManager.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Collects the kinds from four sources: the built-in level table, the lists of the shipped level
// file, that file's queue order and the queue order of a default LevelsData. The set folds
// repeats, so each kind is checked once.
std::set<CharacterType> KindsOrdered() {
    std::set<CharacterType> kinds;
    auto addRows = [&](const nlohmann::json& rows) {
        for (const auto& row : rows) kinds.insert(AssetJson::EnumByName<CharacterType>(row["characterType"], "row"));
    };
    addRows(nlohmann::json::parse(AdvertisingAbTestData::DefaultLevels5));
    std::ifstream file(std::string(BREWDOCK_ASSETS_DIR) + "/Resources/" + std::string(Paths::Data::LevelsDataPath) +
                       ".json");
    std::stringstream text;
    // If the file can't be opened the text stays empty and the parse below throws, so a wrong path
    // fails the test instead of shortening the list.
    text << file.rdbuf();
    const auto shipped = nlohmann::json::parse(text.str());
    // A list may be absent from the shipped file and is then skipped. The queue order read after
    // the loop has no such check and must be there.
    for (const char* list : {"levels", "bonusLevels", "levels5"}) {
        if (shipped.contains(list)) addRows(shipped[list]);
    }
    for (const auto& kind : shipped["queueCharacters"]) kinds.insert(AssetJson::EnumByName<CharacterType>(kind, "q"));
    auto defaults = Engine::ScriptableObject::CreateInstance<LevelsData>();
    for (auto kind : defaults->QueueCharacters()) kinds.insert(kind);
    // None stands for no customer and has neither template nor sounds to check.
    kinds.erase(CharacterType::None);
    return kinds;
}

class ShippedCustomers : public ::testing::Test {
protected:
    // The content root, the layers, the asset types and the templates have to be in place before
    // the characters' data is loaded in the last line, and before a test makes a customer from it.
    void SetUp() override {
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        RegisterProjectLayers();
        CharacterEmotionsSettings::RegisterAsset();
        CharactersData::RegisterAsset();
        CharacterTemplates::Register();
        data = Engine::Resources::Load<CharactersData>(Paths::Data::CharactersDataPath);
    }

    // Declared before the data, so it is built first and destroyed last.
    GameplayTests::ContentWorld content;
    Ref<CharactersData> data;
};

TEST_F(ShippedCustomers, EveryKindTheLevelsOrderFromIsAWholeCustomer) {
    ASSERT_TRUE(data);
    const auto kinds = KindsOrdered();
    // Guards the loop below, which would pass without checking anything if the collection came
    // back empty.
    EXPECT_GE(kinds.size(), 6u);
    for (const auto kind : kinds) {
        const std::string name = Core::EnumName(kind);
        SCOPED_TRACE(name);
        // Both lookups throw for a missing kind. Asserting here ends the test with the kind's name
        // in the trace before the values are used.
        ASSERT_NO_THROW(data->GetCharacterPath(kind));
        ASSERT_NO_THROW(data->GetCharacterSoundInfo(kind));
        const auto& sounds = data->GetCharacterSoundInfo(kind);
        for (const auto& key :
             {sounds.helloSoundKey, sounds.OneStarSoundKey, sounds.TwoStarsSoundKey, sounds.ThreeStarsSoundKey}) {
            const auto& known = CharactersData::characterSounds;
            // An empty key is accepted for the star reactions, and any other key must be one of
            // the customers' known sounds. The greeting is held to more: its key may not be empty.
            EXPECT_TRUE(key.empty() || std::find(known.begin(), known.end(), key) != known.end()) << key;
        }
        EXPECT_FALSE(sounds.helloSoundKey.empty());

        auto made = Engine::Instantiate(Engine::Resources::Load<GameObject>(data->GetCharacterPath(kind)));
        ASSERT_TRUE(made);
        auto character = made->GetComponent<Character>();
        ASSERT_TRUE(character);
        EXPECT_TRUE(character->meshRoot && character->orderMessageRoot && character->handCupRoot);
        ASSERT_TRUE(character->characterAnimationController);
        // The states are reached by casting 1 to 8, so a state added with a higher value goes
        // unchecked until this bound is raised.
        for (int state = 1; state <= 8; ++state) {
            EXPECT_GT(character->GetDurationState(static_cast<CharacterStateType>(state)), 0.0f) << state;
        }
        // A later offset would have no effect, since the cup starts for the hand at the end of the
        // clip at the latest.
        EXPECT_LE(character->takeAnimationSecondsToTakeCup, character->GetDurationState(CharacterStateType::TakeCup));
        auto animator = made->GetComponent<Engine::Animator>();
        ASSERT_TRUE(animator && animator->runtimeAnimatorController());
        std::set<std::string> parameters;
        for (const auto& parameter : animator->runtimeAnimatorController()->parameters()) {
            parameters.insert(parameter.name);
        }
        // Compares the whole set, so an extra or misspelt parameter fails just as a missing one
        // does.
        EXPECT_EQ(parameters,
                  (std::set<std::string>{"IsMove", "IsMoveCup", "Hello", "Bow", "Clapping", "Thanks", "TakeCup"}));
        auto emotions = made->GetComponent<CharacterEmotionsController>();
        ASSERT_TRUE(emotions);
        EXPECT_EQ(emotions->emotionsObjects.size(), 3u);
        EXPECT_EQ(made->layer(), LayerManager::CharacterLayer());
        EXPECT_TRUE(made->GetComponent<Engine::BoxCollider>());
    }
}

TEST_F(ShippedCustomers, TheQueueSettingsFitTogether) {
    ASSERT_TRUE(data);
    EXPECT_GE(data->QueueCharactersCount(), 1);
    // The spacing is held against the customers' height, so making the templates larger can fail
    // this without any change to the queue settings.
    EXPECT_GT(data->DistanceBetweenCharacters(), CharacterTemplates::Height * 0.3f);  // nobody walks into another
    EXPECT_GT(data->MoveCharacterSpeed(), 0.0f);
    // Both waits may be zero, which means no pause, while the speed above must be greater than
    // zero.
    EXPECT_GE(data->KickActiveCharacterAfterSeconds(), 0.0f);
    EXPECT_GE(data->WaitNextCharacterSeconds(), 0.0f);
}

}  // namespace
