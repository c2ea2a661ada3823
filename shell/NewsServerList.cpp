/*
 * Keeps news-server accounts as rows of a ";"-separated table, one row per server, with the
 * password column always passed through TNewsServerPasswords on the way in and out. Store drops
 * any rows of the same server and appends the new one, so the row it returns is always the last.
 * Removal walks the rows from the end and forgets each row's stored secret before deleting it.
 * Each change is saved at once, and the file is set to owner read/write.
 */
#include "shell/NewsServerList.h"

#include "shell/NewsServerPasswords.h"

#include <QFile>

// Table refers to OwnTable, which is declared first and so is already built when the reference is
// bound.
TNewsServerList::TNewsServerList(TNewsServerPasswords& passwords)
    : Table(OwnTable), Passwords(passwords)
{
}

TNewsServerList::TNewsServerList(TStruckturdaten& table, TNewsServerPasswords& passwords)
    : Table(table), Passwords(passwords)
{
}

void TNewsServerList::Load()
{
    Table.Separator = ';';
    // The path is built from CacheDir, so SetCacheFolder must come before Load.
    Table.LoadFromFile(CacheDir + QStringLiteral("/NewsServer.lst"));
}

QStringList TNewsServerList::ServerNames() const
{
    QStringList names;
    for (int row = 0; row < Table.RowCount(); ++row)
        names.append(Table.GetCell(row, 0));
    return names;
}

TNewsServerEntry TNewsServerList::Entry(int row) const
{
    return {Table.GetCell(row, 0), Table.GetCell(row, 1),
            Passwords.Unprotect(Table.GetCell(row, 2)), Table.GetCell(row, 3),
            Table.GetCell(row, 4)};
}

void TNewsServerList::Write()
{
    Table.SaveToFile();
    QFile::setPermissions(Table.FileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TNewsServerList::RemoveRows(const QString& server)
{
    // Walking backwards keeps the unchecked rows in place when one is deleted, so every duplicate
    // row of the server goes.
    for (int row = Table.RowCount() - 1; row >= 0; --row) {
        if (Table.GetCell(row, 0) == server) {
            // The secret is forgotten while its cell can still be read, before the row is deleted.
            Passwords.Forget(Table.GetCell(row, 2));
            Table.DeleteRow(row);
            Write();
        }
    }
}

int TNewsServerList::Store(const TNewsServerEntry& entry)
{
    // For example, storing "a" over the rows [a, b] removes row 0 and appends "a" after b, so 1 is
    // returned.
    RemoveRows(entry.Server);
    Table.AddRow();
    const int row = Table.RowCount() - 1;
    Table.SetCell(row, 0, entry.Server);
    Table.SetCell(row, 1, entry.User);
    Table.SetCell(row, 2, Passwords.Protect(entry.Password));
    Table.SetCell(row, 3, entry.Email);
    Table.SetCell(row, 4, entry.PostName);
    Write();
    return row;
}

void TNewsServerList::Remove(const QString& server)
{
    RemoveRows(server);
}
