// Salted digests in lower-case hexadecimal over the UTF-8 bytes, and the Base64 keyed hash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/HashUtilities.h"

using Modules::General::HashAlgorithm;
using Modules::General::HashUtilities;

// Each row pins one digest per algorithm and checks it through several entry points: the text
// overload, the byte overload and, for SHA-1, the call that takes the algorithm as an argument. A
// change to how text becomes bytes in one overload alone would make them disagree.
TEST(HashUtilities, SaltedDigestsOfTextAndBytes) {
    struct Case {
        std::string text;
        std::string salt;
        const char* md5;
        const char* sha1;
    };
    // In the last row a hex escape runs on while hex digits follow, so \xA9 ends safely before
    // "llo"; a following letter from a to f would be swallowed into it.
    const Case cases[] = {
        {"abc", "", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abc", "salt", "1e21f6da01c5047e4bf45b0496bd6937", "99198dfc48e034c66356183f854eb322f607c1dd"},
        {"", "", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"h\xC3\xA9llo", "\xC3\x9Cn\xC3\xAF", "5b09345ad093cdd7016ff441200e83af",
         "bf944f0ab8b6c1d1eede691c1cb05ca63633a145"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " + " + c.salt);
        const std::vector<uint8_t> bytes(c.text.begin(), c.text.end());
        EXPECT_EQ(HashUtilities::Md5Hash(c.text, c.salt), c.md5);
        EXPECT_EQ(HashUtilities::Md5Hash(bytes, c.salt), c.md5);
        EXPECT_EQ(HashUtilities::Sha1Hash(c.text, c.salt), c.sha1);
        EXPECT_EQ(HashUtilities::Sha1Hash(bytes, c.salt), c.sha1);
        EXPECT_EQ(HashUtilities::Hash(c.text, c.salt, HashAlgorithm::SHA1), c.sha1);
    }
}

// The message comes first and the key second. The 32-byte result encodes to 44 characters, the
// last being one "=" of padding.
TEST(HashUtilities, KeyedHashIsPaddedBase64) {
    EXPECT_EQ(HashUtilities::SHA256HMAC("The quick brown fox jumps over the lazy dog", "key"),
              "97yD9DBThCSxMpjmqm+xQ+9NWaFJRhdZl0edvC0aPNg=");
    EXPECT_EQ(HashUtilities::SHA256HMAC("", ""), "thNnmggU2ex3L5XXeMNfxf8Wl8STcVZTxscSFEKSxa0=");
}
