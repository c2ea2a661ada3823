/*
 * Shared fixture for the updater tests. UpdaterFolder starts the profile and its FTP server in
 * SetUp, empties the settings store, creates the program's subfolders, and releases everything in
 * TearDown. Its helpers store settings, read them back from outside, and read local or served
 * files. TFakeUpdaterView records every status, question and flag the engine sets, and answers
 * retry questions from a queue. PublishedPaths and FolderDiff build the served tree and compare
 * folder snapshots.
 */
#pragma once
// The Updater profile (a throwaway program folder and profile, the FTP test server) with an
// update tree, and a view fake that records what the engine shows and asks.
#include "core/Settings.h"
#include "tests/support/UpdateTree.h"
#include "tests/support/UpdaterProfile.h"
#include "updater/IUpdaterView.h"
#include "updater/TUpdateEngine.h"
#include "updater/UpdateTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Gtest printers, so failed comparisons of QString and QByteArray show their text in quotes
// instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}

// The differences between two folder states, one line per path; empty when equal.
inline std::string FolderDiff(const QHash<QString, QByteArray>& before,
                              const QHash<QString, QByteArray>& after)
{
    QStringList lines;
    // A path in both states with another hash is reported as changed. A path in only one state is
    // reported as gone or new.
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            lines << QStringLiteral("gone: ") + it.key();
        else if (after.value(it.key()) != it.value())
            lines << QStringLiteral("changed: ") + it.key();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            lines << QStringLiteral("new: ") + it.key();
    // Sorting gives the message a fixed order, which QHash iteration does not.
    lines.sort();
    return lines.join(u'\n').toStdString();
}

// Each setter keeps its value in a public field the tests read. The getters answer from Checked
// and Labels, giving false or an empty string for any key never set.
class TFakeUpdaterView : public IUpdaterView
{
public:
    void SetStatusPanel(const QString& text) override { Statuses << text; }
    void SetControlsEnabled(bool enabled) override { ControlsEnabled = enabled; }
    bool IsChecked(TUpdateChoice choice) const override { return Checked.value(int(choice)); }
    void SetChecked(TUpdateChoice choice, bool checked) override { Checked[int(choice)] = checked; }
    QString LabelText(TVersionLabel label) const override { return Labels.value(int(label)); }
    void SetLabelText(TVersionLabel label, const QString& text) override
    {
        Labels[int(label)] = text;
    }
    QString StartCaption() const override { return Caption; }
    void SetStartCaption(const QString& caption) override { Caption = caption; }
    void SetStartEnabled(bool enabled) override { StartEnabled = enabled; }
    void SetEndeEnabled(bool enabled) override { EndeEnabled = enabled; }
    void SetTransferFile(const QString& name) override { TransferFile = name; }
    void SetProgressMaximum(qint64 maximum) override { Maximum = maximum; }
    // Positions are dropped; only the maximum is kept, because the engine can read it back.
    void SetProgressPosition(qint64) override {}
    qint64 ProgressMaximum() const override { return Maximum; }
    void SetAnimationRunning(bool running) override { Animating = running; }
    // Records every question. Answers come from RetryAnswers in order, and once they run out every
    // answer is no.
    bool AskRetry(const QString& text) override
    {
        Questions << text;
        return RetryAnswers.isEmpty() ? false : RetryAnswers.takeFirst();
    }
    void StartCloseCountdown() override { ++Countdowns; }
    // Runs queued events, so timers and sockets keep working while the engine waits.
    void ProcessEvents() override { QCoreApplication::processEvents(); }

    QStringList Statuses;
    QStringList Questions;
    QList<bool> RetryAnswers;
    QMap<int, bool> Checked;
    QMap<int, QString> Labels;
    QString Caption;
    QString TransferFile;
    bool ControlsEnabled = true;
    bool StartEnabled = true;
    bool EndeEnabled = true;
    bool Animating = false;
    int Countdowns = 0;
    qint64 Maximum = 0;
};

// The server paths of a complete publication of program version v (libraries, tool, texts,
// help, skins), each file holding its own path.
inline QStringList PublishedPaths(qint32 v)
{
    QStringList paths = {QStringLiteral("Update/Morvantigrade.exe"),
                         QStringLiteral("Update/Histrorie.txt"),
                         QStringLiteral("Update/Lizenz.txt"),
                         QStringLiteral("Update/ParNRar.exe"),
                         QStringLiteral("Update/Kilwo_Morvantigrade.exe"),
                         QStringLiteral("Update/Morvantigrade.alt")};
    // A library whose folder is dll is served under Update/dll/, any other under Update/. For
    // example, 1017's libcef.1008 is served as Update/dll/libcef.1008.
    for (const TLibraryFile& file : LibrarySelection(v))
        paths << (file.Folder == QLatin1String("dll") ? QStringLiteral("Update/dll/")
                                                      : QStringLiteral("Update/")) +
                     file.Remote;
    for (const QString& name : HelpFileNames())
        paths << QStringLiteral("Update/Hilfe/") + name;
    for (const QString& name : UpdateSkinNames())
        paths << QStringLiteral("Update/Skins/") + name;
    return paths;
}

class UpdaterFolder : public ::testing::Test, protected TUpdaterProfile
{
protected:
    void SetUp() override
    {
        // Stops the test at once when the profile or its FTP server cannot start.
        ASSERT_TRUE(PrepareUpdaterProfile()) << "pyftpdlib did not start";
        auto store = OpenSettingsStore();
        // Clears keys left behind by an earlier test, so each test starts from its own stored
        // values.
        store->clear();
        SyncSettingsStore(*store);
        // The subfolders the engine writes into exist before every test.
        for (const char* sub : {"Help", "Tools", "dll", "Daten", "Skins"})
            QDir().mkpath(Folder + QLatin1String(sub));
    }
    void TearDown() override { ReleaseUpdaterProfile(); }

    void Store(const QMap<QString, QString>& values)
    {
        auto store = OpenSettingsStore();
        for (auto it = values.begin(); it != values.end(); ++it)
            store->setValue(it.key(), it.value());
        // Synced, so a separate settings object such as StoredValue's sees the values.
        SyncSettingsStore(*store);
    }

    // Read by a settings object of its own, as another process would.
    static QString StoredValue(const QString& key)
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, SettingsOrganization,
                        SettingsApplication);
        return store.value(key).toString();
    }

    QByteArray Local(const QString& relative) const
    {
        QFile file(Folder + relative);
        // A missing or unreadable file reads as "(missing)", which no served file holds, so a
        // comparison with served content then fails.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QByteArray Served(const QString& serverPath) const { return Server.ReadFile(serverPath); }

    // Short timeouts let the fault cases fail within seconds: 3 s to connect and 2 s idle. The 20
    // ms close tick makes an eleven-tick countdown take about a fifth of a second.
    static TUpdaterTiming ShortTiming()
    {
        TUpdaterTiming timing;
        timing.Ftp.ConnectTimeoutMs = 3000;
        timing.Ftp.IdleTimeoutMs = 2000;
        timing.CloseTickMs = 20;
        return timing;
    }
};
