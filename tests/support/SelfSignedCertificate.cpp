// Certificate making with the OpenSSL API, so tests need no openssl command and leave no key files behind.
#include "tests/support/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace TestSupport {

namespace {
// Builds the key and the certificate step by step in the constructor, and each OpenSSL result
// passes through one check that turns a failure into an exception naming the step. The key comes
// first because the certificate embeds its public half and is signed with its private half. Both
// raw pointers belong to the object from creation to destruction.
void Require(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("cannot make the test certificate: ") + step);
}
}  // namespace

SelfSignedCertificate::SelfSignedCertificate(const std::string& ipAddress) {
    try {
        privateKey = EVP_EC_gen("P-256");
        Require(privateKey != nullptr, "key");
        cert = X509_new();
        Require(cert != nullptr, "certificate");
        // X.509 counts versions from zero, so 2 means version 3, the one that allows the extension
        // added below.
        Require(X509_set_version(cert, 2) == 1, "version");
        Require(ASN1_INTEGER_set(X509_get_serialNumber(cert), 1) == 1, "serial number");
        Require(X509_gmtime_adj(X509_getm_notBefore(cert), -3600) != nullptr, "start");
        Require(X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600) != nullptr, "end");
        Require(X509_set_pubkey(cert, privateKey) == 1, "public key");

        X509_NAME* name = X509_get_subject_name(cert);
        Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                           reinterpret_cast<const unsigned char*>(ipAddress.c_str()), -1, -1, 0) == 1,
                "subject");
        // Subject and issuer are the same name, as a self-signed certificate needs.
        Require(X509_set_issuer_name(cert, name) == 1, "issuer");

        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        std::string alternative = "IP:" + ipAddress;
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternative.c_str());
        Require(extension != nullptr, "subject alternative name");
        bool added = X509_add_ext(cert, extension, -1) == 1;
        // X509_add_ext stores its own copy, so the extension is freed whether or not adding
        // worked; the result is checked only afterwards, or a throw would leak it.
        X509_EXTENSION_free(extension);
        Require(added, "subject alternative name");

        // Signing comes last because the signature covers every field set above. X509_sign returns
        // the signature's length, hence the test for more than zero.
        Require(X509_sign(cert, privateKey, EVP_sha256()) > 0, "signature");
    } catch (...) {
        // The destructor does not run when a constructor throws, so a half-built object is
        // released here. Both calls accept null, which covers a failure at the very first step.
        X509_free(cert);
        EVP_PKEY_free(privateKey);
        throw;
    }
}

SelfSignedCertificate::~SelfSignedCertificate() {
    X509_free(cert);
    EVP_PKEY_free(privateKey);
}

}  // namespace TestSupport
