// Data-source identifiers are the models' descriptor names, so the files they name never change with the compiler.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "framework/storage/DataSourceFactory.h"
#include "framework/storage/DataSourceFactoryExtensions.h"
#include "framework/storage/DataSourceUtilities.h"
#include "tests/framework/storage/DataSourceTestSupport.h"

namespace DataSourceIdentifierTests {

using Modules::Quarrin::Serialization::Json;
using Modules::Quarrin::Storage::DataModel;

// The C++ class is spelled differently from its design name: an identifier built from the compiler's name would
// be "SaveSlotModel".
struct SaveSlotModel : DataModel {
    int slot = 0;
};
inline void to_json(Json& node, const SaveSlotModel& value) { node = {{"slot", value.slot}}; }
inline void from_json(const Json& node, SaveSlotModel& value) { node.at("slot").get_to(value.slot); }

struct Career {
    // Nested on purpose, to see whether the outer class gets into the identifier.
    struct Progress : DataModel {};
};
// An empty object and not null, so a model without fields still makes a valid document. Reading
// has nothing to fetch and ignores the node.
inline void to_json(Json& node, const Career::Progress&) { node = Json::object(); }
inline void from_json(const Json&, Career::Progress&) {}

// A generic model: the design names it by its definition and arity.
template <class T>
struct Box : DataModel {};
inline const Core::Type* BoxDefinition() {
    // The static is built once and shared by every Box<T>, so all instances point at the same
    // generic definition.
    static const Core::Type* const definition =
        Core::Type::Define({.namespaceName = "DataSourceIdentifierTests", .name = "Box", .genericParameters = {{"T"}}});
    return definition;
}
// This and the next function are written as templates to cover every T. They are found through the
// argument's type, so they must stay in the namespace of Box.
template <class T>
Core::TypeNaming BrewdockTypeNaming(Core::TypeTag<Box<T>>) {
    return Core::GenericInstance<T>(BoxDefinition());
}
template <class T>
void BrewdockDescribeType(Core::TypeTag<Box<T>>, Core::TypeBuilder<Box<T>>& type) {
    type.template Base<DataModel>();
}

BREWDOCK_CLASS(SaveSlotModel, "Game.Saves", "SaveSlot") { type.Base<DataModel>(); }
BREWDOCK_CLASS(Career, "Game.Saves", "Career") {}
// The nested type is registered under its short name and linked to Career as its outer class, so
// the registration above has to describe Career.
BREWDOCK_CLASS(Career::Progress, Core::NestedIn<Career>(), "Progress") { type.Base<DataModel>(); }

}  // namespace DataSourceIdentifierTests

using Modules::Quarrin::Storage::DataSourceUtilities;
using namespace DataSourceIdentifierTests;

TEST(DataSourceUtilities, IdentifiersAreTheModelsDescriptorNames) {
    struct Case {
        // Each row stores a pointer to one instantiation, which lets a single loop call the
        // template for different models.
        std::function<std::string()> identifier;
        std::string expected;
    };
    const Case cases[] = {
        {&DataSourceUtilities::GetIdentifierFromType<DataSourceTests::Profile>, "Profile"},
        {&DataSourceUtilities::GetIdentifierFromType<SaveSlotModel>, "SaveSlot"},
        {&DataSourceUtilities::GetIdentifierFromType<Career::Progress>, "Progress"},
        {&DataSourceUtilities::GetIdentifierFromType<Box<int>>, "Box`1"},
    };
    // The results are the short names alone: no namespace, and for Progress no outer class.
    // Box<int> gives "Box`1", where the 1 counts its type parameters, so the argument int does not
    // appear.
    for (const Case& c : cases) EXPECT_EQ(c.identifier(), c.expected);
}

TEST(DataSourceUtilities, DefaultSourceWithoutIdentifierWritesTheDescriptorNamedFile) {
    // Has to come before the source is used and live until the end, because the default source
    // finds its folder through the attached host.
    DataSourceTests::AttachedStorage storage;
    Modules::Quarrin::Storage::DataSourceFactory factory;
    auto source =
        Modules::Quarrin::Storage::DataSourceFactoryExtensions::CreateDefaultDataSource<SaveSlotModel>(factory);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Identifier(), "SaveSlot");
    source->Load();
    // Changed after loading, since there is no file yet and Load supplies a new model to edit.
    source->TypedDataModel()->slot = 2;
    ASSERT_TRUE(source->Save());
    EXPECT_TRUE(std::filesystem::exists(storage.Roaming() / "SaveSlot.dat"));
    // Also rules out a file under the C++ name, which the check for the right file alone would not
    // notice.
    EXPECT_FALSE(std::filesystem::exists(storage.Roaming() / "SaveSlotModel.dat"));
}
