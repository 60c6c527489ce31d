// Whole-buffer standard Base64: the RFC 4648 vectors, white space, and every kind of malformed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/storage/StandardBase64.h"

using Modules::Quarrin::Io::StandardBase64;

namespace {

// Takes the characters as raw bytes, without a terminating zero.
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

TEST(StandardBase64, EncodesAndDecodesTheRfcVectors) {
    // The lengths 0 to 6 cover each remainder modulo 3. For "fo" the 16 bits split into 011001,
    // 100110 and 1111 filled up to 111100, that is 25, 38 and 60, or "Zm8", and one "=" completes
    // the group of four.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(StandardBase64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(StandardBase64::Decode(encoded), Bytes(plain));
    }
    // These bits split into 62, 63, 62, 63, the two values on which the standard and URL alphabets
    // differ.
    const std::vector<uint8_t> high = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(StandardBase64::Encode(high), "+/+/");
    EXPECT_EQ(StandardBase64::Decode("+/+/"), high);
}

TEST(StandardBase64, SkipsWhiteSpace) {
    EXPECT_EQ(StandardBase64::Decode(" Zm9v\r\nYmFy\t"), Bytes("foobar"));
    // White space is also allowed between the data and its padding.
    EXPECT_EQ(StandardBase64::Decode("Zg =="), Bytes("f"));
}

TEST(StandardBase64, MalformedTextFailsWithTheFormatError) {
    // Covers missing padding, too much of it, data after padding, a foreign character, non-ASCII
    // bytes and the URL alphabet's "-". All share one message, so callers cannot tell the causes
    // apart by it.
    const std::string malformed[] = {"Zg=", "Zg", "Z===", "====", "Zg=a", "=Zg=", "Zm9v!A==", "Zm9\xc3\xa9", "Zm-v"};
    for (const std::string& text : malformed) {
        try {
            StandardBase64::Decode(text);
            ADD_FAILURE() << text;
        } catch (const Core::FormatException& error) {
            EXPECT_EQ(error.Message(),
                      "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
                      "padding characters, or an illegal character among the padding characters.")
                << text;
        }
    }
}
