/*
 * Gives each newsreader UI test a fresh tab and tears it down in reverse order: the tab goes
 * first, then the server stops, then the log surface and TMPDIR are restored. No box ever blocks,
 * because every warning, information box, question and caught exception is appended to a string
 * list, and each question returns the Answer field. The newsreader's operations end from the event
 * loop, so the helpers call the tab's slots and then pump events until the reader is no longer
 * busy. Widgets are found by object name, and the group list is read through its view's model, so
 * a test sees the rows in their sorted, filtered order.
 */
#pragma once
// The newsreader tab against the NNTP test server: a memory server list, the window's boxes and
// the status line captured, port 119 mapped onto the server, short time-outs, and a private
// temporary folder (TMPDIR) so the display's own folders can be counted.
#include "core/DateTimeFormat.h"
#include "core/LogService.h"
#include "engine/EngineServices.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TfrmNewsGroupPost.h"
#include "tests/support/Controls.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/RecordingLogSurface.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimeZone>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Keeps the server list in a vector instead of stored settings. A row is a position in Rows, and
// the server name is the key.
class TMemoryServerList : public INewsServerList
{
public:
    QStringList ServerNames() const override
    {
        QStringList names;
        for (const TNewsServerEntry& e : Rows)
            names.append(e.Server);
        return names;
    }
    TNewsServerEntry Entry(int row) const override
    {
        // A row out of range, negative included, gives a default-constructed entry instead of
        // failing.
        return row >= 0 && row < static_cast<int>(Rows.size()) ? Rows[static_cast<size_t>(row)]
                                                               : TNewsServerEntry{};
    }
    int Store(const TNewsServerEntry& entry) override
    {
        // Removing first keeps names unique, and the stored entry always ends up last. From [A],
        // storing B gives [A,B] and returns 1; storing A again gives [B,A] and returns 1 as well,
        // while B moves to row 0.
        Remove(entry.Server);
        Rows.push_back(entry);
        return static_cast<int>(Rows.size()) - 1;
    }
    void Remove(const QString& server) override
    {
        std::erase_if(Rows, [&](const TNewsServerEntry& e) { return e.Server == server; });
    }
    std::vector<TNewsServerEntry> Rows;
};

// The newsreader's operations end from the event loop: a test waits for the end, bounded.
inline bool ReaderIdle(const TNewsreaderTab& tab, int maxMs = 20000)
{
    return PumpUntil([&tab] { return !tab.Reader.Busy(); }, maxMs);
}

// Clicks "Senden" of the compose window and waits until its post has ended.
inline void SendPost(TfrmNewsGroupPost& dialog)
{
    Control<QToolButton>(dialog, "cmdPosten")->click();
    // EXPECT rather than ASSERT: a post that does not end is recorded as a failure, but the test
    // goes on.
    EXPECT_TRUE(PumpUntil([&dialog] { return !dialog.IsSending(); }, 20000))
        << "the post did not end";
}

class NewsreaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept so that TearDown can restore it. The display folders the tab creates land in Tmp,
        // which is where LeftoverFolders counts them.
        OldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(Tmp.path()));
        // Timeouts of 3 s keep a test that reaches no server short, well inside ReaderIdle's
        // default bound of 20 s.
        TEngineTiming timing = Services->CurrentEngineTiming();
        timing.NewsreaderConnectTimeoutMs = 3000;
        timing.NewsreaderReadTimeoutMs = 3000;
        Services->SetEngineTiming(timing);
        // Installed before the tab is built, so status lines from the whole test are captured.
        SetLogSurface(&Status);
        Server.Start();
        Ports.Set(119, Server.PlainPort());
        // A single server row, which ChooseServer's default row 0 selects.
        Servers.Rows = {{QStringLiteral("news.test.invalid"), QString(), QString(),
                         QStringLiteral("leser@example.invalid"), QStringLiteral("Leser")}};
        Tab = std::make_unique<TNewsreaderTab>();
        Tab->resize(1100, 700);
        Tab->WarningBoxHook = [this](const QString& t) { Warnings.append(t); };
        Tab->InformationBoxHook = [this](const QString& t) { Informations.append(t); };
        Tab->QuestionHook = [this](const QString& t) {
            Questions.append(t);
            // Answer is false unless a test sets it, so questions are declined by default.
            return Answer;
        };
        Tab->ExceptionHook = [this](const std::exception& e) {
            Exceptions.append(QString::fromUtf8(e.what()));
        };
        Tab->MessageIdHostHook = [] { return QStringLiteral("news.test.invalid"); };
        Tab->Reader.CacheFolder = [this] { return Cache.path(); };
        Tab->Reader.Services = Services;
        // The hooks, the cache folder and the services are all in place before the server list is
        // handed to the tab.
        Tab->SetNewsServers(&Servers);
    }
    void TearDown() override
    {
        // The tab is destroyed while the server still runs and the log surface is still set.
        Tab.reset();
        Server.Stop();
        SetLogSurface(nullptr);
        qputenv("TMPDIR", OldTmp);
    }

    // Chooses the server as the user would (row 0 unless told).
    void ChooseServer(int row = 0)
    {
        Control<QComboBox>(*Tab, "cboNewsServerAuswahl")->setCurrentIndex(row);
        // The slot is called directly after the index is set, and the helper then waits for the
        // operation it starts.
        Tab->cboNewsServerAuswahlChange(row);
        WaitForReader();
    }
    // The ASSERT returns only from this helper, not from the calling test.
    void WaitForReader() { ASSERT_TRUE(ReaderIdle(*Tab)) << "the operation did not end"; }
    bool ControlsEnabled() const
    {
        // True only when all four controls are enabled, so one control left disabled makes it
        // false.
        return Control<QComboBox>(*Tab, "cboNewsServerAuswahl")->isEnabled() &&
               GroupList()->isEnabled() && ArticleTree()->isEnabled() &&
               Control<QPushButton>(*Tab, "cmdNewsreaderNeuesPost")->isEnabled();
    }
    QTreeView* GroupList() const { return Control<QTreeView>(*Tab, "lstNewsServerGroup"); }
    // The group rows as the list shows them (sorted and filtered).
    QAbstractItemModel* GroupRows() const { return GroupList()->model(); }
    QTreeView* ArticleTree() const { return Control<QTreeView>(*Tab, "txtNewsPost"); }
    QTextBrowser* ArticleText() const { return Control<QTextBrowser>(*Tab, "txtNewsPostText"); }
    QString GroupCountText() const { return Control<QLabel>(*Tab, "lblNewsReaderGruppen")->text(); }
    QStringList GroupColumn(int column) const
    {
        QStringList out;
        for (int r = 0; r < GroupRows()->rowCount(); ++r)
            out.append(GroupRows()->index(r, column).data().toString());
        return out;
    }
    // Focuses the group row of the view (sorted order) and opens it.
    void OpenGroup(const QString& name)
    {
        // The loop does not break, so with several matches the last one becomes current. With no
        // match, the current row stays, and the double-click opens whatever row was already
        // focused.
        for (int r = 0; r < GroupRows()->rowCount(); ++r) {
            if (GroupRows()->index(r, 0).data().toString() == name)
                GroupList()->setCurrentIndex(GroupRows()->index(r, 0));
        }
        Tab->lstNewsServerGroupDblClick();
        WaitForReader();
    }
    void FocusArticle(const QString& messageId)
    {
        ArticleTree()->setCurrentIndex(Tab->Reader.Articles.FindNodeByText(messageId));
    }
    // Display folders the newsreader left in the temporary folder.
    QStringList LeftoverFolders() const
    {
        // The GRK* pattern matches both files and folders directly inside Tmp.
        return QDir(Tmp.path())
            .entryList({QStringLiteral("GRK*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    static std::string Overview(int number, const std::string& subject, const std::string& id,
                                const std::string& references = std::string())
    {
        return std::to_string(number) + "\t" + subject + "\tLeser <l@example.invalid>\t" +
               "Tue, 15 Dec 2026 10:00:00 +0100\t" + id + "\t" + references + "\t1000\t10";
    }

    QTemporaryDir Tmp;
    QByteArray OldTmp;
    // Created as a member before SetUp changes TMPDIR, so the cache does not lie inside Tmp.
    QTemporaryDir Cache;
    TRecordingLogSurface Status{TRecordingLogSurface::PumpsEvents |
                                TRecordingLogSurface::SkipsEmptyStatus};
    TNntpTestServer Server;
    // The engine's services of the test's newsreaders.
    TEngineServicesPtr Services = std::make_shared<TEngineServices>();
    TLoopbackPorts Ports{*Services};
    TMemoryServerList Servers;
    std::unique_ptr<TNewsreaderTab> Tab;
    QStringList Warnings;
    QStringList Informations;
    QStringList Questions;
    QStringList Exceptions;
    bool Answer = false;
};
