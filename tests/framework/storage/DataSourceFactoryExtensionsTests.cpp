/*
 * Checks that the typed factory helpers leave the identifier empty and that the resulting source
 * still ends up named after its model class. A recording factory notes the identifier of each call
 * and then hands over to the real factory, so the sources under test are genuine. Each table row
 * calls one helper and states the path and scope, or the key, that the source must have.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/DataSourceFactoryExtensions.h"
#include "framework/storage/FileSystemDataSource.h"
#include "framework/storage/KeyValueDataSource.h"
#include "tests/framework/storage/DataSourceTestSupport.h"

using namespace Modules::Quarrin::Storage;
using DataSourceTests::Profile;

namespace {

// Remembers the identifier each call was given, so the test sees what the extensions pass on.
class RecordingFactory : public DataSourceFactory {
public:
    using DataSourceFactory::CreateDefaultDataSource;
    using DataSourceFactory::CreateDefaultFileSystemDataSource;
    using DataSourceFactory::CreateDefaultKeyValueDataSource;

    // The identifier is copied into the list before it is moved on, because a moved-from string
    // has no dependable value. Only the overloads with explicit kinds are overridden; the using
    // declarations keep the base class's other overloads visible beside them.
    std::shared_ptr<IDataSource> CreateDefaultDataSource(const DataModelKind& kind, std::string identifier) override {
        identifiers.push_back(identifier);
        return DataSourceFactory::CreateDefaultDataSource(kind, std::move(identifier));
    }
    std::shared_ptr<IDataSource> CreateDefaultKeyValueDataSource(const DataModelKind& kind, std::string identifier,
                                                                 std::string key) override {
        identifiers.push_back(identifier);
        return DataSourceFactory::CreateDefaultKeyValueDataSource(kind, std::move(identifier), std::move(key));
    }
    std::shared_ptr<IDataSource> CreateDefaultFileSystemDataSource(const DataModelKind& kind, std::string identifier,
                                                                   std::string path, StorageScope scope) override {
        identifiers.push_back(identifier);
        return DataSourceFactory::CreateDefaultFileSystemDataSource(kind, std::move(identifier), std::move(path),
                                                                    scope);
    }
    std::vector<std::string> identifiers;
};

}  // namespace

TEST(DataSourceFactoryExtensions, SourcesAreNamedAfterTheModelClass) {
    using Make = std::function<std::shared_ptr<IDataSourceOf<Profile>>(IDataSourceFactory&)>;
    struct Case {
        std::string method;
        // Each helper has different arguments, so a row wraps its call in a lambda that needs only
        // the factory.
        Make make;
        // What the source stands on: the file path and scope, or the key.
        std::string place;
        // Compared only for file sources; the key-value row fills it with Undefined just to
        // complete the row.
        StorageScope scope;
    };
    const Case cases[] = {
        {"CreateDefaultDataSource",
         [](IDataSourceFactory& f) { return DataSourceFactoryExtensions::CreateDefaultDataSource<Profile>(f); },
         "Profile.dat", StorageScope::Roaming},
        {"CreateDefaultFileSystemDataSource",
         [](IDataSourceFactory& f) {
             return DataSourceFactoryExtensions::CreateDefaultFileSystemDataSource<Profile>(f, "saves/p.bin",
                                                                                            StorageScope::Local);
         },
         "saves/p.bin", StorageScope::Local},
        {"CreateDefaultFileSystemDataSource without scope",
         [](IDataSourceFactory& f) {
             // Leaving out the scope must mean Roaming, as the row expects.
             return DataSourceFactoryExtensions::CreateDefaultFileSystemDataSource<Profile>(f, "p.bin");
         },
         "p.bin", StorageScope::Roaming},
        {"CreateDefaultKeyValueDataSource",
         [](IDataSourceFactory& f) {
             return DataSourceFactoryExtensions::CreateDefaultKeyValueDataSource<Profile>(f, "profile_key");
         },
         "profile_key", StorageScope::Undefined},
    };
    for (const Case& c : cases) {
        // A new factory per row makes the first recorded identifier the one passed by this row's
        // helper.
        RecordingFactory factory;
        auto source = c.make(factory);
        ASSERT_NE(source, nullptr) << c.method;
        // The helper passed an empty identifier, so this name was filled in from the model type.
        // In the first row it also yields the path: "Profile" becomes "Profile.dat".
        EXPECT_EQ(source->Identifier(), "Profile") << c.method;
        // Calling front() on an empty vector is undefined, so the test has to stop here if nothing
        // was recorded.
        ASSERT_FALSE(factory.identifiers.empty()) << c.method;
        // Only the first entry is checked, because a base method may create its source through
        // another overridden method, which would record a further entry.
        EXPECT_EQ(factory.identifiers.front(), "") << c.method;
        // The concrete class of the source decides which columns apply. A source that is not file
        // based must be a key-value one, or the assertion in the other branch ends the test.
        if (auto file = std::dynamic_pointer_cast<FileSystemDataSource<Profile>>(source)) {
            EXPECT_EQ(file->Path(), c.place) << c.method;
            EXPECT_EQ(file->Scope(), c.scope) << c.method;
        } else {
            auto keyed = std::dynamic_pointer_cast<KeyValueDataSource<Profile>>(source);
            ASSERT_NE(keyed, nullptr) << c.method;
            EXPECT_EQ(keyed->Key(), c.place) << c.method;
        }
    }
}
