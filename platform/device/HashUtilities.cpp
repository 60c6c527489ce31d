// The digests come from the engine's libcrypto wrapper; this file only salts and writes them out.
#include "platform/device/HashUtilities.h"

#include <vector>

#include "engine/crypto/Digest.h"
#include "framework/storage/StandardBase64.h"

namespace Modules::General {

namespace {

// Turns bytes or text into printable digests. The Md5Hash and Sha1Hash overloads choose the
// algorithm and end in the byte-span Hash, which appends the salt, computes the digest and has Hex
// write it out. Text enters through this view, which borrows the string's memory and must not
// outlive it. The keyed digest goes its own way and comes out as Base64.
std::span<const uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Hex(const std::vector<uint8_t>& digest) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (uint8_t byte : digest) {
        // The high half goes first: 0xA7 gives index 10, then 7, so "a7". A 20-byte SHA-1 becomes
        // 40 characters.
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

}  // namespace

std::string HashUtilities::Hash(std::span<const uint8_t> byteData, const std::string& salt, HashAlgorithm algorithm) {
    std::vector<uint8_t> data(byteData.begin(), byteData.end());
    // No separator is added: "ab" with the salt "c" digests the bytes of "abc".
    data.insert(data.end(), salt.begin(), salt.end());
    return Hex(algorithm == HashAlgorithm::MD5 ? Engine::Digest::Md5(data) : Engine::Digest::Sha1(data));
}

std::string HashUtilities::Hash(const std::string& textData, const std::string& salt, HashAlgorithm algorithm) {
    return Hash(BytesOf(textData), salt, algorithm);
}

std::string HashUtilities::Md5Hash(const std::string& textData, const std::string& salt) {
    return Hash(textData, salt, HashAlgorithm::MD5);
}

std::string HashUtilities::Md5Hash(std::span<const uint8_t> byteData, const std::string& salt) {
    return Hash(byteData, salt, HashAlgorithm::MD5);
}

std::string HashUtilities::Sha1Hash(const std::string& textData, const std::string& salt) {
    return Hash(textData, salt, HashAlgorithm::SHA1);
}

std::string HashUtilities::Sha1Hash(std::span<const uint8_t> byteData, const std::string& salt) {
    return Hash(byteData, salt, HashAlgorithm::SHA1);
}

std::string HashUtilities::SHA256HMAC(const std::string& textData, const std::string& key) {
    // The digest call takes the key first, the reverse of this method's parameters.
    return Quarrin::Io::StandardBase64::Encode(Engine::Digest::HmacSha256(BytesOf(key), BytesOf(textData)));
}

}  // namespace Modules::General
