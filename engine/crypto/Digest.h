// Message digests and keyed hashes over OpenSSL's libcrypto, so code above the engine never links it directly.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Digest {
public:
    Digest() = delete;

    // The raw digest bytes (16, 20 and 32 of them); any thread may call.
    static std::vector<uint8_t> Md5(std::span<const uint8_t> data);
    static std::vector<uint8_t> Sha1(std::span<const uint8_t> data);
    static std::vector<uint8_t> HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data);
};

}  // namespace Engine
