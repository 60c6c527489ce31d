// A data asset's JSON file as the resources hold it, offered to every JSON asset loader the game registers: each
// loads it or refuses it with one error line and none, and a second load gives the same asset.
#include "ads/crosspromo/CrossPromoSettings.h"
#include "engine/resources/Resources.h"
#include "framework/RequiredAbDataStorage.h"
#include "framework/helpers/TargetSettings.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ScratchFolder.h"
#include "game/cafe/CafeUpgradeData.h"
#include "game/levels/KeysData.h"
#include "game/levels/LevelsData.h"
#include "game/presentation/FloatingMessagesData.h"
#include "game/presentation/ScalesData.h"
#include "game/progress/ChestsData.h"
#include "game/progress/CollectionsData.h"
#include "game/progress/RateUsData.h"
#include "gameplay/AutoPitcherData.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CommonDistortionSettings.h"
#include "gameplay/CupData.h"
#include "gameplay/GameplayDataAssets.h"
#include "gameplay/LiquidData.h"
#include "gameplay/PictureData.h"
#include "gameplay/PitchersData.h"
#include "gameplay/SprinkleData.h"
#include "gameplay/ThemesData.h"
#include "platform/device/DeviceServicesSettings.h"
#include "telemetry/adjust/XUAdjustSettings.h"
#include "telemetry/firebase/CountriesGroupsSettings.h"
#include "telemetry/firebase/XUFirebaseSettings.h"

namespace {

// Sixteen types register themselves here. The nine from PictureData to ThemesData are loaded below
// but have no line of their own, so they rely on the gameplay call. A new asset type needs both
// its registration and a LoadAs line, or it goes untested.
void RegisterLoaders() {
    RegisterGameplayDataAssets();
    LevelsData::RegisterAsset();
    KeysData::RegisterAsset();
    CafeUpgradeData::RegisterAsset();
    CollectionsData::RegisterAsset();
    ChestsData::RegisterAsset();
    RateUsData::RegisterAsset();
    ScalesData::RegisterAsset();
    FloatingMessagesData::RegisterAsset();
    Modules::General::TargetSettings::RegisterAsset();
    Modules::General::RequiredAbDataStorage::RegisterAsset();
    Modules::General::InitializationQueue::InitializationQueueConfiguration::RegisterAsset();
    Modules::General::DeviceServicesSettings::RegisterAsset();
    Modules::Firebase::XUFirebaseSettings::RegisterAsset();
    Modules::Firebase::CountriesGroupsSettings::RegisterAsset();
    Modules::Adjust::XUAdjustSettings::RegisterAsset();
    CrossPromo::CrossPromoSettings::RegisterAsset();
}

// Loads the fuzzed file twice as one type. Nothing here catches, so a loader has to report bad
// text through an empty result; an exception that leaves it ends the run.
template <class T>
void LoadAs() {
    const auto first = Engine::Resources::Load<T>("Fuzzed");
    const auto second = Engine::Resources::Load<T>("Fuzzed");
    // A refused file passes too, as two empty results compare equal; a file that loads once and is
    // refused the next time fails.
    FUZZ_CHECK(first == second);
    // Comes after the comparison, which needs both results still loaded, and is skipped when the
    // file was refused.
    if (first) Engine::Resources::UnloadAsset(first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer calls this function once per input in the same process, so the static keeps
    // registration to the first call, ahead of any load.
    static const bool ready = [] {
        RegisterLoaders();
        return true;
    }();
    (void)ready;
    // The name without its extension must match the one LoadAs asks for. The file is written
    // before the content root is set again, so the loads that follow see this input.
    Fuzz::WriteFile(Fuzz::ScratchFolder() / "Fuzzed.json", Fuzz::Text(data, size));
    // Forgets what the previous input left cached.
    Engine::Resources::SetContentRoot(Fuzz::ScratchFolder().string());
    // Each type reads the same bytes, so text shaped for one is also offered to the other 24: one
    // input makes 50 load calls.
    LoadAs<LevelsData>();
    LoadAs<KeysData>();
    LoadAs<CafeUpgradeData>();
    LoadAs<CollectionsData>();
    LoadAs<ChestsData>();
    LoadAs<RateUsData>();
    LoadAs<ScalesData>();
    LoadAs<FloatingMessagesData>();
    LoadAs<PictureData>();
    LoadAs<AutoPitcherData>();
    LoadAs<CoffeeSurfaceData>();
    LoadAs<CommonDistortionSettings>();
    LoadAs<CupData>();
    LoadAs<LiquidData>();
    LoadAs<PitchersData>();
    LoadAs<SprinkleData>();
    LoadAs<ThemesData>();
    LoadAs<Modules::General::TargetSettings>();
    LoadAs<Modules::General::RequiredAbDataStorage>();
    LoadAs<Modules::General::InitializationQueue::InitializationQueueConfiguration>();
    LoadAs<Modules::General::DeviceServicesSettings>();
    LoadAs<Modules::Firebase::XUFirebaseSettings>();
    LoadAs<Modules::Firebase::CountriesGroupsSettings>();
    LoadAs<Modules::Adjust::XUAdjustSettings>();
    LoadAs<CrossPromo::CrossPromoSettings>();
    return 0;
}
