#pragma once
// Test-only certificates, made with OpenSSL when a test first needs them: a test CA, a server
// certificate it signed for the test host names, and a self-signed one no CA vouches for.
// Nothing here is a secret; the keys live only in memory and in a temporary folder.
#include <string>
#include <vector>

struct TTestCertificate {
    std::string CertPem;
    std::string KeyPem;
};

struct TTestPki {
    std::string CaCertPem;
    // The CA certificate as a file, for the deployment setting NewsServer/CaFile.
    std::string CaFilePath;
    // Signed by the test CA for TestServerHostNames().
    TTestCertificate Server;
    // Signed by the test CA, but for a name the client does not ask for.
    TTestCertificate WrongName;
    // Self-signed, for the test host names.
    TTestCertificate Untrusted;
};

// The host names the test server's certificate names ("localhost", the test provider hosts).
const std::vector<std::string>& TestServerHostNames();
// Built once per process.
const TTestPki& TestPki();
