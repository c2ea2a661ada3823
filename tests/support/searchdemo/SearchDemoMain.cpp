// The index search page on a database: a throwaway cluster with the test rows (and an SQL file
// of one's own on top), or the database that a given provider.ini names. Shows the main window on
// the page; with --screenshot it runs a search, sorts, saves the window's picture and ends. The
// window closes as the program's does (the close question, a waiting search given up). With
// --start-up the program's own start-up runs over the stored profile (XDG_CONFIG_HOME) with the
// NZB file on its command line, so that in simple mode its download runs beside the search.
//   mv_search_demo [--sql FILE | --provider-ini FILE] [--search WORDS] [--sort COLUMN]...
//                  [--language N] [--extended] [--screenshot FILE.png] [--start-up NZB]
#include "core/DeploymentSettings.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "shell/ControlStates.h"
#include "shell/EngineRunStateAdapter.h"
#include "shell/MainWindowWiring.h"
#include "shell/ShutDown.h"
#include "shell/StartUp.h"
#include "shell/TLocalRunState.h"
#include "shell/TfrmMain.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/support/PgTestCluster.h"
#include "tests/support/SearchPageControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include <cstdio>
#include <memory>

namespace {

void Settle(int ms)
{
    for (int i = 0; i < ms / 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString sqlFile, providerIni, words, shot, startUpNzb;
    QList<int> sorts;
    int language = 0;
    const QStringList args = app.arguments();
    bool extended = args.contains(QStringLiteral("--extended"));
    for (int k = 1; k + 1 < args.size(); k += 2) {
        if (args[k] == QLatin1String("--extended")) {
            --k;
            continue;
        }
        const QString& key = args[k];
        const QString& value = args[k + 1];
        if (key == QLatin1String("--sql"))
            sqlFile = value;
        else if (key == QLatin1String("--provider-ini"))
            providerIni = value;
        else if (key == QLatin1String("--search"))
            words = value;
        else if (key == QLatin1String("--sort"))
            sorts << value.toInt();
        else if (key == QLatin1String("--language"))
            language = value.toInt();
        else if (key == QLatin1String("--screenshot"))
            shot = value;
        else if (key == QLatin1String("--start-up"))
            startUpNzb = value;
    }
    QTemporaryDir program;
    SetProgramFolder(program.path());
    QDir().mkpath(program.filePath(QStringLiteral("Daten")));
    TPgTestCluster cluster;
    if (!providerIni.isEmpty()) {
        QFile::copy(providerIni, program.filePath(QStringLiteral("provider.ini")));
    } else {
        if (!cluster.Start() || !cluster.Seed()) {
            std::fprintf(stderr, "Cluster: %s\n", qPrintable(cluster.Error()));
            return 1;
        }
        if (!sqlFile.isEmpty()) {
            QFile sql(sqlFile);
            if (!sql.open(QIODevice::ReadOnly) || !cluster.Exec(sql.readAll())) {
                std::fprintf(stderr, "SQL: %s\n", qPrintable(cluster.Error()));
                return 1;
            }
        }
        cluster.WriteProviderIni(program.path());
    }
    ReloadDeploymentSettings();
    Settings.Cache = program.filePath(QStringLiteral("Cache"));
    Settings.Sprache = QString::number(language);
    Settings.Disclaimer = QStringLiteral("yes");

    TTransferListe list;
    std::unique_ptr<IRunState> runState;
    if (startUpNzb.isEmpty())
        runState = std::make_unique<TLocalRunState>();
    else
        runState = std::make_unique<TEngineRunStateAdapter>();
    TfrmMain window(list, *runState);
    TMainWindowWiring wiring(window);
    TShutDown shutDown(window, wiring.MainHooks, wiring.RunState, wiring.TransferListe,
                       wiring.Parts.Timers);
    std::unique_ptr<TStartUp> startUp;
    if (!startUpNzb.isEmpty()) {
        TStartUpHooks hooks = DefaultStartUpHooks();
        wiring.FillStartUpHooks(hooks);
        // No account, no licence question, and the desktop's file types stay as they are.
        hooks.ShowDisclaimer = [] { return false; };
        hooks.RefreshAccountInfo = [](TAccountState&) {};
        hooks.RegisterFileType = [](const QString&, const QString&, const QString&) {
            return true;
        };
        startUp = std::make_unique<TStartUp>(window, wiring, QStringList{startUpNzb}, hooks);
        startUp->FormCreate();
    }
    ApplySkin(window);
    ApplyLanguage(window);
    TSearchTab* tab = Ui(window).TabSheet6();
    QTabWidget* pages = SearchUi(*tab).sPageControl2();
    pages->setTabVisible(2, true);
    window.ShowMainTab(tab);
    pages->setCurrentWidget(&tab->IndexPage());
    window.resize(1400, 860);
    window.show();
    Settle(300);
    TIndexSearchPage* page = &tab->IndexPage();
    const TIndexSearchPageControls controls(*page);
    if (extended)
        controls.cmdErweiterteEinstellungen()->click();
    if (!words.isEmpty()) {
        controls.txtIntSuchmaschineSuchbegriff()->setText(words);
        controls.txtIntSuchmaschineAlter()->setCurrentIndex(0);
        controls.cmdSucheStart()->click();
        // The search ends from the event loop; the sorts and the selection act on its rows.
        QElapsedTimer searching;
        searching.start();
        while (wiring.IndexSearch.IsBusy() && searching.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (int column : sorts)
            emit controls.lstPostgreDatenausgabe()->header()->sectionClicked(column);
        if (controls.Results()->rowCount() > 3)
            page->SelectSearchResultRow(2);
    }
    if (shot.isEmpty()) {
        const int result = app.exec();
        shutDown.Finalize();
        return result;
    }
    Settle(500);
    const bool saved = window.grab().save(shot);
    std::printf("%s %s\n", saved ? "saved" : "not saved", qPrintable(shot));
    return saved ? 0 : 1;
}
