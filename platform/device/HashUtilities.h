// Digests of bytes or text, optionally salted, as lower-case hexadecimal; and the Base64 HMAC-SHA256 of a text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Modules::General {

enum class HashAlgorithm { MD5, SHA1 };

// Texts are taken as their UTF-8 bytes. A non-empty salt's UTF-8 bytes follow the data; an empty salt adds
// nothing. Digests are two lower-case hexadecimal digits per byte, in byte order. Any thread.
class HashUtilities {
public:
    HashUtilities() = delete;

    static std::string Hash(std::span<const uint8_t> byteData, const std::string& salt, HashAlgorithm algorithm);
    static std::string Hash(const std::string& textData, const std::string& salt, HashAlgorithm algorithm);
    static std::string Md5Hash(const std::string& textData, const std::string& salt = "");
    static std::string Md5Hash(std::span<const uint8_t> byteData, const std::string& salt = "");
    static std::string Sha1Hash(const std::string& textData, const std::string& salt = "");
    static std::string Sha1Hash(std::span<const uint8_t> byteData, const std::string& salt = "");
    // Standard Base64 (padded) of HMAC-SHA256 keyed with the key's UTF-8 bytes.
    static std::string SHA256HMAC(const std::string& textData, const std::string& key);
};

}  // namespace Modules::General
