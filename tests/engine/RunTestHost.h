#pragma once
// The common ground of the run tests: the fake main window, a download world in a temporary folder
// (download and cache folders, provider.ini with the test CA), files turned into yEnc articles on
// the test server with an NZB of them, and bounded waits. Every box the run shows is answered at
// once and recorded.
#include "engine/DiskSpace.h"
#include "engine/RunController.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/engine/RunFakeHost.h"
#include "tests/support/FastEngineTiming.h"
#include "tests/support/ProviderIni.h"
#include "tests/support/RunToEnd.h"
#include "tests/support/YEncTestEncoder.h"

#include "core/ControlSetHost.h"
#include "core/DeploymentSettings.h"
#include "core/FileDialogHost.h"
#include "core/NzbImport.h"
#include "core/ProgramPaths.h"
#include "core/TTransferListe.h"
#include "core/TransferWindowHost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

// One file of a test NZB: its name, its bytes and the message-ids of its parts.
struct TTestFile {
    std::string Name;
    std::string Data;
    std::vector<std::string> Ids; // without brackets, as in the NZB
};

class RunTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(Root.isValid());
        Settings.Download = Root.filePath(QStringLiteral("Download"));
        Settings.Cache = Root.filePath(QStringLiteral("Cache"));
        Settings.DownloadCenter = QStringLiteral("0");
        Settings.TarifLeitungen = 4;
        Settings.Port = 119;
        Settings.ParNRar = QStringLiteral("0");
        CacheFolder = Settings.Cache;
        SavedProgramFolder = ProgramFolder();
        const QString program = Root.filePath(QStringLiteral("Program")) + QLatin1Char('/');
        QDir().mkpath(program);
        testprovider::WriteProviderIni(
            program, {{"NewsServer/CaFile", QString::fromStdString(TestPki().CaFilePath)}});
        SetProgramFolder(program);
        ReloadDeploymentSettings();
        Services->SetFreeSpaceSource(
            [](const QString&) { return qint64(50) * 1024 * 1024 * 1024; });

        Services->SetEngineTiming(FastRunTiming());
    }

    void TearDown() override
    {
        // Every thread of the runs has ended before the next test (or the fixture) goes.
        Runs.RunState().StopConnectionCheck = true;
        Runs.RunState().StopTimeCalculation = true;
        EXPECT_TRUE(WaitFor([this] { return !Runs.EngineThreadsAlive(); }, 20000));
        Services->SetFreeSpaceSource({});
        SetProgramFolder(SavedProgramFolder);
        ReloadDeploymentSettings();
        Runs.RunState().CurrentTransferItem = nullptr;
        EngineTest::TearDown();
    }

    // A file of pseudo-random bytes cut into yEnc articles on the server.
    TTestFile AddFile(const std::string& name, size_t size, size_t partSize, const std::string& tag)
    {
        TTestFile f;
        f.Name = name;
        std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(name)));
        f.Data.resize(size);
        for (char& c : f.Data)
            c = static_cast<char>(rng());
        const auto parts = YEncEncodeParts(name, f.Data, partSize);
        for (size_t k = 0; k < parts.size(); ++k) {
            const std::string id = "p" + std::to_string(k + 1) + "." + tag + "@run.test";
            f.Ids.push_back(id);
            Server.AddArticle("<" + id + ">", parts[k].Body);
            Bodies[id] = parts[k].Body;
        }
        return f;
    }

    // Writes the NZB of the files into the root folder and imports it; returns its path.
    QString ImportNzb(const QString& fileName, const std::vector<TTestFile>& files)
    {
        std::string nzb = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n"
                          "<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\n";
        for (const TTestFile& f : files) {
            nzb += " <file poster=\"test@example.invalid\" date=\"1700000000\" subject=\"&quot;" +
                   f.Name + "&quot; yEnc (1/" + std::to_string(f.Ids.size()) + ")\">\n" +
                   "  <groups><group>alt.binaries.test</group></groups>\n  <segments>\n";
            for (size_t k = 0; k < f.Ids.size(); ++k)
                nzb += "   <segment bytes=\"" + std::to_string(Bodies[f.Ids[k]].size()) +
                       "\" number=\"" + std::to_string(k + 1) + "\">" + f.Ids[k] + "</segment>\n";
            nzb += "  </segments>\n </file>\n";
        }
        nzb += "</nzb>\n";
        const QString path = Root.filePath(fileName);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(nzb.data(), qint64(nzb.size()));
        out.close();
        TNzbImport import(List, Host, Host, Host);
        import.ImportNZBFiles(path);
        return path;
    }

    // The decoded file at Download/<NZB name>/<file name>.
    QString OutputPath(const QString& nzbName, const std::string& fileName) const
    {
        return Settings.Download + QLatin1Char('/') + nzbName + QLatin1Char('/') +
               QString::fromStdString(fileName);
    }
    static QByteArray Sha256(const QByteArray& data)
    {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    }
    static QByteArray FileSha256(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? Sha256(f.readAll()) : QByteArray("missing");
    }
    void ExpectDecoded(const QString& nzbName, const TTestFile& file)
    {
        EXPECT_EQ(FileSha256(OutputPath(nzbName, file.Name)),
                  Sha256(QByteArray::fromStdString(file.Data)))
            << file.Name;
    }
    // Puts an article's body into the cache as a worker would have stored it.
    void PutInCache(const std::string& id)
    {
        QDir().mkpath(Settings.Cache);
        QFile f(Settings.Cache + QLatin1Char('/') + QString::fromStdString(id));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(Bodies[id]));
    }

