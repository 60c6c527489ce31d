// The level table and its settings as the remote configuration sends them, and the table asset's own JSON: text
// the level flow cannot play is refused with its log line and the previous table stays.
#include "engine/loop/Debug.h"
#include "fuzz/support/FuzzChecks.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "game/levels/LevelsData.h"

namespace {

// An asset of the built-in table's first two levels, made once: "[]" brings them back before each input.
LevelsData& Table() {
    static const Engine::Ref<LevelsData> table = [] {
        auto made = Engine::ScriptableObject::CreateInstance<LevelsData>();
        const auto builtIn = nlohmann::json::parse(AdvertisingAbTestData::DefaultLevels5);
        LevelsData::FromJson(*made, {{"levels", {builtIn.at(0), builtIn.at(1)}}});
        return made;
    }();
    return *table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    LevelsData* const table = &Table();
    table->UpdateLevels("[]");
    table->UpdateLevelRewardSettingsFrom(250, 100, 50, 2, 0.1f, "[0.3, 0.6, 0.9]");
    const LevelsData::LevelList before = table->GetAllLevels();
    FUZZ_CHECK(before.size() == 2);
    {
        Engine::LogCapture log;
        table->UpdateLevels(text);
        if (log.HasContaining(Engine::LogType::Error, "Failed to parse json:")) FUZZ_CHECK(table->GetAllLevels() == before);
        for (int counter = -2; counter < 3; ++counter) table->GetCurrentLevelInfo(counter);
    }
    {
        const std::vector<float> thresholds = table->CountStarsByPercentProgress();
        Engine::LogCapture log;
        table->UpdateLevelRewardSettingsFrom(250, 100, 50, 2, 0.1f, text);
        if (log.HasContaining(Engine::LogType::Error, "Failed to parse json:")) {
            FUZZ_CHECK(table->CountStarsByPercentProgress() == thresholds);
        }
        FUZZ_CHECK(table->CountStarsByPercentProgress().size() == 3);
    }
    table->UpdateFastLaunchType(text);

    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_discarded()) {
        auto asset = Engine::ScriptableObject::CreateInstance<LevelsData>();
        if (!Fuzz::Refused([&] { LevelsData::FromJson(*asset, document); })) {
            asset->FilterLevels();
            FUZZ_CHECK(!asset->QueueCharacters().empty());
        }
        Engine::Object::DestroyImmediate(asset);
    }
    return 0;
}
