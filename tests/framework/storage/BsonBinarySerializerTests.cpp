// BSON serialization: the string form is Base64 of the document, streams are closed, and what fails how.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/storage/BsonBinarySerializer.h"
#include "framework/storage/StandardBase64.h"
#include "tests/framework/storage/SerializerTestSupport.h"

using Modules::Quarrin::Io::StandardBase64;
using Modules::Quarrin::Serialization::BsonBinarySerializer;
using Modules::Quarrin::Serialization::Json;
using Modules::Quarrin::Serialization::SerializableObject;
using Modules::Quarrin::Serialization::SerializableType;
using StorageTests::Profile;

// The expected text is built by hand from the same tree the serializer would use, so the test pins
// the format itself and not just that it reads back.
TEST(BsonBinarySerializer, TheStringFormIsBase64OfTheBsonDocument) {
    BsonBinarySerializer serializer;
    const Profile profile = StorageTests::SampleProfile();
    const std::string text = serializer.Serialize(SerializableObject::From(profile));

    const Json tree = serializer.CreateDefaultSerializer()->ToJson(profile);
    // Comparing with the encoder's own output fixes the order of steps: object to JSON tree, tree
    // to BSON bytes, bytes to Base64.
    EXPECT_EQ(text, StandardBase64::Encode(Json::to_bson(tree)));
    EXPECT_EQ(Json::from_bson(StandardBase64::Decode(text)), tree);
    // Some Base64 writers wrap long output, so this keeps the text on one line.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

TEST(BsonBinarySerializer, ARecordSerializedToTextReadsBackEqual) {
    BsonBinarySerializer serializer;
    const std::string text = serializer.Serialize(SerializableObject::From(StorageTests::SampleProfile()));
    EXPECT_EQ(serializer.Deserialize(text, SerializableType::Of<Profile>()).Get<Profile>(),
              StorageTests::SampleProfile());
}

TEST(BsonBinarySerializer, StreamsCarryTheDocumentAndAreClosed) {
    BsonBinarySerializer serializer;
    auto out = std::make_shared<std::ostringstream>();
    serializer.Serialize(out, SerializableObject::From(StorageTests::SampleProfile()));
    // The stream's bad bit is how a test can see that the serializer closed it. The buffer stays
    // readable through str(), which does not look at the stream state.
    EXPECT_TRUE(out->bad());
    const std::string bytes = out->str();
    // The stream gets the raw BSON bytes, and Base64 is added only by the string overload, so
    // encoding the bytes must give the same text.
    EXPECT_EQ(StandardBase64::Encode(std::vector<uint8_t>(bytes.begin(), bytes.end())),
              serializer.Serialize(SerializableObject::From(StorageTests::SampleProfile())));

    // One document is read; what follows it is left alone.
    auto in = std::make_shared<std::istringstream>(bytes + "trailing");
    // A BSON document starts with its own length, which is how the reader knows to stop before
    // "trailing".
    EXPECT_EQ(serializer.Deserialize(in, SerializableType::Of<Profile>()).Get<Profile>(),
              StorageTests::SampleProfile());
    EXPECT_TRUE(in->bad());

    // Half the bytes still begin with the full document's length, so the reader runs out of input
    // and raises a parse error. The stream must end up closed on this path as well.
    auto truncated = std::make_shared<std::istringstream>(bytes.substr(0, bytes.size() / 2));
    EXPECT_THROW(serializer.Deserialize(truncated, SerializableType::Of<Profile>()), Json::parse_error);
    EXPECT_TRUE(truncated->bad());
}

TEST(BsonBinarySerializer, OnlyObjectsMakeDocuments) {
    BsonBinarySerializer serializer;
    // A BSON document must be an object at its top level, so a bare number is refused by the JSON
    // library.
    EXPECT_THROW(serializer.Serialize(SerializableObject::From(5)), Json::type_error);
    auto out = std::make_shared<std::ostringstream>();
    EXPECT_THROW(serializer.Serialize(out, SerializableObject::From(std::vector<int>{1})), Json::type_error);
    EXPECT_TRUE(out->bad()) << "the stream is closed when serializing fails too";
}

TEST(BsonBinarySerializer, InvalidBase64FailsWithTheDecodersFormatError) {
    BsonBinarySerializer serializer;
    try {
        // The asterisk is outside the Base64 alphabet, so decoding fails before any BSON is
        // parsed. Reaching the next line means nothing was thrown.
        serializer.Deserialize("not*base64", SerializableType::Of<Profile>());
        ADD_FAILURE();
    } catch (const Core::FormatException& error) {
        EXPECT_EQ(error.Message(), StandardBase64::InvalidTextMessage);
    }
}
