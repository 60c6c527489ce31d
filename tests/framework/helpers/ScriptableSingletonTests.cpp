// Settings assets: loaded from the resources by type name, or made with the code defaults when missing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/helpers/ScriptableSingleton.h"
#include "tests/engine/resources/JsonAssetTestSupport.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Engine::Resources;

namespace CafeConfig {

// Passing the class to its own base gives the base the concrete type, from which it derives the
// file name and the single instance. The enclosing namespace is there so that the file name test
// has one to strip.
class BrewSettings final : public Modules::General::ScriptableSingleton<BrewSettings> {
public:
    int cupsPerTray = 4;
    float steamSeconds = 1.5f;
};

}  // namespace CafeConfig

namespace {

using CafeConfig::BrewSettings;

// Tells the resource loader how to fill the settings from JSON. The tests that load settings call
// it right after making their world and before the first use of the instance.
void RegisterBrewSettings() {
    Resources::RegisterJsonAsset<BrewSettings>([](BrewSettings& settings, const nlohmann::json& document) {
        // The current member value is the fallback for a missing key, so a partial file changes
        // only the fields it names.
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
    // This has to be checked before Instance() is called, because that call creates the defaults
    // and the answer then becomes true.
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
    world.WriteResource("BrewSettings.json", ResourcesTests::TypedJson<BrewSettings>(R"({"cupsPerTray": 7})"));
    // Here the answer is already true before Instance() is called, because the file itself counts.
    EXPECT_TRUE(BrewSettings::DoesInstanceExist());
    auto settings = BrewSettings::Instance();
    EXPECT_EQ(settings->cupsPerTray, 7);
    EXPECT_FLOAT_EQ(settings->steamSeconds, 1.5f);  // a field the file leaves out keeps its default

    // The file now says 9, but the instance made from the first version is returned with 7: once
    // loaded, the asset is not read again.
    world.WriteResource("BrewSettings.json", ResourcesTests::TypedJson<BrewSettings>(R"({"cupsPerTray": 9})"));
    EXPECT_TRUE(BrewSettings::Instance() == settings);
    EXPECT_EQ(BrewSettings::Instance()->cupsPerTray, 7);
}

TEST(ScriptableSingleton, ADefaultInstanceIsKeptEvenWhenTheAssetAppearsLater) {
    FrameworkTests::FrameworkTestWorld world;
    RegisterBrewSettings();
    // The order matters: the defaults are made while no file exists, and the file written
    // afterwards no longer has any effect, so the tray count stays 4 and not 7.
    auto defaults = BrewSettings::Instance();
    world.WriteResource("BrewSettings.json", ResourcesTests::TypedJson<BrewSettings>(R"({"cupsPerTray": 7})"));
    EXPECT_TRUE(BrewSettings::Instance() == defaults);
    EXPECT_EQ(BrewSettings::Instance()->cupsPerTray, 4);
}

// A file must name its type in $type to be used. A refused or broken file costs one error line and
// falls back to 4 cups, whereas a missing file falls back silently.
TEST(ScriptableSingleton, OnlyAnAssetRecordedAsItsTypeIsUsedAnythingElseGivesTheDefaults) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        int cupsPerTray;
        const char* error;  // the one engine error line, or its start when it ends in ": "; nullptr: none
    };
    const Case cases[] = {
        {"right type", R"({"$type": "BrewSettings", "cupsPerTray": 7})", 7, nullptr},
        {"another type", R"({"$type": "RoastSettings", "cupsPerTray": 7})", 4,
         "Resource file 'BrewSettings.json' was refused: expected BrewSettings, found RoastSettings."},
        {"no type", R"({"cupsPerTray": 7})", 4,
         "Resource file 'BrewSettings.json' was refused: expected BrewSettings, found none."},
        {"not JSON", R"({"$type": "BrewSettings", )", 4, "Resource file 'BrewSettings.json' is not valid JSON: "},
        {"missing file", nullptr, 4, nullptr},
    };
    // Each case needs a fresh world, since an instance kept from the case before would hide the
    // effect of the next file.
    for (const Case& c : cases) {
        FrameworkTests::FrameworkTestWorld world;
        RegisterBrewSettings();
        if (c.file) world.WriteResource("BrewSettings.json", c.file);
        // Capture starts after the file is written and before Instance() loads it, so the line
        // counted is the one from loading.
        Engine::LogCapture log;
        EXPECT_EQ(BrewSettings::Instance()->cupsPerTray, c.cupsPerTray) << c.name;
        ResourcesTests::ExpectOneErrorLine(log, c.error, c.name);
    }
}
