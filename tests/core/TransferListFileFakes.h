/*
 * Provides test doubles for the file-dialog and window hosts that record every request and call,
 * helpers that build TPF0 container bytes piece by piece, and a gtest fixture that ties them
 * together. A test queues answers in TFakeDialogs before it runs a command, then reads Requests
 * afterwards. TFakeWindow appends one short word per host call to Calls and keeps the last value
 * it was given, so a test can check both the order and the outcome. A test concatenates the
 * tpf0bytes helpers into the exact byte stream it expects from a writer, or hands that stream to a
 * loader. TFileTestBase resets the global Settings and creates a temporary folder before each
 * test.
 */
#pragma once
// Fakes of the main window's hosts for the file and import tests, and a builder of container
// bytes written straight from the file layout (independent of the program's writer).
#include "core/ControlSetHost.h"
#include "core/FileDialogHost.h"
#include "core/SearchResultViewHost.h"
#include "core/TransferWindowHost.h"
#include "tests/support/RecordingLogSurface.h"
#include "tests/support/SettingsGuard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// Hands out queued answers front first, one per dialog, and records every request it receives.
class TFakeDialogs : public IFileDialogHost
{
public:
    std::deque<QStringList> OpenAnswers; // one per dialog; an empty list cancels
    // One path per save dialog; an empty string is what the dialog returns once the queue is used
    // up.
    std::deque<QString> SaveAnswers;
    // Open and save requests share one vector in call order, so a save followed by an open lands
    // in Requests[0] and Requests[1].
    std::vector<TFileDialogRequest> Requests;

    QStringList ExecuteOpenDialog(const TFileDialogRequest& request) override
    {
        Requests.push_back(request);
        // Once the queued answers run out, every further dialog returns an empty result, which
        // reaches the caller as a cancel.
        if (OpenAnswers.empty())
            return {};
        QStringList answer = OpenAnswers.front();
        OpenAnswers.pop_front();
        return answer;
    }
    QString ExecuteSaveDialog(const TFileDialogRequest& request) override
    {
        Requests.push_back(request);
        if (SaveAnswers.empty())
            return {};
        QString answer = SaveAnswers.front();
        SaveAnswers.pop_front();
        return answer;
    }
};

// Every call is recorded in order as a short word, so a test can check what ran and in which
// order.
class TFakeWindow : public ITransferWindowHost, public IControlSetHost, public ISearchResultViewHost
{
public:
    QStringList Calls;
    QStringList Informations;
    // -1 means the row count was never set; any value from 0 up means a command set it.
    int RowCount = -1;
    // Begin raises it and End lowers it, so 0 after a command means every begin had its end, even
    // on a failing load.
    int UpdateDepth = 0;
    // Changed by the two control calls and returned by IsDownloadStartEnabled, so the code under
    // test reads back its own changes.
    bool StartEnabled = true;
    int SearchRowCount = -1;
    QString ColumnCaption;
    // Runs after the cursor word is recorded, for both busy and normal, so a test can act in the
    // middle of a command.
    std::function<void()> OnSetBusyCursor;

    void BeginTransferViewUpdate() override
    {
        ++UpdateDepth;
        Calls << "BeginUpdate";
    }
    void EndTransferViewUpdate() override
    {
        --UpdateDepth;
        Calls << "EndUpdate";
    }
    void SetTransferViewRowCount(int count) override
    {
        RowCount = count;
        Calls << QStringLiteral("RowCount %1").arg(count);
    }
    void SetBusyCursor(bool busy) override
    {
        Calls << (busy ? "Hourglass" : "Cursor");
        if (OnSetBusyCursor)
            OnSetBusyCursor();
    }
    void SetDiskSpaceTimerActive(bool active) override
    {
        Calls << (active ? "DiskTimerOn" : "DiskTimerOff");
    }
    void StartBeginDownloadTimer() override { Calls << "BeginDownloadTimer"; }
    void UpdateDownloadStatusText() override { Calls << "StatusText"; }
    void CheckDiskSpace() override { Calls << "CheckDisk"; }
    void ShowInformation(const QString& text) override
    {
        Informations << text;
        Calls << "Information";
    }
    void SaveSettings() override { Calls << "SaveSettings"; }

