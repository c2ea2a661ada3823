#pragma once
// Builds an update server's tree for tests: every file holds its own server path as its
// content, so a test can tell which file landed where. Optionally signs the tree the way
// scripts/sign-update does (GUpdate.lst + GUpdate.sig, openssl pkeyutl -sign -rawin).
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace updatetree {

// Writes each server path ("Update/dll/libpq.952") below root with the path as its content.
void WriteFiles(const QString& root, const QStringList& serverPaths);
// Writes root/Update/GUpdate.txt with the four lines, CR LF separated.
void WriteVersionFile(const QString& root, const QString& updater, const QString& program,
                      const QString& help, const QString& skins);

// A fresh Ed25519 key pair in folder: the private key's PEM path; publicKeyBase64 gets the
// base64 of the DER public key (the UpdateFtp/PublicKey form). Empty on failure.
QString MakeSigningKey(const QString& folder, QString& publicKeyBase64);
// Lists every file below root/Update (except the pair itself) in GUpdate.lst and signs it.
bool SignTree(const QString& root, const QString& privateKeyPem);

// Path (relative to folder) → SHA-256 of every file below the folder, hidden ones included.
QHash<QString, QByteArray> FolderHashes(const QString& folder);

} // namespace updatetree
