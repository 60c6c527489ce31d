// JSON text serialization: the text form of a model, null, errors, and streams that are closed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/errors/Exception.h"
#include "framework/storage/JsonTextSerializer.h"
#include "tests/framework/storage/SerializerTestSupport.h"
#include "tests/support/TemporaryFolder.h"

using Modules::Quarrin::Serialization::Json;
using Modules::Quarrin::Serialization::JsonTextSerializer;
using Modules::Quarrin::Serialization::SerializableObject;
using Modules::Quarrin::Serialization::SerializableType;
using StorageTests::Profile;

TEST(JsonTextSerializer, WritesCompactTextAndReadsAnEqualModelBack) {
    JsonTextSerializer serializer;
    // Serialize and Deserialize pass values through SerializableObject, which holds a model
    // together with its type, so the serializer needs no template argument for the model.
    const std::string text = serializer.Serialize(SerializableObject::From(StorageTests::SampleProfile()));
    EXPECT_EQ(text,
              "{\"name\":\"Barista \xc3\xa9\",\"level\":42,\"coins\":12.5,\"vibration\":true,"
              "\"cups\":[\"Tulip\",\"Rosetta\"],\"scores\":{\"heart\":3,\"swan\":1},"
              "\"favourite\":{\"a\":1.0,\"r\":0.8,\"g\":0.6,\"b\":0.4}}");
    const SerializableObject read = serializer.Deserialize(text, SerializableType::Of<Profile>());
    // The result carries the type asked for in Deserialize, since the JSON text itself names none.
    EXPECT_EQ(read.Type(), std::type_index(typeid(Profile)));
    EXPECT_EQ(read.Get<Profile>(), StorageTests::SampleProfile());
}

TEST(JsonTextSerializer, NullReadsAsNoneUnlessAConverterTakesTheType) {
    JsonTextSerializer serializer;
    // A null never reaches Profile's from_json, which would fail at its first at("name"); the
    // caller gets an object without a value.
    EXPECT_FALSE(serializer.Deserialize("null", SerializableType::Of<Profile>()).HasValue());
    EXPECT_EQ(serializer.Serialize(SerializableObject()), "null");
    // Color has a converter that accepts null itself, so the same text gives a real value here,
    // with all four channels zero.
    const auto colour = serializer.Deserialize("null", SerializableType::Of<Engine::Color>());
    EXPECT_TRUE(Engine::ExactlyEqual(colour.Get<Engine::Color>(), Engine::Color(0, 0, 0, 0)));
    // Get fails in two distinct ways: an empty object raises the null error, while an object
    // holding another type raises the cast error.
    EXPECT_THROW(SerializableObject().Get<int>(), Core::NullReferenceException);
    EXPECT_THROW(colour.Get<int>(), Core::InvalidCastException);
}

TEST(JsonTextSerializer, ErrorsOfThePackageReachTheCaller) {
    JsonTextSerializer serializer;
    // The three inputs fail at different stages: cut-off text in the parser, then a well-formed
    // object in from_json, which reads "name" and stops at the missing "level", then a string that
    // cannot convert to int.
    EXPECT_THROW(serializer.Deserialize("{\"name\":", SerializableType::Of<Profile>()), Json::parse_error);
    EXPECT_THROW(serializer.Deserialize(R"({"name":"x"})", SerializableType::Of<Profile>()), Json::out_of_range);
    EXPECT_THROW(serializer.Deserialize(R"("text")", SerializableType::Of<int>()), Json::type_error);
}

TEST(JsonTextSerializer, SerializingIntoAStreamWritesTheTextAndClosesTheStream) {
    JsonTextSerializer serializer;
    // A string stream has no close operation, so closing shows up as badbit. str() reads the
    // buffer whatever the state, which is why the text can still be checked afterwards.
    auto memory = std::make_shared<std::ostringstream>();
    serializer.Serialize(memory, SerializableObject::From(std::vector<int>{1, 2}));
    EXPECT_EQ(memory->str(), "[1,2]");
    EXPECT_TRUE(memory->bad());

    const TestSupport::TemporaryFolder directory("serializer");
    // Binary mode on both the writing and the reading side keeps the bytes untranslated, so the
    // comparison below is exact.
    auto file = std::make_shared<std::ofstream>(directory / "profile.json", std::ios::binary);
    serializer.Serialize(file, SerializableObject::From(StorageTests::SampleProfile()));
    // Closing also flushes. The test still holds its own pointer to the stream, so without the
    // close the text could sit in the buffer when the file is read back.
    EXPECT_FALSE(file->is_open());
    std::ifstream in(directory / "profile.json", std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    // The stream form and the string form must agree byte for byte, so the file starts directly
    // with the JSON and has no byte order mark.
    EXPECT_EQ(written.str(), serializer.Serialize(SerializableObject::From(StorageTests::SampleProfile())));
}

TEST(JsonTextSerializer, DeserializingFromAStreamSkipsAByteOrderMarkAndClosesTheStream) {
    JsonTextSerializer serializer;
    auto withMark = std::make_shared<std::istringstream>("\xEF\xBB\xBF[3,4]");
    EXPECT_EQ(serializer.Deserialize(withMark, SerializableType::Of<std::vector<int>>()).Get<std::vector<int>>(),
              (std::vector<int>{3, 4}));
    EXPECT_TRUE(withMark->bad());

    // Closing must also happen when parsing throws; the exception passes through, and the stream
    // is still marked bad afterwards.
    auto broken = std::make_shared<std::istringstream>("[3,");
    EXPECT_THROW(serializer.Deserialize(broken, SerializableType::Of<std::vector<int>>()), Json::parse_error);
    EXPECT_TRUE(broken->bad());
}

TEST(JsonTextSerializer, StreamsThatAreMissingOrFailedAreRejected) {
    JsonTextSerializer serializer;
    try {
        serializer.Serialize(std::shared_ptr<std::ostream>(), SerializableObject::From(1));
        // Reached only when nothing was thrown; without it a serializer that accepts the null
        // stream would pass unnoticed.
        ADD_FAILURE();
    } catch (const Core::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "stream");
    }
    auto failed = std::make_shared<std::ostringstream>();
    // The stream still exists and has a buffer, so failbit alone must be enough to refuse it.
    failed->setstate(std::ios::failbit);
    try {
        serializer.Serialize(failed, SerializableObject::From(1));
        ADD_FAILURE();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Stream was not writable.");
    }
    auto unreadable = std::make_shared<std::istringstream>("1");
    unreadable->setstate(std::ios::badbit);
    EXPECT_THROW(serializer.Deserialize(unreadable, SerializableType::Of<int>()), Core::ArgumentException);
}
