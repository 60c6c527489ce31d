// One-shot libcrypto calls: EVP_Digest for the plain digests, HMAC for the keyed one.
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "core/errors/Exception.h"

namespace Engine {

namespace {

std::vector<uint8_t> Run(const EVP_MD* algorithm, std::span<const uint8_t> data) {
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, algorithm, nullptr) != 1)
        throw Core::InvalidOperationException("The digest could not be computed.");
    digest.resize(length);
    return digest;
}

}  // namespace

std::vector<uint8_t> Digest::Md5(std::span<const uint8_t> data) { return Run(EVP_md5(), data); }

std::vector<uint8_t> Digest::Sha1(std::span<const uint8_t> data) { return Run(EVP_sha1(), data); }

std::vector<uint8_t> Digest::HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // HMAC takes a null key pointer as "no key"; an empty key still needs a valid address.
    static const uint8_t noKey = 0;
    const uint8_t* keyBytes = key.empty() ? &noKey : key.data();
    if (HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), data.data(), data.size(), digest.data(), &length) ==
        nullptr)
        throw Core::InvalidOperationException("The digest could not be computed.");
    digest.resize(length);
    return digest;
}

}  // namespace Engine
