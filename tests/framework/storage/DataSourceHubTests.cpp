/*
 * Covers the hub that registers data sources by identifier and runs operations over them, together
 * with the key-value source and the conversion helpers beneath it. Sources sit on in-memory
 * storage with a JSON text serializer, so results can be read straight from the stored text. A
 * recording source that can be told to fail shows what the hub does when one save throws. The
 * expected error messages are compared word for word.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/storage/DataSourceHub.h"
#include "framework/storage/DataSourceHubExtensions.h"
#include "framework/storage/InMemoryKeyValueStorage.h"
#include "framework/storage/JsonTextSerializer.h"
#include "framework/storage/KeyValueDataSource.h"
#include "tests/framework/storage/DataSourceTestSupport.h"

using namespace Modules::Quarrin::Storage;
using DataSourceTests::Profile;
using DataSourceTests::Settings;

namespace {

// Records its saves; the failing one throws from Save.
class RecordingSource : public KeyValueDataSource<Profile> {
public:
    // The identifier doubles as the storage key. The log is held by reference, so the vector has
    // to outlive every call to Save.
    RecordingSource(std::string identifier, std::vector<std::string>& log, bool fails)
        : KeyValueDataSource<Profile>(identifier, identifier, std::make_shared<InMemoryKeyValueStorage>(),
                                      std::make_shared<Modules::Quarrin::Serialization::JsonTextSerializer>()),
          log(log),
          fails(fails) {}
    bool Save() override {
        // Logged before the throw, so a failing save still shows up as attempted.
        log.push_back(Identifier());
        if (fails) throw std::runtime_error("disk full " + Identifier());
        return true;
    }

private:
    std::vector<std::string>& log;
    bool fails;
};

// Each call creates its own storage, so sources made here can share the literal key without
// touching each other's data.
template <class T>
std::shared_ptr<KeyValueDataSource<T>> InMemorySource(const std::string& identifier) {
    return std::make_shared<KeyValueDataSource<T>>(
        identifier, "key", std::make_shared<InMemoryKeyValueStorage>(),
        std::make_shared<Modules::Quarrin::Serialization::JsonTextSerializer>());
}

}  // namespace

TEST(DataSourceHub, SaveAllGoesOnAfterAFailureAndAggregatesIt) {
    DataSourceHub hub;
    std::vector<std::string> saved;
    hub.Add(std::make_shared<RecordingSource>("first", saved, false));
    hub.Add(std::make_shared<RecordingSource>("second", saved, true));
    hub.Add(std::make_shared<RecordingSource>("third", saved, false));
    // The second source throws, yet the third must still be saved. The hub collects the failure
    // and throws one aggregate error once it has gone through the sources.
    try {
        hub.SaveAll();
        FAIL() << "no aggregate error";
    } catch (const Core::AggregateException& error) {
        EXPECT_EQ(error.Message(), "One or more exceptions occurred in method 'SaveAll'.");
        // An assertion and not an expectation, because the next line indexes the first element.
        ASSERT_EQ(error.InnerExceptions().size(), 1u);
        EXPECT_EQ(Core::DescribeException(error.InnerExceptions()[0]), "disk full second");
    }
    // Three entries in the order of adding show that the failure neither stopped nor reordered the
    // saves.
    EXPECT_EQ(saved, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(DataSourceHub, CloseAllAndDeleteAllNameTheirMethodAndKeepSources) {
    DataSourceHub hub;
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    auto serializer = std::make_shared<Modules::Quarrin::Serialization::JsonTextSerializer>();
    auto source = std::make_shared<KeyValueDataSource<Profile>>("p", "key", storage, serializer);
    hub.Add(source);
    // The storage is empty, so loading creates a new model; nothing is stored under the key until
    // something saves.
    source->Load();
    source->TypedDataModel()->name = "saved on close";
    hub.CloseAll();
    // Closing unloads the model, and the key that now exists shows that it was saved on the way.
    EXPECT_FALSE(source->IsLoaded());
    EXPECT_TRUE(storage->ContainsKey("key"));
    // Deletion has to work on a source that is already closed. It removes the stored value but not
    // the registration, so the count stays at one.
    hub.DeleteAll();
    EXPECT_FALSE(storage->ContainsKey("key"));
    EXPECT_EQ(hub.Count(), 1);
}

TEST(DataSourceHub, RegistrationLookupAndRemoval) {
    DataSourceHub hub;
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    auto serializer = std::make_shared<Modules::Quarrin::Serialization::JsonTextSerializer>();
    // With an empty identifier both sources take the name of their model, "Profile". The twin has
    // a different key but the same identifier, and that is what the hub goes by.
    auto profile = std::make_shared<KeyValueDataSource<Profile>>("", "k1", storage, serializer);
    auto twin = std::make_shared<KeyValueDataSource<Profile>>("", "k2", storage, serializer);
    EXPECT_EQ(profile->Identifier(), "Profile");
    hub.Add(profile);
    EXPECT_THROW(hub.Add(twin), Core::ArgumentException);
    EXPECT_TRUE(hub.Contains("Profile"));
    // Lookup by pointer asks for this very instance. The twin's identifier is registered, but the
    // twin itself is not, so it is neither found nor able to remove the registered source.
    EXPECT_TRUE(hub.Contains(IDataSourceHub::SourcePtr(profile)));
    EXPECT_FALSE(hub.Contains(IDataSourceHub::SourcePtr(twin)));
    EXPECT_FALSE(hub.Remove(IDataSourceHub::SourcePtr(twin)));
    // The two lookups differ on a missing identifier: GetDataSource returns null, while At throws.
    EXPECT_EQ(hub.GetDataSource("missing"), nullptr);
    EXPECT_THROW(hub.At("missing"), Core::KeyNotFoundException);

    // Without an identifier the typed lookup uses the model's own name, here "Profile".
    EXPECT_EQ(DataSourceHubExtensions::GetDataSource<Profile>(hub), profile);
    // A missing source is null even in the typed lookup. The cast error is kept for a source that
    // exists but holds another model, as in the next call.
    EXPECT_EQ(DataSourceHubExtensions::GetDataSource<Settings>(hub, "absent"), nullptr);
    try {
        DataSourceHubExtensions::GetDataSource<Settings>(hub, "Profile");
        FAIL();
    } catch (const Core::InvalidCastException& error) {
        EXPECT_EQ(error.Message(),
                  "Unable to reinterpret a data source of type KeyValueDataSource as data source of type Settings");
    }
    EXPECT_TRUE(hub.Remove("Profile"));
    EXPECT_EQ(hub.Count(), 0);
}

TEST(DataSourceHub, ASecondSourceUnderOneIdentifierIsTheDuplicateKeyErrorAndLeavesTheFirst) {
    DataSourceHub hub;
    auto first = InMemorySource<Profile>("player");
    hub.Add(first);
    try {
        // The models differ, so this shows that identifiers are unique across the whole hub and
        // not per model type.
        hub.Add(InMemorySource<Settings>("player"));
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "An item with the same key has already been added. Key: player");
    }
    // A refused Add must leave the hub unchanged, with the first source still answering for the
    // identifier.
    EXPECT_EQ(hub.Count(), 1);
    EXPECT_EQ(hub.GetDataSource("player"), IDataSourceHub::SourcePtr(first));
}

TEST(KeyValueDataSource, AbsentKeyLoadsNewModelAndSaveStoresSerializerText) {
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    auto source = std::make_shared<KeyValueDataSource<Profile>>(
        "profile", storage, std::make_shared<Modules::Quarrin::Serialization::JsonTextSerializer>());
    EXPECT_FALSE(source->IsExists());
    source->Load();
    // "new" is the initial value of the model's name, so it marks a model that was created and not
    // read.
    EXPECT_EQ(source->TypedDataModel()->name, "new");
    // The after-load hook runs for a newly created model too, so models can rely on it for their
    // setup.
    EXPECT_EQ(source->TypedDataModel()->afterLoadCalls, 1);
    source->TypedDataModel()->level = 3;
    ASSERT_TRUE(source->Save());
    // Only the name and level are written; the model's hook counters stay out of the stored text.
    EXPECT_EQ(storage->Get("profile"), R"({"name":"new","level":3})");
    EXPECT_EQ(source->Peek()->level, 3);
    source->Delete();
    EXPECT_FALSE(source->IsExists());
}

TEST(KeyValueDataSource, UndeserializableValueIsLoggedAndGivesNewModel) {
    auto storage = std::make_shared<InMemoryKeyValueStorage>();
    storage->Set("profile", "{broken");
    auto source = std::make_shared<KeyValueDataSource<Profile>>(
        "profile", storage, std::make_shared<Modules::Quarrin::Serialization::JsonTextSerializer>());
    // The capture has to exist before Load, since the error is logged during that call.
    Engine::LogCapture log;
    source->Load();
    // Load does not throw on unreadable text: the caller gets a new model, and the log entry is
    // the only trace of the failure.
    EXPECT_EQ(source->TypedDataModel()->name, "new");
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
                        "Failed to deserialize object from data by key 'profile'. See below for details."));
}

TEST(DataSourceUtilities, ConvertToDataModelRejectsOtherTypes) {
    using Modules::Quarrin::Serialization::SerializableObject;
    // An empty object converts to null without an error; only an object holding another type is
    // refused.
    EXPECT_EQ(DataSourceUtilities::ConvertToDataModel<Profile>(SerializableObject()), nullptr);
    try {
        DataSourceUtilities::ConvertToDataModel<Profile>(SerializableObject::From<int>(4));
        FAIL();
    } catch (const Core::InvalidCastException& error) {
        EXPECT_EQ(error.Message(), "The type if data 'Int32' doesn't match expected type of data model 'Profile'");
    }
    EXPECT_EQ(DataSourceUtilities::GetPathFromIdentifier("Profile"), "Profile.dat");
}
