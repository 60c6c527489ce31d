// The required A/B data list: no duplicates, removal, and name lookup with absent entries.
#include <gtest/gtest.h>

#include "core/types/TypeOf.h"
#include "engine/resources/ScriptableObject.h"
#include "framework/RequiredAbDataStorage.h"
#include "telemetry/abtest/RemoteAvailabilityAbTestData.h"

using Modules::General::RequiredAbDataStorage;
using Modules::General::Abstraction::RemoteAvailabilityAbTestData;

namespace {

// Adds one type to a new storage twice, then resolves the stored class name back to a type before
// and after that type is registered, and last removes it. The storage keeps text names, so turning
// one into a type depends on a static registry of classes. That registry is reset at both ends, as
// a leftover registration would break the expected null. A second test covers the default
// switches.
TEST(RequiredAbDataStorage, AddingTwiceKeepsOneEntryAndLookupGivesNoneForUnknownNames) {
    RequiredAbDataStorage::ResetClassesForTests();
    auto storage = Engine::ScriptableObject::CreateInstance<RequiredAbDataStorage>();
    const Core::Type* type = Core::TypeOf<RemoteAvailabilityAbTestData>();
    storage->AddTestData(type);
    storage->AddTestData(type);
    ASSERT_EQ(storage->RequiredAbDataClasses().size(), 1u);
    EXPECT_EQ(storage->RequiredAbDataClasses()[0],
              "Modules.General.Abstraction.RemoteAvailabilityAbTestData, Modules.General.Abstraction");

    // An unresolved name still takes a slot in the result, as a null pointer, so a caller has to
    // check the elements.
    EXPECT_EQ(storage->GetAllTestDataTypes(), std::vector<const Core::Type*>{nullptr});
    RequiredAbDataStorage::RegisterTestDataClass(type);
    EXPECT_EQ(storage->GetAllTestDataTypes(), std::vector<const Core::Type*>{type});

    storage->RemoveTestData(type);
    EXPECT_TRUE(storage->GetAllTestDataTypes().empty());
    RequiredAbDataStorage::ResetClassesForTests();
}

TEST(RemoteAvailabilityAbTestData, SwitchesDefaultToEnabled) {
    RemoteAvailabilityAbTestData data;
    EXPECT_TRUE(data.IsApplicationEnabled);
    EXPECT_TRUE(data.IsAppsflyerInitializationEnabled);
}

}  // namespace
