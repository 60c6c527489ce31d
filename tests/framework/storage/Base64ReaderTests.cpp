// Streaming Base64 decoding: groups over several calls, '=' anywhere in a group, exact error texts.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/storage/Base64Reader.h"
#include "framework/storage/Base64Writer.h"

using Modules::Quarrin::Io::Base64::Base64Reader;
using Modules::Quarrin::Io::Base64::Base64Writer;

namespace {

std::shared_ptr<std::istream> Input(const std::string& text) { return std::make_shared<std::istringstream>(text); }

// ReadByte gives 0 to 255, or -1 at the end. The value stays an int until after the test, because
// as a signed char the byte 0xFF would look like the end.
std::string DecodeAll(const std::string& text) {
    Base64Reader reader(Input(text));
    std::string bytes;
    for (int value = reader.ReadByte(); value >= 0; value = reader.ReadByte()) bytes += static_cast<char>(value);
    return bytes;
}

// Catches only the named type. Another exception leaves the helper and fails the test, and the
// fallback text matches none of the expected messages.
template <class Error>
std::string MessageOf(const std::string& text) {
    try {
        DecodeAll(text);
    } catch (const Error& error) {
        return error.Message();
    }
    return "<no error>";
}

}  // namespace

TEST(Base64Reader, DecodesTheStandardVectors) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    // The rows cover each remainder and the last two alphabet characters. For "Zg==", Z is 25 and
    // g is 32, so the byte is 25 * 4 + 32 / 16 = 102, which is 'f'.
    const Case cases[] = {
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {"Zm9vYmE=", "fooba"},
        {"Zm9vYmFy", "foobar"},
        {"//79", "\xFF\xFE\xFD"},
        {"++8=", "\xFB\xEF"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeAll(c.text), c.bytes) << c.text;
}

TEST(Base64Reader, AGroupGivesThreeBytesOverThreeCallsThenTheEnd) {
    auto input = std::make_shared<std::istringstream>("TWFu");
    Base64Reader reader(input);
    EXPECT_EQ(reader.ReadByte(), 'M');
    EXPECT_EQ(input->tellg(), 4);  // the whole group was read at once
    EXPECT_EQ(reader.ReadByte(), 'a');
    EXPECT_EQ(reader.ReadByte(), 'n');
    EXPECT_EQ(reader.ReadByte(), -1);
    // The end is a lasting state: asking again gives -1 again and no error.
    EXPECT_EQ(reader.ReadByte(), -1);
    Base64Reader empty(Input(""));
    EXPECT_EQ(empty.ReadByte(), -1);
}

TEST(Base64Reader, PaddingCountsWhereverItStands) {
    // Characters and padding are counted separately. "T=Q=" has the digits T and Q and two '=', so
    // it gives one byte just like "TQ==". "TW=E" has three digits and one '=', so it gives two.
    EXPECT_EQ(DecodeAll("T=Q="), DecodeAll("TQ=="));
    EXPECT_EQ(DecodeAll("T=Q="), "M");
    EXPECT_EQ(DecodeAll("TW=E"), "Ma");
}

TEST(Base64Reader, InputEndingInsideAGroupFails) {
    // The groups break off after three, one, two and three characters. Leaving out the final '='
    // is not forgiven either, as "TQ=" shows.
    for (const char* text : {"QUJ", "Q", "TWFuQU", "TQ="}) {
        EXPECT_EQ(MessageOf<Core::EndOfStreamException>(text), "Unexpected end of stream.") << text;
    }
}

TEST(Base64Reader, CharactersOutsideTheAlphabetFail) {
    // Whitespace and line breaks are not skipped, and '-' and '_' from the URL alphabet are not
    // accepted. "A===" fails because one digit carries six bits, too few for a byte.
    for (const char* text : {"TW Fu", "TWFu\n", "\rTWFu", "TW-u", "TW_u", "TWFu\tTWFu", "A===", "===="}) {
        EXPECT_EQ(MessageOf<Core::FormatException>(text), "Non-valid character in base64") << text;
    }
}

