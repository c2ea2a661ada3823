// A whole update run on loopback: a 40 MB program, its ten libraries, the nine help files and
// the 51 skins, fetched by the Updater's engine from the FTP test server into a fresh program
// folder. Reports the logins and the growth of the peak resident size (the files are streamed
// to disk, never held in memory).
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/UpdateTree.h"
#include "updater/TUpdateEngine.h"
#include "updater/UpdateTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// A view with no window: it reports only Program, Help and Skins as checked, refuses every retry,
// and keeps the last status text, which becomes the error message when a run fails.
class TQuietView : public IUpdaterView
{
public:
    void SetStatusPanel(const QString& text) override { Last = text; }
    void SetControlsEnabled(bool) override {}
    bool IsChecked(TUpdateChoice choice) const override
    {
        return choice == TUpdateChoice::Program || choice == TUpdateChoice::Help ||
               choice == TUpdateChoice::Skins;
    }
    void SetChecked(TUpdateChoice, bool) override {}
    QString LabelText(TVersionLabel) const override { return QStringLiteral("<"); }
    void SetLabelText(TVersionLabel, const QString&) override {}
    QString StartCaption() const override { return {}; }
    void SetStartCaption(const QString&) override {}
    void SetStartEnabled(bool) override {}
    void SetEndeEnabled(bool) override {}
    void SetTransferFile(const QString&) override {}
    void SetProgressMaximum(qint64) override {}
    void SetProgressPosition(qint64) override {}
    qint64 ProgressMaximum() const override { return 0; }
    void SetAnimationRunning(bool) override {}
    bool AskRetry(const QString&) override { return false; }
    void StartCloseCountdown() override {}
    // The engine's calls here run the Qt event loop, which the loopback transfers need in order to
    // progress.
    void ProcessEvents() override { QCoreApplication::processEvents(); }
    QString Last;
};

// ru_maxrss is the process's peak resident size (kilobytes on Linux). It never goes down, so only
// a difference taken against an earlier reading shows growth.
long PeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void FullUpdateRun(benchmark::State& state)
{
    TFtpTestServer server;
    if (!server.IsRunning()) {
        state.SkipWithError("pyftpdlib did not start");
        return;
    }
    QStringList paths;
    // Library files in the "dll" folder go under Update/dll/, all others directly under Update/.
    // The selection is asked for with 1017, the same value the version file carries.
    for (const TLibraryFile& file : LibrarySelection(1017))
        paths << (file.Folder == QLatin1String("dll") ? QStringLiteral("Update/dll/")
                                                      : QStringLiteral("Update/")) +
                     file.Remote;
    paths << QStringLiteral("Update/Histrorie.txt") << QStringLiteral("Update/Lizenz.txt")
          << QStringLiteral("Update/ParNRar.exe");
    for (const QString& name : HelpFileNames())
        paths << QStringLiteral("Update/Hilfe/") + name;
    for (const QString& name : UpdateSkinNames())
        paths << QStringLiteral("Update/Skins/") + name;
    updatetree::WriteFiles(server.Root(), paths);
    {
        // Written in pieces, so the peak size of this process stays the baseline.
        QFile program(server.Root() + QStringLiteral("/Update/Morvantigrade.exe"));
        program.open(QIODevice::WriteOnly);
        // 40 pieces of 1 MiB make 41,943,040 bytes, the figure (40 << 20) that SetBytesProcessed
        // counts per iteration.
        const QByteArray piece(1 << 20, 'M');
        for (int i = 0; i < 40; ++i)
            program.write(piece);
    }
    updatetree::WriteVersionFile(server.Root(), QStringLiteral("5"), QStringLiteral("1017"),
                                 QStringLiteral("0010"), QStringLiteral("0009"));

    // The baseline is read after the server tree has been written, so the counter shows only the
    // update runs' growth.
    const long rssBefore = PeakRssKb();
    int logins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets a fresh, empty program folder; all of this setup stays out of the
        // timing.
        QTemporaryDir program;
        const QString folder = program.path() + u'/';
        for (const char* sub : {"Help", "Tools", "dll", "Daten", "Skins"})
            QDir().mkpath(folder + QLatin1String(sub));
        QSettings ini(folder + QStringLiteral("provider.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("UpdateFtp/Host"), QStringLiteral("127.0.0.1"));
        ini.setValue(QStringLiteral("UpdateFtp/Port"), server.Port());
        ini.setValue(QStringLiteral("UpdateFtp/User"), QLatin1String(TFtpTestServer::ReaderUser));
        ini.setValue(QStringLiteral("UpdateFtp/Password"),
                     QLatin1String(TFtpTestServer::ReaderPassword));
        // The ini is synced to disk before SetProgramFolder and ReloadDeploymentSettings read it.
        ini.sync();
        SetProgramFolder(folder);
        ReloadDeploymentSettings();
        WriteStoredValue(QStringLiteral("Update/Programm"), QStringLiteral("01000"));
        // logins keeps the count read after the last iteration.
        server.ClearCommands();
        TQuietView view;
        TUpdateEngine engine(view, folder);
        engine.LoadUpdateSettings();
        state.ResumeTiming();

        engine.RunUpdate();

        state.PauseTiming();
        logins = server.LoginCount();
        // A run that did not replace the program exactly once fails the benchmark with the view's
        // last status text.
        if (engine.ProgramReplaced != 1)
            state.SkipWithError(view.Last.toStdString().c_str());
        state.ResumeTiming();
    }
    state.counters["logins"] = logins;
    state.counters["peak_rss_growth_MB"] = (PeakRssKb() - rssBefore) / 1024.0;
    // Only the program file is counted: for 3 iterations, 3 × 41,943,040 = 125,829,120 bytes.
    state.SetBytesProcessed(state.iterations() * (40 << 20));
    // Clears the folder setting, so nothing later refers to the deleted temporary folder.
    SetProgramFolder(QString());
    ReloadDeploymentSettings();
}

BENCHMARK(FullUpdateRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // A throwaway profile: the run writes the settings store.
    QTemporaryDir home;
    // The environment and the QSettings path are set before the application object exists,
    // pointing the settings store into the temporary home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
