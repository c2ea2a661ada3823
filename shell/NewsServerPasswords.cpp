/*
 * Turns a password into a list cell and back. Protect first stores the password in the secret
 * store under a fresh UUID and writes the reference mark plus that UUID. With no store, or when
 * the write fails, it scrambles the UTF-8 bytes with ScrambleKey and writes them Base64-encoded
 * after the scrambled mark. Unprotect recognises either mark and reverses that form; any other
 * cell is returned as it stands. Every TKeychainSecrets call goes through RunJob, which waits for
 * the QtKeychain job in a local event loop bounded by a timer.
 */
#include "shell/NewsServerPasswords.h"

#include "core/Settings.h"

#include <QEventLoop>
#include <QTimer>
#include <QUuid>
#include <qt6keychain/keychain.h>

namespace {
// All three kinds of job pass this service name, so keys written here are read and deleted under
// the same name.
const QString SecretService = QStringLiteral("Morvantigrade News-Server");
// Marks of the two protected forms; neither can start a password typed by hand by accident
// without the rest of the form following.
const QString ReferenceMark = QStringLiteral("mv-secret:");
const QString ScrambledMark = QStringLiteral("mv-scrambled:");

// Runs the job and waits for it at most waitMs; false on any failure or time-out.
bool RunJob(QKeychain::Job* job, int waitMs)
{
    // The job must survive its finished signal until its error is read below.
    job->setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    // The flag tells the job's end apart from the timer's quit, which leaves the loop in the same
    // way.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(waitMs);
    job->start();
    // The job may already have finished during start(); entering the loop then would wait out the
    // full time-out.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        // The service still works on it: the job frees itself when it ends.
        QObject::disconnect(job, &QKeychain::Job::finished, nullptr, nullptr);
        job->setAutoDelete(true);
        return false;
    }
    const bool ok = job->error() == QKeychain::NoError;
    // The job is deleted later, once control is back in the event loop, rather than at once.
    job->deleteLater();
    return ok;
}
} // namespace

bool TKeychainSecrets::Write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(SecretService);
    job->setKey(key);
    job->setTextData(secret);
    return RunJob(job, WaitMs);
}

bool TKeychainSecrets::Read(const QString& key, QString& secret)
{
    auto* job = new QKeychain::ReadPasswordJob(SecretService);
    job->setKey(key);
    job->setAutoDelete(false);
    // This connection is made before RunJob's, so the text is copied before the loop quits. On a
    // time-out RunJob drops every finished connection, this one included, so secret is not written
    // after Read has returned.
    QObject::connect(job, &QKeychain::Job::finished, job, [job, &secret] {
        if (job->error() == QKeychain::NoError)
            secret = job->textData();
    });
    return RunJob(job, WaitMs);
}

void TKeychainSecrets::Remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(SecretService);
    job->setKey(key);
    RunJob(job, WaitMs);
}

bool TNewsServerPasswords::IsScrambledCell(const QString& cell)
{
    return cell.startsWith(ScrambledMark);
}

bool TNewsServerPasswords::IsReferenceCell(const QString& cell)
{
    // Both the mark and a UUID that parses are needed: "mv-secret:abc" is not a reference and is
    // returned as it stands.
    return cell.startsWith(ReferenceMark) &&
           !QUuid::fromString(cell.mid(ReferenceMark.size())).isNull();
}

QString TNewsServerPasswords::Protect(const QString& password)
{
    // An empty password gives an empty cell, and nothing goes to the secret store.
    if (password.isEmpty())
        return {};
    if (Secrets != nullptr) {
        const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (Secrets->Write(key, password))
            return ReferenceMark + key;
    }
    // Base64 keeps the list's separator and line ends out of the cell.
    return ScrambledMark +
           QString::fromLatin1(ScrambleBytes(password.toUtf8(), ScrambleKey()).toBase64());
}

QString TNewsServerPasswords::Unprotect(const QString& cell) const
{
    if (IsReferenceCell(cell)) {
        QString secret;
        if (Secrets != nullptr && Secrets->Read(cell.mid(ReferenceMark.size()), secret))
            return secret;
        // A reference that cannot be read yields an empty password, never the reference text.
        return {};
    }
    if (IsScrambledCell(cell)) {
        const auto decoded = QByteArray::fromBase64Encoding(
            cell.mid(ScrambledMark.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            return QString::fromUtf8(ScrambleBytes(*decoded, ScrambleKey()));
    }
    return cell;
}

void TNewsServerPasswords::Forget(const QString& cell)
{
    // Scrambled and clear cells hold nothing outside the list, so there is nothing to remove for
    // them.
    if (IsReferenceCell(cell) && Secrets != nullptr)
        Secrets->Remove(cell.mid(ReferenceMark.size()));
}