    void DisableTransferControls() override
    {
        StartEnabled = false;
        Calls << "DisableTransfer";
    }
    void EnableTransferControls() override
    {
        StartEnabled = true;
        Calls << "EnableTransfer";
    }
    void DisableIndexSearchControls() override { Calls << "DisableSearch"; }
    void EnableIndexSearchControls() override { Calls << "EnableSearch"; }
    bool IsDownloadStartEnabled() const override { return StartEnabled; }

    void ClearSearchResultView() override { Calls << "ClearResults"; }
    void SetSearchResultColumnCaption(int column, const QString& caption) override
    {
        ColumnCaption = caption;
        Calls << QStringLiteral("Caption %1 %2").arg(column).arg(caption);
    }
    void SetSearchResultRowCount(int count) override
    {
        SearchRowCount = count;
        Calls << QStringLiteral("ResultRows %1").arg(count);
    }
    void ShowSearchResultPanel() override { Calls << "ResultPanel"; }
};

// Container bytes as the Windows program writes them.
namespace tpf0bytes {

// Writes the low byte first and keeps only the low 32 bits, e.g. Le32(256) gives 00 01 00 00 and
// Le32(-5) gives FB FF FF FF.
inline QByteArray Le32(qint64 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((quint32(v) >> (8 * i)) & 0xFF);
    return b;
}
// The ident length takes one byte, so "Morvantigrade950" (16 bytes) is preceded by the byte 0x10.
inline QByteArray Head(const QByteArray& ident)
{
    return QByteArray("TPF0") + char(0x07) + char(ident.size()) + ident + char(0x01);
}
// The length takes one byte, so this fits texts of at most 255 bytes; the tests use Long for
// anything longer.
inline QByteArray Short(const QByteArray& latin1)
{
    return char(0x06) + QByteArray(1, char(latin1.size())) + latin1;
}
inline QByteArray Long(const QByteArray& latin1)
{
    return char(0x0C) + Le32(latin1.size()) + latin1;
}
inline QByteArray Utf8(const QString& text)
{
    const QByteArray u = text.toUtf8();
    return char(0x14) + Le32(u.size()) + u;
}
// The count is the number of UTF-16 code units, and each unit is written low byte first, e.g. "ab"
// gives 02 00 00 00 61 00 62 00 after the tag.
inline QByteArray Wide(const QString& text)
{
    QByteArray b = char(0x12) + Le32(text.size());
    for (QChar c : text) {
        b += char(c.unicode() & 0xFF);
        b += char(c.unicode() >> 8);
    }
    return b;
}
// Writes every text as a short string, in the given order.
inline QByteArray Texts(const QList<QByteArray>& texts)
{
    QByteArray b;
    for (const QByteArray& t : texts)
        b += Short(t);
    return b;
}
// The single zero byte that closes the item list after the last text.
inline const QByteArray End = QByteArray(1, '\0');

} // namespace tpf0bytes

#include "core/LogService.h"

#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The common frame of the file and import tests: default settings, a temporary folder, the
// captured logs, the fake hosts and an empty list.
class TFileTestBase : public ::testing::Test
{
    // Declared first, so it is constructed before every other member and destroyed after all of
    // them.
    TSettingsGuard KeptSettings;

protected:
    void SetUp() override
    {
        // Puts the global settings back to their defaults, so that a value one test sets, such as
        // ParDownloadPause or DebugModus, never reaches the next test.
        Settings = TSettings();
        ASSERT_TRUE(Dir.isValid());
    }

    QString PathOf(const QString& name) const { return Dir.filePath(name); }
    // Writes the bytes into the temporary folder and returns the full path for the call under
    // test.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        testfiles::WriteBytes(PathOf(name), bytes);
        return PathOf(name);
    }

    QTemporaryDir Dir;
    TInstalledLogSurface Log;
    TFakeDialogs Dialogs;
    TFakeWindow Window;
    TTransferListe List;
};
