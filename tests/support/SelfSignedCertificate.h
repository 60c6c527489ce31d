// A throw-away TLS identity for a loopback test server: key and certificate made in memory, never written to disk.
#pragma once

#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace TestSupport {

// An EC P-256 key and a certificate signed by itself, naming `ipAddress` as its subject and its one IP address,
// valid from an hour ago for a day. No trust store knows it, so a client that verifies certificates refuses it.
class SelfSignedCertificate {
public:
    explicit SelfSignedCertificate(const std::string& ipAddress = "127.0.0.1");  // throws std::runtime_error
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    X509* certificate() const { return cert; }
    EVP_PKEY* key() const { return privateKey; }

private:
    X509* cert = nullptr;
    EVP_PKEY* privateKey = nullptr;
};

}  // namespace TestSupport
