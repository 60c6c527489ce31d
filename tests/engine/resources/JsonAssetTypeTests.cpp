// Typed loads of JSON assets check the type the file records: another type, or none, is refused like a miss.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "tests/engine/resources/JsonAssetTestSupport.h"
#include "tests/engine/resources/ResourcesTestSupport.h"

using namespace Engine;
using ResourcesTests::ResourcesWorld;

namespace {

// Writes one JSON file per case, loads it as LevelData and compares the asset and the log with a
// table. RegisterBoth supplies the readers that turn parsed JSON into fields, and ExpectOutcome
// judges the direct and the asynchronous load by the same rows, so the two routes cannot drift
// apart. The last test loads one file as two types in turn.
struct LevelData : ScriptableObject {
    std::string title;
    bool sawTypeKey = false;
};

struct CafeSettings : ScriptableObject {
    int tables = 4;
};

void RegisterBoth() {
    Resources::RegisterJsonAsset<LevelData>([](LevelData& data, const nlohmann::json& json) {
        data.title = json.value("title", std::string());
        // Records whether the type entry reaches the reader; ExpectOutcome requires that it does
        // not, so readers see only the asset's own data.
        data.sawTypeKey = json.contains(Resources::TypeKey);
    });
    Resources::RegisterJsonAsset<CafeSettings>(
        [](CafeSettings& settings, const nlohmann::json& json) { settings.tables = json.value("tables", 4); });
}

struct Case {
    const char* name;
    const char* file;  // nullptr: no file at all
    bool loads;
    const char* error;  // the one error line, or its start when it ends in ": "; nullptr: no line
};

// A type value that is not text is quoted as found, hence "found 7", while an array has no members
// and counts as "none". The invalid JSON breaks off after a comma, and its message ends in ": "
// because the parser's words follow. A missing file is no error and leaves the log empty.
const Case kCases[] = {
    {"right type", R"({"$type": "LevelData", "title": "Heart"})", true, nullptr},
    {"another type", R"({"$type": "CafeSettings", "tables": 2})", false,
     "Resource file 'Data/Level.json' was refused: expected LevelData, found CafeSettings."},
    {"no type", R"({"title": "Heart"})", false,
     "Resource file 'Data/Level.json' was refused: expected LevelData, found none."},
    {"type that is not text", R"({"$type": 7, "title": "Heart"})", false,
     "Resource file 'Data/Level.json' was refused: expected LevelData, found 7."},
    {"not an object", R"(["LevelData"])", false,
     "Resource file 'Data/Level.json' was refused: expected LevelData, found none."},
    {"not JSON", R"({"$type": "LevelData", )", false, "Resource file 'Data/Level.json' is not valid JSON: "},
    {"missing file", nullptr, false, nullptr},
};

void ExpectOutcome(const Case& c, const Ref<LevelData>& loaded, const LogCapture& log) {
    if (c.loads) {
        // A fatal failure leaves only this helper, which protects the dereferences below; the
        // calling loop goes on to its next case.
        ASSERT_TRUE(loaded) << c.name;
        EXPECT_EQ(loaded->title, "Heart");
        EXPECT_FALSE(loaded->sawTypeKey);
    } else {
        EXPECT_FALSE(loaded) << c.name;
        // A refused load must not leave a half-made LevelData behind among the live objects.
        EXPECT_TRUE(Object::FindObjectsOfType<LevelData>().empty()) << c.name;
    }
    ResourcesTests::ExpectOneErrorLine(log, c.error, c.name);
}

}  // namespace

TEST(JsonAssetType, TypedLoadGivesTheAssetOnlyWhenTheFileRecordsThatType) {
    for (const Case& c : kCases) {
        // A new world per case keeps an asset or file of one row from answering the load of the
        // next.
        ResourcesWorld resources;
        RegisterBoth();
        if (c.file) resources.Write("Data/Level.json", c.file);
        LogCapture log;
        ExpectOutcome(c, Resources::Load<LevelData>("Data/Level"), log);
    }
}

TEST(JsonAssetType, AsyncLoadFollowsTheSameRule) {
    for (const Case& c : kCases) {
        ResourcesWorld resources;
        Resources::InstallFrameHook();
        RegisterBoth();
        if (c.file) resources.Write("Data/Level.json", c.file);
        LogCapture log;
        auto request = Resources::LoadAsync<LevelData>("Data/Level");
        // The request was made between frames, so a single step is enough to finish it, for
        // refused files too.
        FrameLoop::Step(1.0f / 60.0f);
        ASSERT_TRUE(request->isDone()) << c.name;
        ExpectOutcome(c, request->assetAs<LevelData>(), log);
    }
}

TEST(JsonAssetType, AFileRefusedForOneTypeStillLoadsAsTheTypeItRecords) {
    ResourcesWorld resources;
    RegisterBoth();
    resources.Write("Data/Level.json", R"({"$type": "CafeSettings", "tables": 2})");
    LogCapture log;
    EXPECT_FALSE(Resources::Load<LevelData>("Data/Level"));
    auto settings = Resources::Load<CafeSettings>("Data/Level");
    ASSERT_TRUE(settings);
    // The reader falls back to 4 tables, so 2 can only have come from the file.
    EXPECT_EQ(settings->tables, 2);
    // Asked again after the successful load, so the CafeSettings now loaded for this path must not
    // be handed out as LevelData.
    EXPECT_FALSE(Resources::Load<LevelData>("Data/Level"));
    EXPECT_EQ(log.Entries(LogType::Error).size(), 2u);  // each refused load says so
}
