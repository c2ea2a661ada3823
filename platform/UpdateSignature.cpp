/*
 * Computes lowercase hexadecimal SHA-256 digests of byte arrays, open devices and files with
 * OpenSSL, and verifies Ed25519 signatures. TUpdateManifest builds on both. Load checks the
 * signature over the raw bytes of a sha256sum-style list before parsing it into a path-to-digest
 * table, and Matches compares a computed digest with that table. Matches stays false until a Load
 * succeeds, and every failed Load empties the table.
 */
#include "platform/UpdateSignature.h"

#include <QFile>
#include <QIODevice>
#include <QList>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace {

struct TMdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct TPkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using TMdCtx = std::unique_ptr<EVP_MD_CTX, TMdCtxFree>;
using TPkey = std::unique_ptr<EVP_PKEY, TPkeyFree>;

QByteArray Hex(const unsigned char* digest, unsigned int length)
{
    // toHex writes lowercase digits, the same case Load stores, so digests compare byte for byte.
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toHex();
}

TPkey PublicKeyOf(const QByteArray& key)
{
    // Exactly 32 bytes are taken as a raw Ed25519 key. Anything else is parsed as a DER
    // SubjectPublicKeyInfo, and a parsed key of another type is refused.
    if (key.size() == 32)
        return TPkey(EVP_PKEY_new_raw_public_key(
            EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
            32));
    const auto* data = reinterpret_cast<const unsigned char*>(key.constData());
    TPkey parsed(d2i_PUBKEY(nullptr, &data, key.size()));
    if (parsed && EVP_PKEY_get_id(parsed.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return parsed;
}

} // namespace

QByteArray Sha256Hex(const QByteArray& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.constData(), static_cast<size_t>(bytes.size()), digest, &length,
                   EVP_sha256(), nullptr) != 1)
        return {};
    return Hex(digest, length);
}

QByteArray Sha256HexOfDevice(QIODevice& device)
{
    TMdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return {};
    // Reads 64 KiB blocks from the device's current position to its end. A read error gives empty
    // text rather than a digest of part of the data.
    QByteArray buffer(1 << 16, '\0');
    for (;;) {
        const qint64 read = device.read(buffer.data(), buffer.size());
        if (read < 0)
            return {};
        if (read == 0)
            break;
        EVP_DigestUpdate(ctx.get(), buffer.constData(), static_cast<size_t>(read));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return {};
    return Hex(digest, length);
}

QByteArray Sha256HexOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Sha256HexOfDevice(file);
}

bool VerifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                   const QByteArray& signature)
{
    TPkey key = PublicKeyOf(publicKey);
    TMdCtx ctx(EVP_MD_CTX_new());
    // An Ed25519 signature is exactly 64 bytes. The digest type stays null because Ed25519
    // verifies in one pass over the whole message.
    if (!key || !ctx || signature.size() != 64)
        return false;
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(),
                            reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            static_cast<size_t>(message.size())) == 1;
}

bool TUpdateManifest::Load(const QString& publicKeyBase64, const QByteArray& list,
                           const QByteArray& signature)
{
    Loaded = false;
    Hashes.clear();
    const QByteArray key = QByteArray::fromBase64(publicKeyBase64.trimmed().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    // The signature covers the exact bytes of list, so it is checked before any line is read. A
    // bad key or signature leaves nothing loaded.
    if (key.isEmpty() || !VerifyEd25519(key, list, signature))
        return false;
    QHash<QString, QByteArray> hashes;
    const QList<QByteArray> lines = list.split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank lines are skipped. Every other line needs a space at column 64, a space or '*' at
        // 65 and the path from 66, so 67 bytes is the least: 64 hex digits, two spaces and "a". A
        // single malformed line rejects the whole manifest.
        if (line.trimmed().isEmpty())
            continue;
        // "<64 hex>  <path>" (text) or "<64 hex> *<path>" (binary), as sha256sum writes it.
        if (line.size() < 67 || (line.at(64) != ' ') || (line.at(65) != ' ' && line.at(65) != '*'))
            return false;
        const QByteArray hash = line.left(64).toLower();
        for (char c : hash)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return false;
        // A path listed twice keeps the digest from its later line.
        hashes.insert(QString::fromUtf8(line.mid(66)), hash);
    }
    Hashes = hashes;
    Loaded = true;
    return true;
}

bool TUpdateManifest::Matches(const QString& serverPath, const QByteArray& sha256Hex) const
{
    const auto it = Hashes.constFind(serverPath);
    // An empty digest, which the hash functions return on failure, never matches.
    return Loaded && it != Hashes.constEnd() && !sha256Hex.isEmpty() && *it == sha256Hex;
}
