// The libcrypto wrapper against the published test vectors of each algorithm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/crypto/Digest.h"

using Engine::Digest;

namespace {

// Runs fixed inputs through each digest and compares the result with a known answer as lower-case
// hex. Bytes turns test text into the byte vectors the digests take, and Hex turns their output
// back into text that a failure can print.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        // The high four bits go first and leading zeros are kept, so 0x0b becomes "0b" and each
        // byte gives two characters.
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

}  // namespace

TEST(Digest, PlainDigestsMatchThePublishedVectors) {
    EXPECT_EQ(Hex(Digest::Md5(Bytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Digest::Md5(Bytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex(Digest::Sha1(Bytes(""))), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Hex(Digest::Sha1(Bytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // A million bytes fill exactly 15625 SHA-1 blocks of 64 bytes, which covers chaining across
    // blocks and puts the padding in a block of its own.
    const std::string million(1000000, 'a');
    EXPECT_EQ(Hex(Digest::Sha1(Bytes(million))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Digest, HmacSha256MatchesTheRfc4231Vectors) {
    EXPECT_EQ(Hex(Digest::HmacSha256(Bytes("Jefe"), Bytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Parentheses matter here: they give twenty bytes of 0x0b, while braces would give two bytes,
    // 20 and 11.
    const std::vector<uint8_t> key(20, 0x0b);
    EXPECT_EQ(Hex(Digest::HmacSha256(key, Bytes("Hi There"))),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(Hex(Digest::HmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad")
        << "an empty key and text still hash";
}
