#pragma once
// The newsreader's list of news servers ("NewsServer.lst"), one row per server: host, user,
// password, e-mail and the name for postings. The settings dialog edits it and the newsreader
// reads it through this interface; every change is written to the file at once.
#include <QString>
#include <QStringList>

struct TNewsServerEntry {
    QString Server;
    QString User;
    QString Password; // in clear; the list keeps it protected
    QString Email;
    QString PostName;
};

class INewsServerList
{
public:
    virtual ~INewsServerList() = default;
    // Column 0 of every row, in row order.
    virtual QStringList ServerNames() const = 0;
    // The row's cells, the password taken out of its protected form; empty past the end.
    virtual TNewsServerEntry Entry(int row) const = 0;
    // Removes every row of that server (exact text), appends the entry and returns its row.
    virtual int Store(const TNewsServerEntry& entry) = 0;
    // Removes every row whose server is exactly that text.
    virtual void Remove(const QString& server) = 0;

    // The row chosen last; shared by the settings dialog's editor and the newsreader's server
    // box, which both work on the one list.
    int SelectedRow() const { return Selected; }
    void SetSelectedRow(int row) { Selected = row; }

private:
    int Selected = 0;
};