TEST(Base64Reader, BytesDecodedBeforeAnErrorStayDelivered) {
    Base64Reader reader(Input("TWFu TWFu"));
    std::vector<uint8_t> buffer(10, 0);
    // The first group fills positions 1 to 3, then the group beginning with the space throws. The
    // caller gets no count, but the bytes already stored are not taken back.
    EXPECT_THROW(reader.Read(buffer, 1, 6), Core::FormatException);
    EXPECT_EQ(std::string(buffer.begin() + 1, buffer.begin() + 4), "Man");
}

TEST(Base64Reader, ReadFillsTheBufferFromTheOffset) {
    Base64Reader reader(Input("Zm9vYmFy"));
    std::vector<uint8_t> buffer(8, '.');
    // A count of zero or less returns 0 and consumes no input, which is why the next read still
    // begins with "foob".
    EXPECT_EQ(reader.Read(buffer, 2, 0), 0);
    EXPECT_EQ(reader.Read(buffer, 2, -1), 0);
    // Four bytes end inside the second group. Its other two, 'a' and 'r', stay in the reader and
    // are what the next call delivers.
    EXPECT_EQ(reader.Read(buffer, 2, 4), 4);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "..foob..");
    EXPECT_EQ(reader.Read(buffer, 0, 8), 2);  // fewer only at the end
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 2), "ar");
    EXPECT_EQ(reader.Read(buffer, 0, 8), 0);
    // Offset 6 plus count 3 is 9, past the buffer's 8. This is checked even though the input is
    // already at its end.
    EXPECT_THROW(reader.Read(buffer, 6, 3), Core::ArgumentException);
    EXPECT_THROW(reader.Read(buffer, -1, 1), Core::ArgumentOutOfRangeException);
}

TEST(Base64Reader, RoundTripsEveryByteValueThroughTheWriter) {
    std::vector<uint8_t> all;
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    }
    // The lengths 768, 767 and 766 leave remainders 0, 2 and 1 when divided by 3, so the text ends
    // with no, one and two '='.
    for (std::size_t length : {all.size(), all.size() - 1, all.size() - 2}) {
        auto text = std::make_shared<std::stringstream>();
        {
            // The scope ends the writer before reading starts, because its destructor writes the
            // last group.
            Base64Writer writer(text);
            writer.Write(all, 0, static_cast<int>(length));
        }
        Base64Reader reader(text);
        // Five bytes larger than needed, so Read has to meet the end and return the true length.
        std::vector<uint8_t> decoded(length + 5);
        EXPECT_EQ(reader.Read(decoded, 0, static_cast<int>(decoded.size())), static_cast<int>(length));
        decoded.resize(length);
        EXPECT_EQ(decoded, std::vector<uint8_t>(all.begin(), all.begin() + static_cast<long>(length)));
    }
}

TEST(Base64Reader, DisposeOnceAndAutoDispose) {
    auto input = std::make_shared<std::istringstream>("TWFu");
    std::weak_ptr<std::istringstream> watch = input;
    // Moving hands over the only strong reference. The weak pointer can then show that Dispose let
    // the stream go, while the second Dispose has no effect.
    Base64Reader owning(std::move(input), true);
    owning.Dispose();
    owning.Dispose();
    EXPECT_TRUE(watch.expired());
    EXPECT_THROW(owning.ReadByte(), Core::ObjectDisposedException);

    auto kept = std::make_shared<std::istringstream>("TWFu");
    {
        // Without the second argument the reader leaves the stream alone when it is destroyed.
        Base64Reader reader(kept);
        EXPECT_EQ(reader.ReadByte(), 'M');
    }
    EXPECT_TRUE(kept->good());  // the caller's stream stays usable
    EXPECT_THROW(Base64Reader(nullptr), Core::ArgumentNullException);
}
