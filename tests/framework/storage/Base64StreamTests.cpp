// The Base64 stream in each direction: what it supports, what it refuses, and that the base stream stays open.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/storage/Base64Stream.h"

using Modules::Quarrin::Io::Base64::Base64Stream;
using Modules::Quarrin::Io::Base64::Base64StreamMode;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Takes any callable, so calls with different return types can share it. Exceptions of other types
// pass through and fail the test.
template <class Action>
std::string NotSupportedMessage(Action action) {
    try {
        action();
    } catch (const Core::NotSupportedException& error) {
        return error.Message();
    }
    return "<no error>";
}

}  // namespace

TEST(Base64Stream, EncodeModeWritesBase64ToTheBaseStream) {
    auto base = std::make_shared<std::stringstream>();
    Base64Stream stream(base, Base64StreamMode::Encode);
    EXPECT_FALSE(stream.CanRead());
    EXPECT_TRUE(stream.CanWrite());
    EXPECT_FALSE(stream.CanSeek());
    stream.WriteByte('M');
    stream.WriteByte('a');
    // Two bytes are an unfinished group, so the flush writes it with padding for the time being.
    // The 'n' that follows completes it, and "TWFu" takes the place of "TWE=".
    stream.Flush();
    EXPECT_EQ(base->str(), "TWE=");
    const auto rest = Bytes("n!");
    stream.Write(rest, 0, 2);
    stream.Dispose();
    // Disposing withdraws the ability to write, though the base stream itself remains usable.
    EXPECT_FALSE(stream.CanWrite());
    EXPECT_EQ(base->str(), "TWFuIQ==");
    *base << ".";  // still open, position after the padding
    EXPECT_EQ(base->str(), "TWFuIQ==.");
}

TEST(Base64Stream, DecodeModeReadsBytesFromTheBaseStream) {
    auto base = std::make_shared<std::istringstream>("TWFuIQ==");
    Base64Stream stream(base, Base64StreamMode::Decode);
    EXPECT_TRUE(stream.CanRead());
    EXPECT_FALSE(stream.CanWrite());
    EXPECT_EQ(stream.ReadByte(), 'M');
    std::vector<uint8_t> buffer(4);
    // Two bytes are left from the first group and one comes from the second, so the read crosses a
    // group border and returns 3 of the 4 requested.
    EXPECT_EQ(stream.Read(buffer, 0, 4), 3);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 3), "an!");
    EXPECT_EQ(stream.ReadByte(), -1);
    stream.Flush();  // nothing to flush on an input
    stream.Dispose();
    EXPECT_FALSE(stream.CanRead());
}

// The message is the class name, which sets this refusal apart from the one for seeking. The
// decoder is given a complete group, so the refusal has nothing to do with missing input.
TEST(Base64Stream, TheOtherDirectionIsRefusedWithTheStreamName) {
    Base64Stream encoder(std::make_shared<std::stringstream>(), Base64StreamMode::Encode);
    // The buffer is large enough for the count, so a range error cannot get in ahead of the
    // refusal.
    std::vector<uint8_t> buffer(2);
    EXPECT_EQ(NotSupportedMessage([&] { encoder.ReadByte(); }), "Base64Stream");
    EXPECT_EQ(NotSupportedMessage([&] { encoder.Read(buffer, 0, 2); }), "Base64Stream");
    Base64Stream decoder(std::make_shared<std::stringstream>("TWFu"), Base64StreamMode::Decode);
    EXPECT_EQ(NotSupportedMessage([&] { decoder.WriteByte(1); }), "Base64Stream");
    EXPECT_EQ(NotSupportedMessage([&] { decoder.Write(buffer, 0, 2); }), "Base64Stream");
}

// The underlying stringstream could seek, so the refusal comes from the Base64 stream itself. Even
// reading the length or the position throws.
TEST(Base64Stream, SeekingIsNotSupportedInEitherMode) {
    for (auto mode : {Base64StreamMode::Encode, Base64StreamMode::Decode}) {
        Base64Stream stream(std::make_shared<std::stringstream>(), mode);
        const std::string expected = "Specified method is not supported.";
        EXPECT_EQ(NotSupportedMessage([&] { stream.Length(); }), expected);
        EXPECT_EQ(NotSupportedMessage([&] { stream.Position(); }), expected);
        EXPECT_EQ(NotSupportedMessage([&] { stream.SetPosition(0); }), expected);
        EXPECT_EQ(NotSupportedMessage([&] { stream.Seek(0, std::ios_base::beg); }), expected);
        EXPECT_EQ(NotSupportedMessage([&] { stream.SetLength(0); }), expected);
    }
}

TEST(Base64Stream, ConstructionChecks) {
    // The cast makes a mode value that the compiler accepts, so the constructor has to reject it
    // at run time.
    EXPECT_THROW(Base64Stream(std::make_shared<std::stringstream>(), static_cast<Base64StreamMode>(2)),
                 Core::NotImplementedException);
    EXPECT_THROW(Base64Stream(nullptr, Base64StreamMode::Encode), Core::ArgumentNullException);
    try {
        // Either kind of standard stream is accepted by the compiler for either mode. Whether its
        // direction fits the mode is found out in the constructor, before any byte is moved.
        Base64Stream(std::make_shared<std::istringstream>("x"), Base64StreamMode::Encode);
        // ADD_FAILURE records the failure and goes on, so the decode half below is still checked.
        ADD_FAILURE();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Stream was not writable.");
    }
    try {
        Base64Stream(std::make_shared<std::ostringstream>(), Base64StreamMode::Decode);
        ADD_FAILURE();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Stream was not readable.");
    }
}

// Neither Flush nor Dispose is called, so the single byte is still pending when the scope ends.
// The destructor has to complete the group with padding while the base stream is still alive.
TEST(Base64Stream, DestructionWritesTheLastGroup) {
    auto base = std::make_shared<std::stringstream>();
    {
        Base64Stream stream(base, Base64StreamMode::Encode);
        stream.WriteByte('f');
    }
    EXPECT_EQ(base->str(), "Zg==");
}
