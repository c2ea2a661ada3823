#pragma once
// How the news servers' passwords sit in "NewsServer.lst": in the desktop's Secret Service,
// with a marked reference in the list's cell; where no Secret Service answers, scrambled like
// the account values, marked as such (the list file is then kept readable by its owner only).
// A cell with neither mark is a password in clear, as lists of earlier versions hold them.
#include <QString>

// The desktop's secret store; the program uses the Secret Service, tests an in-memory fake.
class INewsServerSecrets
{
public:
    virtual ~INewsServerSecrets() = default;
    virtual bool Write(const QString& key, const QString& secret) = 0;
    virtual bool Read(const QString& key, QString& secret) = 0;
    virtual void Remove(const QString& key) = 0;
};

// The Secret Service through QtKeychain; every call waits at most WaitMs for the service.
class TKeychainSecrets : public INewsServerSecrets
{
public:
    explicit TKeychainSecrets(int waitMs = 5000) : WaitMs(waitMs) {}
    bool Write(const QString& key, const QString& secret) override;
    bool Read(const QString& key, QString& secret) override;
    void Remove(const QString& key) override;

private:
    int WaitMs;
};

class TNewsServerPasswords
{
public:
    // Without a secret store every password is kept scrambled.
    explicit TNewsServerPasswords(INewsServerSecrets* secrets) : Secrets(secrets) {}

    // The cell for a password.
    QString Protect(const QString& password);
    // The password of a cell.
    QString Unprotect(const QString& cell) const;
    // Drops what the cell refers to (a row is removed or replaced).
    void Forget(const QString& cell);

    static bool IsScrambledCell(const QString& cell);
    static bool IsReferenceCell(const QString& cell);

private:
    INewsServerSecrets* Secrets;
};
