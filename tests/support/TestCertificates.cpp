/*
 * Builds the test PKI in memory with OpenSSL: a self-signed CA on a P-256 key, then three leaf
 * certificates, each on a fresh key, two signed by the CA and one by its own key. The PEM texts
 * are copied into std::string values and the OpenSSL keys and certificates are freed once copied;
 * the CA's PEM is also written to a temporary file. TestPki builds all of it on the first call
 * only, even when threads race, and removes the file at process exit.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

namespace {

EVP_PKEY* NewKey()
{
    // Failure throws rather than returning null, so the callers need no null check on the key.
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    if (key == nullptr)
        throw std::runtime_error("test key generation failed");
    return key;
}

std::string KeyPem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // The memory BIO's buffer is owned by the BIO, so the text is copied out before BIO_free
    // releases it.
    std::string pem(data, static_cast<size_t>(n));
    BIO_free(bio);
    return pem;
}

std::string CertPem(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<size_t>(n));
    BIO_free(bio);
    return pem;
}

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are set so that extensions drawing on either certificate can be filled
    // in; no config database is used.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (ext == nullptr)
        throw std::runtime_error("test certificate extension failed");
    // X509_add_ext keeps its own copy, so the extension is freed here; -1 appends it last.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for subjectKey; signed by issuerKey/issuer, or by itself when issuer is null.
X509* MakeCert(EVP_PKEY* subjectKey, const std::string& commonName, X509* issuer,
               EVP_PKEY* issuerKey, bool isCa, const std::vector<std::string>& names, long serial)
{
    X509* cert = X509_new();
    // OpenSSL counts versions from zero, so 2 makes an X.509 v3 certificate, which the extensions
    // below require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Valid from one hour ago, to tolerate clock skew, until 30 days ahead (2,592,000 seconds).
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24 * 30);
    X509_set_pubkey(cert, subjectKey);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    // With no issuer the certificate names itself as issuer, which makes it self-signed together
    // with the key choice at the signing step.
    X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : name);
    X509* issuerCert = issuer != nullptr ? issuer : cert;
    if (isCa) {
        AddExtension(cert, issuerCert, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, issuerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert, issuerCert, NID_basic_constraints, "CA:FALSE");
        std::string san;
        for (const std::string& n : names) {
            if (!san.empty())
                san += ",";
            san += (n.find_first_not_of("0123456789.") == std::string::npos ? "IP:" : "DNS:") + n;
        }
        AddExtension(cert, issuerCert, NID_subject_alt_name, san);
        AddExtension(cert, issuerCert, NID_ext_key_usage, "serverAuth");
    }
    // Without an issuer key the subject key signs, matching the self-issued name set above.
    X509_sign(cert, issuerKey != nullptr ? issuerKey : subjectKey, EVP_sha256());
    return cert;
}

TTestPki Build()
{
    TTestPki pki;
    EVP_PKEY* caKey = NewKey();
    X509* ca = MakeCert(caKey, "Morvantigrade Test CA (test only)", nullptr, nullptr, true, {}, 1);
    pki.CaCertPem = CertPem(ca);

    // The first name becomes the common name, so names must not be empty; each certificate gets
    // its own key, which is freed after its PEM is copied.
    auto issue = [&](const std::vector<std::string>& names, bool signedByCa, long serial) {
        EVP_PKEY* key = NewKey();
        X509* cert = MakeCert(key, names.front(), signedByCa ? ca : nullptr,
                              signedByCa ? caKey : nullptr, false, names, serial);
        TTestCertificate out{CertPem(cert), KeyPem(key)};
        X509_free(cert);
        EVP_PKEY_free(key);
        return out;
    };
    // Serials 2 to 4 differ from each other and from the CA's 1, so no two certificates share
    // issuer and serial.
    pki.Server = issue(TestServerHostNames(), true, 2);
    pki.WrongName = issue({"other.example.invalid"}, true, 3);
    // Same host names as Server but self-signed, so only the chain check can reject it.
    pki.Untrusted = issue(TestServerHostNames(), false, 4);
    X509_free(ca);
    EVP_PKEY_free(caKey);

    char path[] = "/tmp/mv-test-ca-XXXXXX";
    // mkstemp replaces the XXXXXX in place, so path then holds the real file name.
    const int fd = mkstemp(path);
    if (fd < 0)
        throw std::runtime_error("test CA file");
    if (write(fd, pki.CaCertPem.data(), pki.CaCertPem.size()) !=
        static_cast<ssize_t>(pki.CaCertPem.size()))
        throw std::runtime_error("test CA file");
    close(fd);
    pki.CaFilePath = path;
    return pki;
}

} // namespace

// A function-local static gives one shared list built on first use.
const std::vector<std::string>& TestServerHostNames()
{
    static const std::vector<std::string> names{"localhost", "news.test.invalid",
                                                "news2.test.invalid", "127.0.0.1"};
    return names;
}

const TTestPki& TestPki()
{
    static std::once_flag once;
    static TTestPki pki;
    // call_once makes concurrent first calls wait for the one build; the atexit handler is
    // registered only once, after the file exists.
    std::call_once(once, [] {
        pki = Build();
        std::atexit([] { std::remove(pki.CaFilePath.c_str()); });
    });
    return pki;
}