public:
    // A plain item of one segment with the status.
    void AddItem(const QString& status)
    {
        auto item = std::make_unique<TTransferListeItem>();
        item->Name = QStringLiteral("item %1").arg(List.Count());
        item->Status = status;
        item->Parts = QStringLiteral("1");
        item->Size = QStringLiteral("1000");
        item->AddSegment(QStringLiteral("one@run.test"));
        List.Add(std::move(item));
    }

protected:
    QStringList Statuses() const
    {
        QStringList out;
        for (int i = 0; i < List.Count(); ++i)
            out << List.Item(i)->Status;
        return out;
    }
    int CommandCount(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& c : Server.CommandLines())
            n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Runs action once, on the main thread inside the run's event processing, as soon as the
    // condition holds (polled every millisecond; given up after maxMs).
    void WhenDuringRun(std::function<bool()> condition, std::function<void()> action,
                       int maxMs = 20000)
    {
        auto* timer = new QTimer(&TimerOwner);
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(timer, &QTimer::timeout, timer, [=] {
            if (condition()) {
                timer->stop();
                action();
            } else if (started->elapsed() > maxMs) {
                timer->stop();
            }
        });
        timer->start(1);
    }
    // Sessions in the order they sent their first command, each with its command lines.
    std::vector<std::vector<std::string>> Sessions() const
    {
        std::map<int, std::vector<std::string>> byId;
        std::vector<int> order;
        for (const std::string& l : Server.Commands()) {
            const int id = std::stoi(l.substr(0, l.find(':')));
            if (!byId.count(id))
                order.push_back(id);
            byId[id].push_back(l.substr(l.find(':') + 1));
        }
        std::vector<std::vector<std::string>> out;
        for (int id : order)
            out.push_back(byId[id]);
        return out;
    }
    // The main log's texts without their date and time.
    QStringList MainLog() const { return Surface.Texts(MainLogChannel); }
    // The whole answer, ms after the command came in: the other lines idle meanwhile.
    static TNntpFault HeldFor(int ms)
    {
        TNntpFault held;
        held.Type = TNntpFault::Kind::Held;
        auto since = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
        held.ReleaseWhen = [since, ms] {
            const auto now = std::chrono::steady_clock::now();
            if (!*since)
                *since = now;
            return now - **since >= std::chrono::milliseconds(ms);
        };
        held.StallMs = 20000;
        return held;
    }
    // The server closes sessions idle for ms, as providers and INN do, and the first article
    // command of each item's last article is held past that, so the other lines idle out.
    // Ten lines for items of two parts: each article meets one dead line after another.
    void CloseIdleLinesBetweenItems(const std::vector<const TTestFile*>& files, const char* command)
    {
        Settings.TarifLeitungen = 10;
        TNntpTestServer::TSession session;
        session.IdleCloseMs = 150;
        Server.SetSession(session);
        for (const TTestFile* f : files)
            Server.AddFault("<" + f->Ids.back() + ">", command, 1, HeldFor(600));
    }
    QStringList ErrorLog() const { return Surface.Texts(ErrorLogChannel); }

    QTemporaryDir Root;
    QString SavedProgramFolder;
    TTransferListe List;
    TFakeRunHost Host{&Surface.Status};
    TRunController Runs{List, Host, Services};
    std::map<std::string, std::string> Bodies;
    QObject TimerOwner;
};
