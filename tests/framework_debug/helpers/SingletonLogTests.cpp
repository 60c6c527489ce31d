// The singletons' debug lines, which only the debug build writes.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "framework/helpers/ScriptableSingleton.h"
#include "framework/helpers/SingletonSceneComponent.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Engine::LogType;

namespace {

// Provokes each singleton warning and looks for its exact text. The two empty classes exist to
// give the singleton templates types of their own. Each test opens its log capture before the
// first Instance call, since that access is what creates the object or falls back to defaults.
class CounterManager final : public Modules::General::SingletonSceneComponent<CounterManager> {};
class RoastSettings final : public Modules::General::ScriptableSingleton<RoastSettings> {};

}  // namespace

TEST(SingletonSceneComponent, DebugBuildLogsCreationDuplicatesAndExtraDestroys) {
    FrameworkTests::FrameworkTestWorld world;
    Engine::LogCapture log;
    CounterManager::Instance();
    EXPECT_TRUE(log.Has(LogType::Warning, "Create singleton : CounterManager"));
    // The instance from the access above is still registered, so this component is the second to
    // awake.
    Engine::GameObject::Create<CounterManager>("Second");
    EXPECT_TRUE(log.Has(LogType::Warning, "More than one awake of SingletonSceneComponent CounterManager"));

    // Forgets the registered instance, so the destroy that follows finds none and is reported as
    // one too many.
    Modules::General::EngineSingleton<CounterManager>::ResetForTests();
    Modules::General::EngineSingleton<CounterManager>::InternalDestroy();
    EXPECT_TRUE(log.Has(LogType::Warning, "More than one destroy of SingletonSceneComponent CounterManager"));
}

TEST(ScriptableSingleton, DebugBuildLogsTheUseOfDefaults) {
    FrameworkTests::FrameworkTestWorld world;
    // The type is registered but no asset is supplied for it, so Instance has to use defaults.
    Engine::Resources::RegisterJsonAsset<RoastSettings>([](RoastSettings&, const nlohmann::json&) {});
    Engine::LogCapture log;
    RoastSettings::Instance();
    EXPECT_TRUE(log.Has(LogType::Warning, "No instance of RoastSettings found, using default values"));
}
