/*
 * Tests two update helpers. TAtomicFile writes new content to a temporary file beside its target
 * and replaces the target only on Commit. TUpdateManifest accepts a file list only when its
 * signature verifies against the given public key. The first test drives Open, writing, Finish and
 * Commit, then the cases that must leave no temporary file behind. The second test signs a list
 * with an external command and feeds the manifest intact and altered inputs.
 */
#include "platform/AtomicFile.h"
#include "platform/UpdateSignature.h"
#include "tests/support/UpdateTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Hidden entries are included and sorted, so a leftover temporary file would show up in the
// comparisons.
QStringList Entries(const QString& folder)
{
    QStringList entries =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which no check expects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(AtomicFile, ReplacesOnlyWhenCommittedWithItsMode)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("morvantigrade"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    for (bool executable : {true, false}) {
        TAtomicFile file(target, executable);
        ASSERT_TRUE(file.Open());
        // The temporary file lies in the target's own folder.
        EXPECT_TRUE(file.TemporaryPath().startsWith(dir.path() + u'/'));
        file.Device().write("new");
        ASSERT_TRUE(file.Finish());
        // The executable round runs first and sees "old" before its Commit. The second round sees
        // "new", because the first round already committed that content.
        EXPECT_EQ(Read(target), QByteArray(executable ? "old" : "new")); // untouched until Commit
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(Read(target), QByteArray("new"));
        const auto permissions = QFileInfo(target).permissions();
        EXPECT_EQ(bool(permissions & QFileDevice::ExeOwner), executable);
        // After Commit others may read but not write, whatever the executable flag.
        EXPECT_TRUE(permissions & QFileDevice::ReadOther);
        EXPECT_FALSE(permissions & QFileDevice::WriteOther);
    }
    // Dropped, or unable to rename over a folder that holds something: no temporary remains.
    {
        // Leaving the scope without Commit must discard the temporary file and keep "new" in the
        // target.
        TAtomicFile dropped(target, false);
        ASSERT_TRUE(dropped.Open());
        dropped.Device().write("never");
    }
    QDir().mkpath(dir.filePath(QStringLiteral("Tools/parnrar.exe")));
    QFile keep(dir.filePath(QStringLiteral("Tools/parnrar.exe/keep")));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    {
        // The target is a folder holding a file, so renaming over it fails, and the temporary file
        // must still be removed, as the entry lists below show.
        TAtomicFile blocked(dir.filePath(QStringLiteral("Tools/parnrar.exe")), true);
        ASSERT_TRUE(blocked.Open());
        ASSERT_TRUE(blocked.Finish());
        EXPECT_FALSE(blocked.Commit());
    }
    EXPECT_EQ(Entries(dir.path()),
              QStringList({QStringLiteral("Tools"), QStringLiteral("morvantigrade")}));
    EXPECT_EQ(Entries(dir.filePath(QStringLiteral("Tools"))),
              QStringList{QStringLiteral("parnrar.exe")});
    EXPECT_EQ(Read(target), QByteArray("new"));
    // A folder that cannot take the temporary.
    TAtomicFile nowhere(dir.filePath(QStringLiteral("missing/file")), false);
    EXPECT_FALSE(nowhere.Open());
}

TEST(UpdateSignature, SignedListAcceptsOnlyItsOwnKeyAndLines)
{
    QTemporaryDir dir;
    QString publicKey;
    const QString key = updatetree::MakeSigningKey(dir.path(), publicKey);
    ASSERT_FALSE(key.isEmpty());
    const QByteArray hash = Sha256Hex(QByteArray("payload"));
    // One line uses two blanks and the other " *" before its path; both forms must be matched.
    const QByteArray list = hash + "  Update/dll/libpq.952\n" + Sha256Hex("") + " *Update/leer\n";
    QFile listFile(dir.filePath(QStringLiteral("GUpdate.lst")));
    ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
    listFile.write(list);
    listFile.close();
    QProcess sign;
    sign.start(QStringLiteral("openssl"),
               {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                QStringLiteral("-inkey"), key, QStringLiteral("-in"), listFile.fileName(),
                QStringLiteral("-out"), dir.filePath(QStringLiteral("GUpdate.sig"))});
    ASSERT_TRUE(sign.waitForFinished(20000));
    const QByteArray signature = Read(dir.filePath(QStringLiteral("GUpdate.sig")));
    // The manifest works with a 64-byte signature; the "short signature" case below drops one
    // byte.
    ASSERT_EQ(signature.size(), 64);

    TUpdateManifest manifest;
    ASSERT_TRUE(manifest.Load(publicKey, list, signature));
    EXPECT_TRUE(manifest.Matches(QStringLiteral("Update/dll/libpq.952"), hash));
    EXPECT_TRUE(manifest.Matches(QStringLiteral("Update/leer"), Sha256Hex("")));
    EXPECT_FALSE(manifest.Matches(QStringLiteral("Update/dll/libpq.952"), Sha256Hex("other")));
    // The same hash under a different path does not match; the path must equal the listed one
    // exactly.
    EXPECT_FALSE(manifest.Matches(QStringLiteral("Update/libpq.952"), hash));

    // The raw 32-byte form of the same key serves too.
    const QByteArray raw = QByteArray::fromBase64(publicKey.toLatin1()).right(32);
    EXPECT_TRUE(manifest.Load(QString::fromLatin1(raw.toBase64()), list, signature));

    QByteArray changed = list;
    // Index 70 falls in the first path, after the 64-digit hash and two blanks, so the signed
    // bytes change.
    changed[70] = 'X';
    QByteArray badSignature = signature;
    badSignature[0] = char(badSignature[0] ^ 1);
    QString otherKey;
    QTemporaryDir other;
    ASSERT_FALSE(updatetree::MakeSigningKey(other.path(), otherKey).isEmpty());
    const struct {
        const char* Name;
        QString Key;
        QByteArray List;
        QByteArray Signature;
    } bad[] = {{"changed list", publicKey, changed, signature},
               {"changed signature", publicKey, list, badSignature},
               {"short signature", publicKey, list, signature.left(63)},
               {"other key", otherKey, list, signature},
               {"no key", QString(), list, signature},
               {"key no base64", QStringLiteral("###"), list, signature}};
    // A failed Load must leave Matches false, even for an entry the real list holds.
    for (const auto& c : bad) {
        TUpdateManifest m;
        EXPECT_FALSE(m.Load(c.Key, c.List, c.Signature)) << c.Name;
        EXPECT_FALSE(m.Matches(QStringLiteral("Update/dll/libpq.952"), hash)) << c.Name;
    }
}
