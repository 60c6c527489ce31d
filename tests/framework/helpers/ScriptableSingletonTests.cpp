// Settings assets: loaded from the resources by type name, or made with the code defaults when missing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/helpers/ScriptableSingleton.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Engine::Resources;

namespace CafeConfig {

class BrewSettings final : public Modules::General::ScriptableSingleton<BrewSettings> {
public:
    int cupsPerTray = 4;
    float steamSeconds = 1.5f;
};

}  // namespace CafeConfig

namespace {

using CafeConfig::BrewSettings;

void RegisterBrewSettings() {
    Resources::RegisterJsonAsset<BrewSettings>([](BrewSettings& settings, const nlohmann::json& document) {
        settings.cupsPerTray = document.value("cupsPerTray", settings.cupsPerTray);
        settings.steamSeconds = document.value("steamSeconds", settings.steamSeconds);
    });
}

}  // namespace

TEST(ScriptableSingleton, FileNameIsTheTypeNameWithoutNamespace) {
    EXPECT_EQ(BrewSettings::FileName(), "BrewSettings");
}

TEST(ScriptableSingleton, AMissingAssetGivesTheCodeDefaultsAndExistsOnlyOnceInstanceMadeThem) {
    FrameworkTests::FrameworkTestWorld world;
    RegisterBrewSettings();
    EXPECT_FALSE(BrewSettings::DoesInstanceExist());
    auto settings = BrewSettings::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->cupsPerTray, 4);
    EXPECT_FLOAT_EQ(settings->steamSeconds, 1.5f);
    EXPECT_TRUE(BrewSettings::DoesInstanceExist());
    EXPECT_TRUE(BrewSettings::Instance() == settings);
}

TEST(ScriptableSingleton, TheAssetUnderTheTypeNameIsLoadedOnceAndKept) {
    FrameworkTests::FrameworkTestWorld world;
    RegisterBrewSettings();
    world.WriteResource("BrewSettings.json", R"({"cupsPerTray": 7})");
    EXPECT_TRUE(BrewSettings::DoesInstanceExist());
    auto settings = BrewSettings::Instance();
    EXPECT_EQ(settings->cupsPerTray, 7);
    EXPECT_FLOAT_EQ(settings->steamSeconds, 1.5f);  // a field the file leaves out keeps its default

    world.WriteResource("BrewSettings.json", R"({"cupsPerTray": 9})");
    EXPECT_TRUE(BrewSettings::Instance() == settings);
    EXPECT_EQ(BrewSettings::Instance()->cupsPerTray, 7);
}

TEST(ScriptableSingleton, ADefaultInstanceIsKeptEvenWhenTheAssetAppearsLater) {
    FrameworkTests::FrameworkTestWorld world;
    RegisterBrewSettings();
    auto defaults = BrewSettings::Instance();
    world.WriteResource("BrewSettings.json", R"({"cupsPerTray": 7})");
    EXPECT_TRUE(BrewSettings::Instance() == defaults);
    EXPECT_EQ(BrewSettings::Instance()->cupsPerTray, 4);
}
