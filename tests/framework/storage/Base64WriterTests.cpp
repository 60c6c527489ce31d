// Streaming Base64 encoding: standard vectors, provisional padding that later bytes overwrite, the final position.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/storage/Base64Writer.h"

using Modules::Quarrin::Io::Base64::Base64Writer;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Dispose comes before the text is read: until then one or two left-over bytes would still sit in
// the writer. An input whose length divides by three would hide that.
std::string Encode(const std::string& text) {
    auto output = std::make_shared<std::stringstream>();
    Base64Writer writer(output);
    const auto bytes = Bytes(text);
    writer.Write(bytes, 0, static_cast<int>(bytes.size()));
    writer.Dispose();
    return output->str();
}

// An output that can be written but has no position, like a pipe.
class AppendOnlyBuffer : public std::streambuf {
public:
    // Collects what arrives. The tests read it directly, since an ostream over this buffer has no
    // str().
    std::string text;

protected:
    // No put area is ever set up, so each character comes through here. Positioning is not
    // overridden, and the base class answers it with failure, which is what makes the position
    // unavailable.
    int_type overflow(int_type ch) override {
        if (ch != traits_type::eof()) text += static_cast<char>(ch);
        return ch;
    }
};

}  // namespace

TEST(Base64Writer, EncodesTheStandardVectors) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    // One byte left over gives two '=', two give one, and three give none. In the last row 0xFB
    // 0xEF splits into 62, 62 and 60, which are '+', '+' and '8'.
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"Man", "TWFu"},
        {"\xFF\xFE\xFD", "//79"},
        {"\xFB\xEF", "++8="},
    };
    for (const auto& c : cases) EXPECT_EQ(Encode(c.bytes), c.text) << c.bytes;
}

TEST(Base64Writer, EveryByteValueEncodes) {
    std::string all;
    // Appending single characters keeps the zero byte, which a C string would end at.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    const std::string text = Encode(all);
    EXPECT_EQ(text.size(), 344u);  // 86 groups, the last with two '='
    // The bytes 0, 1, 2 give "AAEC" and 3, 4, 5 give "AwQF".
    EXPECT_EQ(text.substr(0, 8), "AAECAwQF");
    // The tail is 252, 253, 254 as "/P3+" and then 255 alone as "/w==".
    EXPECT_EQ(text.substr(text.size() - 8), "/P3+/w==");
}

TEST(Base64Writer, FlushWritesAValidProvisionalEndThatLaterBytesOverwrite) {
    auto output = std::make_shared<std::stringstream>();
    Base64Writer writer(output);
    writer.Write('M');
    writer.Write('a');
    writer.Flush();
    EXPECT_EQ(output->str(), "TWE=");
    EXPECT_EQ(output->tellp(), 0);  // back at the group's start
    writer.Flush();                 // nothing new: nothing written
    EXPECT_EQ(output->str(), "TWE=");
    // The third byte completes the group, which is written at once and without a flush. It lands
    // on the provisional text because the position was moved back.
    writer.Write('n');
    EXPECT_EQ(output->str(), "TWFu");
    writer.Dispose();
    // Dispose adds nothing here, as no partial group is left. Flushing on the way gives the same
    // text as writing in one go.
    EXPECT_EQ(output->str(), Encode("Man"));
}

TEST(Base64Writer, OneByteFlushedThenMore) {
    auto output = std::make_shared<std::stringstream>();
    Base64Writer writer(output);
    writer.Write('f');
    writer.Flush();
    EXPECT_EQ(output->str(), "Zg==");
    // The group now holds two bytes and is written again from its start, so the output is still
    // four characters long.
    writer.Write('o');
    writer.Flush();
    EXPECT_EQ(output->str(), "Zm8=");
    const auto rest = Bytes("obar");
    // The first 'o' completes the open group as "Zm9v", and "bar" forms the next one.
    writer.Write(rest, 0, 4);
    writer.Flush();
    EXPECT_EQ(output->str(), "Zm9vYmFy");
    writer.Dispose();
    EXPECT_EQ(output->str(), "Zm9vYmFy");
}

