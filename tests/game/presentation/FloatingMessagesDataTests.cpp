// The floating messages' data: texts by type and stars, timings by type with a fallback, and reading the asset.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/math/Random.h"
#include "game/presentation/FloatingMessagesData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Type = FloatingMessagesData::Type;

// Checks FloatingMessagesData along two paths: the fields are filled by hand on a created
// instance, or a JSON document is written and loaded through Resources. Either way the tests then
// ask the getters for a text, a timing or an effect path. Each test first builds a ContentWorld,
// which lives until the test ends. The tests that load a document call RegisterAsset before Load.
TEST(FloatingMessagesData, TextsAreDrawnForTheStarCountOrSayNoneWasFound) {
    GameplayTests::ContentWorld content;
    auto& data = *Engine::ScriptableObject::CreateInstance<FloatingMessagesData>();
    // The keys are star counts. Three stars is listed with no texts, so the lookup finds the key
    // but has nothing to draw; it must answer like a count that is not listed at all.
    data.coffeeResultMessages = {{2, {"Great coffee!"}}, {3, {}}};
    data.characterResultMessages = {{0, {"Hmm..."}}};
    EXPECT_EQ(data.GetMessage(Type::CoffeeResult, 2), "Great coffee!");
    EXPECT_EQ(data.GetMessage(Type::CoffeeResult, 0), "NOT FOUND MESSAGE ON STARS 0");
    EXPECT_EQ(data.GetMessage(Type::CoffeeResult, 3), "NOT FOUND MESSAGE ON STARS 3");  // listed without texts
    EXPECT_EQ(data.GetMessage(Type::CharacterResult, 0), "Hmm...");
    EXPECT_EQ(data.GetMessage(Type::Perfect, 0), "Hmm...");  // any type but CoffeeResult reads the customer's
    EXPECT_EQ(data.GetMessage(Type::CharacterResult, -1), "NOT FOUND MESSAGE ON STARS -1");
    EXPECT_EQ(data.GePerfectMessage(), "");
}

TEST(FloatingMessagesData, EveryTextOfAListCanBeDrawn) {
    GameplayTests::ContentWorld content;
    auto& data = *Engine::ScriptableObject::CreateInstance<FloatingMessagesData>();
    data.perfectMessages = {"Perfect!", "Great!", "Awesome!"};
    // The fixed seed makes the 60 draws the same on each run. If three texts are equally likely, a
    // given one is missed with a chance of (2/3)^60, about 3 in 100 billion.
    Engine::Random::InitState(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(data.GePerfectMessage());
    // Comparing whole sets checks both directions: no text of the list is left out, and nothing
    // from outside it is drawn.
    EXPECT_EQ(drawn, (std::set<std::string>{"Perfect!", "Great!", "Awesome!"}));
}

TEST(FloatingMessagesData, ATypeWithoutItsOwnSettingsUsesTheMessageSettings) {
    GameplayTests::ContentWorld content;
    auto& data = *Engine::ScriptableObject::CreateInstance<FloatingMessagesData>();
    data.messageSettings = {0.3f, 1.4f, 0.35f, Engine::Ease::OutBack, Engine::Ease::InBack};
    // All five values differ from messageSettings, so each result shows which of the two settings
    // it came from.
    data.settingsByType[Type::Perfect] = {0.2f, 0.6f, 0.25f, Engine::Ease::OutQuad, Engine::Ease::Linear};
    EXPECT_FLOAT_EQ(data.AppearDuration(Type::Perfect), 0.2f);
    EXPECT_FLOAT_EQ(data.ShowDuration(Type::Perfect), 0.6f);
    EXPECT_EQ(data.EaseHide(Type::Perfect), Engine::Ease::Linear);
    // CoffeeResult and CharacterResult have no entry in settingsByType, so 0.35 and OutBack come
    // from messageSettings.
    EXPECT_FLOAT_EQ(data.HideDuration(Type::CoffeeResult), 0.35f);
    EXPECT_EQ(data.EaseShow(Type::CharacterResult), Engine::Ease::OutBack);
    data.effectsByMessageType[Type::CoffeeResult] = "Templates/Vfx/VFX_Confetti_sphere_ui";
    EXPECT_EQ(data.GetEffectPath(Type::CoffeeResult), "Templates/Vfx/VFX_Confetti_sphere_ui");
    EXPECT_EQ(data.GetEffectPath(Type::Perfect), "");
}

TEST(FloatingMessagesData, TheAssetReadsItsTextsTimingsAndEffects) {
    GameplayTests::ContentWorld content;
    FloatingMessagesData::RegisterAsset();
    // The document is partial on purpose: Perfect gives two of its five settings and
    // messageSettings gives one, which lets the checks below tell defaults from the fallback.
    content.WriteAsset<FloatingMessagesData>("Data/FloatingMessage/Data_FloatingMessages.json", R"({
        "perfectMessages": ["Perfect!"],
        "coffeeResultMessages": {"1": ["Not bad!"], "3": ["Masterpiece!"]},
        "characterResultMessages": {"0": ["Hmm..."]},
        "effectsByMessageType": {"CoffeeResult": "Templates/Vfx/Sparkle"},
        "settingsByType": {"Perfect": {"appearDuration": 0.2, "easeShow": 27}},
        "messageSettings": {"showDuration": 2.0}})");
    auto data = Engine::Resources::Load<FloatingMessagesData>("Data/FloatingMessage/Data_FloatingMessages");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GePerfectMessage(), "Perfect!");
    EXPECT_EQ(data->GetMessage(Type::CoffeeResult, 3), "Masterpiece!");
    EXPECT_EQ(data->GetMessage(Type::CharacterResult, 0), "Hmm...");
    EXPECT_EQ(data->GetEffectPath(Type::CoffeeResult), "Templates/Vfx/Sparkle");
    EXPECT_FLOAT_EQ(data->AppearDuration(Type::Perfect), 0.2f);
    // The ease stands in the document as a number; 27 is read as OutBack.
    EXPECT_EQ(data->EaseShow(Type::Perfect), Engine::Ease::OutBack);
    // The fallback works by type, not by field. Perfect has an entry without showDuration, so it
    // gets the default of Settings and not the 2.0 of messageSettings.
    EXPECT_FLOAT_EQ(data->ShowDuration(Type::Perfect), FloatingMessagesData::Settings{}.showDuration);
    EXPECT_FLOAT_EQ(data->ShowDuration(Type::CoffeeResult), 2.0f);
}

TEST(FloatingMessagesData, ADocumentThatDoesNotFitIsDroppedWithOneErrorLine) {
    GameplayTests::ContentWorld content;
    FloatingMessagesData::RegisterAsset();
    // Each document breaks one rule: a star count that is not a number, a text in place of a list,
    // a number in place of a text, and an unknown message type.
    const char* documents[] = {R"({"coffeeResultMessages": {"three": ["Masterpiece!"]}})",
                               R"({"perfectMessages": "Perfect!"})", R"({"characterResultMessages": {"1": [7]}})",
                               R"({"settingsByType": {"Great": {}}})"};
    for (const char* text : documents) {
        // All four documents use the same path, so what was loaded before is forgotten first and
        // each round judges its own text.
        content.ForgetLoadedFiles();
        content.WriteAsset<FloatingMessagesData>("Data/Bad.json", text);
        // Created anew in each round, so the count of one error belongs to this document alone.
        Engine::LogCapture log;
        EXPECT_FALSE(Engine::Resources::Load<FloatingMessagesData>("Data/Bad")) << text;
        EXPECT_EQ(log.Entries(Engine::LogType::Error).size(), 1u) << text;
    }
}

}  // namespace
