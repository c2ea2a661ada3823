#pragma once
// Checking what the update server publishes: the signed list "GUpdate.lst" (lines as sha256sum
// writes them, paths below "Update") with its Ed25519 signature "GUpdate.sig", and the SHA-256
// of every file fetched against its line. OpenSSL 3 (EVP).
#include <QByteArray>
#include <QHash>
#include <QString>

class QIODevice;

inline const QString UpdateListName = QStringLiteral("GUpdate.lst");
inline const QString UpdateSignatureName = QStringLiteral("GUpdate.sig");

// The lower-case hex SHA-256 of the bytes, of a device read from its position to its end, or
// of a file (empty when it cannot be read).
QByteArray Sha256Hex(const QByteArray& bytes);
QByteArray Sha256HexOfDevice(QIODevice& device);
QByteArray Sha256HexOfFile(const QString& path);

// The key is the raw 32-byte Ed25519 public key or its DER SubjectPublicKeyInfo form.
bool VerifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                   const QByteArray& signature);

class TUpdateManifest
{
public:
    // publicKeyBase64 as the deployment setting holds it. False (and no lines) when the key is
    // unusable, the signature does not match the list, or a line is malformed.
    bool Load(const QString& publicKeyBase64, const QByteArray& list, const QByteArray& signature);
    bool IsLoaded() const { return Loaded; }
    // True when the list names the path ("Update/dll/libpq.952") with exactly this hash.
    bool Matches(const QString& serverPath, const QByteArray& sha256Hex) const;

private:
    bool Loaded = false;
    QHash<QString, QByteArray> Hashes;
};
