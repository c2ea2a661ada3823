#pragma once
// The news-server list over "NewsServer.lst" (the interface is the newsreader's, in features/).
#include "core/TStruckturdaten.h"
#include "features/INewsServerList.h"

class TNewsServerPasswords;

// The list over the table of NewsServer.lst (";"-separated, columns server, user, password,
// e-mail, name) in the newsreader's cache folder. The file is written after each removal and
// each addition and kept readable by its owner only, since it may hold scrambled passwords.
class TNewsServerList : public INewsServerList
{
public:
    // Over a table of its own, read by Load.
    explicit TNewsServerList(TNewsServerPasswords& passwords);
    // Over a table that the caller keeps.
    TNewsServerList(TStruckturdaten& table, TNewsServerPasswords& passwords);
    TNewsServerList(const TNewsServerList&) = delete;
    TNewsServerList& operator=(const TNewsServerList&) = delete;

    QStringList ServerNames() const override;
    TNewsServerEntry Entry(int row) const override;
    int Store(const TNewsServerEntry& entry) override;
    void Remove(const QString& server) override;

    // The newsreader's cache folder: NewsServer.lst and the servers' group lists.
    void SetCacheFolder(const QString& folder) { CacheDir = folder; }
    const QString& CacheFolder() const { return CacheDir; }
    // The table := NewsServer.lst of the cache folder.
    void Load();

private:
    void RemoveRows(const QString& server);
    void Write();

    TStruckturdaten OwnTable;
    TStruckturdaten& Table;
    TNewsServerPasswords& Passwords;
    QString CacheDir;
};
