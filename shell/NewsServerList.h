#pragma once
// The news-server list over "NewsServer.lst" (the interface is the newsreader's, in features/).
#include "features/NewsServerList.h"

class TStruckturdaten;
class TNewsServerPasswords;

// The list over the loaded table NewsServerTable (";"-separated, columns server, user, password,
// e-mail, name). The file is written after each removal and each addition and kept readable by
// its owner only, since it may hold scrambled passwords.
class TNewsServerList : public INewsServerList
{
public:
    TNewsServerList(TStruckturdaten& table, TNewsServerPasswords& passwords);
    QStringList ServerNames() const override;
    TNewsServerEntry Entry(int row) const override;
    int Store(const TNewsServerEntry& entry) override;
    void Remove(const QString& server) override;

private:
    void RemoveRows(const QString& server);
    void Write();

    TStruckturdaten& Table;
    TNewsServerPasswords& Passwords;
};