TEST(Base64Writer, DisposeLeavesThePositionAfterThePadding) {
    // The two runs reach Dispose from different positions: at the group's start, after a flush or
    // without one. Since a flush leaves its padded text ahead of the position, Dispose must move
    // past it, or the '!' would overwrite the 'T'.
    for (bool flushedFirst : {false, true}) {
        auto output = std::make_shared<std::stringstream>();
        {
            Base64Writer writer(output);
            writer.Write('M');
            if (flushedFirst) writer.Flush();
            writer.Dispose();
        }
        *output << "!";  // the caller goes on writing after the encoded text
        EXPECT_EQ(output->str(), "TQ==!") << flushedFirst;
    }
}

TEST(Base64Writer, TheDestructorDisposes) {
    // Declared outside the inner scope, so the text can be read after the writer is gone.
    auto output = std::make_shared<std::stringstream>();
    {
        Base64Writer writer(output);
        writer.Write('f');
        writer.Write('o');
    }
    EXPECT_EQ(output->str(), "Zm8=");
}

TEST(Base64Writer, FlushOfAPartialGroupNeedsAPosition) {
    // Declared first so that it is destroyed last: the ostream only points to it, and the writer
    // may still write through that stream.
    AppendOnlyBuffer buffer;
    auto output = std::make_shared<std::ostream>(&buffer);
    Base64Writer writer(output);
    writer.Write(Bytes("Man"), 0, 3);  // complete groups need no position
    EXPECT_EQ(buffer.text, "TWFu");
    writer.Write('M');
    try {
        // The flush would have to come back later to overwrite the padding, so it refuses before
        // writing a character. The pending 'M' is kept, and Dispose still writes it as "TQ==".
        writer.Flush();
        ADD_FAILURE();
    } catch (const Core::NotSupportedException& error) {
        EXPECT_EQ(error.Message(), "Stream does not support seeking.");
    }
    EXPECT_EQ(buffer.text, "TWFu");  // nothing half-written
    writer.Dispose();                // the final form needs no position
    EXPECT_EQ(buffer.text, "TWFuTQ==");
}

TEST(Base64Writer, WriteRangeChecks) {
    auto output = std::make_shared<std::stringstream>();
    Base64Writer writer(output);
    const auto bytes = Bytes("abcdef");
    // A count of zero or less writes nothing and raises no error, even when it is negative.
    writer.Write(bytes, 3, 0);
    writer.Write(bytes, 0, -2);
    EXPECT_EQ(output->str(), "");
    // Offset 4 plus count 3 is 7, beyond the 6 bytes available. A negative offset is reported with
    // a different exception type.
    EXPECT_THROW(writer.Write(bytes, 4, 3), Core::ArgumentException);
    EXPECT_THROW(writer.Write(bytes, -1, 1), Core::ArgumentOutOfRangeException);
    // Offset 3 plus count 3 reaches the end exactly and is allowed. The clean "ZGVm" for "def"
    // also shows that the refused calls left no bytes behind in the group.
    writer.Write(bytes, 3, 3);
    EXPECT_EQ(output->str(), "ZGVm");
}

TEST(Base64Writer, DisposeOnceThenRefusesWrites) {
    auto output = std::make_shared<std::stringstream>();
    Base64Writer writer(output);
    writer.Write('f');
    writer.Dispose();
    // A second Dispose must not write the last group again, so the text stays a single "Zg==".
    writer.Dispose();
    EXPECT_EQ(output->str(), "Zg==");
    EXPECT_THROW(writer.Write('o'), Core::ObjectDisposedException);
    EXPECT_THROW(Base64Writer(nullptr), Core::ArgumentNullException);
}

TEST(Base64Writer, AutoDisposeReleasesTheOutputAfterTheLastGroup) {
    // Declared before the stream, because the deleter writes to it and must find it alive.
    std::string atRelease;
    // The deleter runs when the last reference goes and copies the text at that moment. That makes
    // the order visible: had the writer released the stream before finishing the group, the copy
    // would be empty.
    std::shared_ptr<std::stringstream> output(new std::stringstream, [&](std::stringstream* stream) {
        atRelease = stream->str();
        delete stream;
    });
    std::weak_ptr<std::stringstream> watch = output;
    // Moving leaves the writer as the only owner; a reference kept here would stop the stream from
    // being released.
    Base64Writer writer(std::move(output), true);
    EXPECT_TRUE(writer.AutoDisposeBaseStream());
    writer.Write('f');
    writer.Dispose();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(writer.BaseStream(), nullptr);
    EXPECT_EQ(atRelease, "Zg==");
}
