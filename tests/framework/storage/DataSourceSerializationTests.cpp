// The serializer named by the "Unsupported serializer type" messages is its registered class.
#include <gtest/gtest.h>

#include "core/types/TypeOf.h"
#include "framework/storage/DataSourceSerialization.h"
#include "framework/storage/ISerializer.h"

namespace DataSourceSerializationTests {

class ISerializerContract : public Modules::Quarrin::Serialization::ISerializer {};
// Neither a stream nor a string serializer, registered under a design name its C++ name does not share.
class OpaqueSerializerImpl final : public ISerializerContract {};
class UnregisteredSerializer final : public ISerializerContract {};

BREWDOCK_CLASS(OpaqueSerializerImpl, "Game.Serialization", "OpaqueSerializer") {}

}  // namespace DataSourceSerializationTests

using Modules::Quarrin::Storage::DataSourceSerialization;
using namespace DataSourceSerializationTests;

TEST(DataSourceSerialization, SerializerTypeNameIsTheFullNameOfItsRuntimeClass) {
    OpaqueSerializerImpl registered;
    const Modules::Quarrin::Serialization::ISerializer& seen = registered;
    EXPECT_EQ(DataSourceSerialization::SerializerTypeName(seen), "Game.Serialization.OpaqueSerializer");
    UnregisteredSerializer unregistered;
    EXPECT_EQ(DataSourceSerialization::SerializerTypeName(unregistered),
              "DataSourceSerializationTests.UnregisteredSerializer");
}
