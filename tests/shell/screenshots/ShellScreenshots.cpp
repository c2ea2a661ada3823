// The screenshots of scripts/screenshots, written into the folder MV_SCREENSHOT_DIR names. A tool,
// not a test: nothing here is checked but that each picture could be written.
#include "core/LogService.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "shell/ControlStates.h"
#include "shell/TLogTab.h"
#include "shell/TMainStatusBar.h"
#include "shell/TTransferListView.h"
#include "shell/TTransferTab.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/SearchPageControls.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The folder comes only from the environment, and each test checks that it is not empty before
// drawing anything.
QString ShotDir()
{
    return qEnvironmentVariable("MV_SCREENSHOT_DIR");
}

// Pumps the event loop in 10 ms slices so that layout, repaints and language switches queued by
// earlier calls reach the widgets before a grab. The default of 300 gives 30 rounds, and any ms
// below 10 gives none.
void Settle(int ms = 300)
{
    for (int i = 0; i < ms / 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// Brings a fresh fixture's window into the one busy state that every picture shares: settings,
// skin and tabs first, then the login fields, 300 transfer items with a run in progress, the
// status bar, size and selection. It ends with a Settle so that the grab sees everything painted.
void PrepareWindow(TShellFixture& f)
{
    Settings.Page = QStringLiteral("0-123-4-");
    // Static, so the folder and its files stay for every test in the process. Later calls only
    // recreate missing folders and rewrite the files.
    static QTemporaryDir download;
    for (const char* folder :
         {"Debian.Live.Images", "Nature.Documentary.S01", "Public.Domain.Books"})
        QDir(download.path()).mkpath(QString::fromLatin1(folder));
    for (const char* file : {"Classic.Concert.FLAC.part001.rar", "Classic.Concert.FLAC.par2",
                             "Open.Source.Conference.Talks.nfo"}) {
        QFile out(download.filePath(QString::fromLatin1(file)));
        // A file that fails to open is skipped silently. The 4096 bytes give each file a size
        // other than zero in the explorer.
        if (out.open(QIODevice::WriteOnly))
            out.write(QByteArray(4096, 'x'));
    }
    Settings.Download = download.path();
    // The transfer tab's explorer then lists the three folders and three files just made.
    Ui(*f.Window).TabSheet5()->SetExplorerFolder(Settings.Download);
    Settings.HostName = QStringLiteral("news.example.invalid");
    Settings.Username = QStringLiteral("kunde4711");
    ApplySkin(*f.Window);
    ApplyPageTabs(*f.Window);
    Ui(*f.Window).txtHauptLeisteUserdatenUsername()->setText(Settings.Username);
    Ui(*f.Window).txtHauptLeisteUserdatenUserpasswort()->setText(QStringLiteral("geheim"));
    Ui(*f.Window).txtHauptLeisteUserdatenHost()->setEditText(Settings.HostName);
    // Puts the cursor at the start so that the host name shows from its beginning in the combo
    // box.
    Ui(*f.Window).txtHauptLeisteUserdatenHost()->lineEdit()->setCursorPosition(0);
    Ui(*f.Window).TabSheet5()->SetTransferControlsEnabled(true);
    // The transfer controls are enabled while the XML abort button alone stays disabled.
    Ui(*f.Window).cmdXMLAbort()->setEnabled(false);
    f.AddItems(300);
    // A run in progress: the first item with its bar, the ones before it done.
    for (int i = 0; i < 2; ++i)
        f.List.Item(i)->Status = QStringLiteral("Download erfolgreich");
    // Items 0 and 1 read as done, and item 2 is the current one at 17 of 42, so exactly one bar is
    // drawn. Item 9 adds a failed row further down.
    TTransferListeItem* current = f.List.Item(2);
    current->Status = QStringLiteral("Beginne mit Download");
    current->ProgressMax = 42;
    current->Progress = 17;
    // Both calls together mark item 2 as the running item in the fixture's run state.
    f.RunState.SetCurrentTransferItem(current);
    f.RunState.SetItemInProgress(true);
    f.List.Item(9)->Status = QStringLiteral("Decodieren fehlgeschlagen");
    Ui(*f.Window).PageControl1()->setCurrentWidget(Ui(*f.Window).TabSheet5());
    // Panels 0 and 2 to 7 get texts. The gauge at 41 of 283 goes with the 283 orders written into
    // panel 4.
    Ui(*f.Window).stbStatus()->SetPanelText(0, QStringLiteral("Tarif : Flatrate 20 Leitungen"));
    Ui(*f.Window).stbStatus()->SetPanelText(2, QStringLiteral("24.512 MB"));
    Ui(*f.Window).stbStatus()->SetPanelText(4, QStringLiteral("Aufträge : 283"));
    Ui(*f.Window).stbStatus()->SetPanelText(6, QStringLiteral("Frei : 187.420 MB"));
    Ui(*f.Window).stbStatus()->SetGaugeMaximum(283);
    Ui(*f.Window).stbStatus()->SetGaugePosition(41);
    Ui(*f.Window).stbStatus()->SetPanelText(3, QStringLiteral("(8 L) ca. 812,4 KB/s"));
    Ui(*f.Window).stbStatus()->SetPanelText(5, QStringLiteral("ca. 1 Std. 27 min."));
    Ui(*f.Window).stbStatus()->SetPanelText(
        7, QStringLiteral("Beginne mit dem Download der Datei ..."));
    // A fixed size gives every picture and language the same dimensions.
    f.Window->resize(1157, 770);
    f.Window->show();
    // Rows 5 to 7 are selected after show, and Settle lets the highlight paint.
    f.SelectRows({5, 6, 7});
    Settle();
}

// Grabs the widget's own rendering, not the screen, into ShotDir/name. An ASSERT in a void helper
// leaves only the helper, so the caller goes on with its next picture but is marked failed.
void Save(QWidget* w, const QString& name)
{
    const QString path = QDir(ShotDir()).filePath(name);
    ASSERT_TRUE(w->grab().save(path)) << path.toStdString();
}

} // namespace

TEST(Screenshots, MainWindowInEachLanguage)
{
    ASSERT_FALSE(ShotDir().isEmpty()) << "MV_SCREENSHOT_DIR names the folder for the pictures";
    TShellFixture f;
    PrepareWindow(f);
    // The codes are only file name parts. The n-th code must belong to the language index that
    // LanguageItemClick(n) selects.
    const char* names[] = {"de", "en", "lv", "it", "pl"};
    for (int n = 0; n < 5; ++n) {
        f.Window->LanguageItemClick(n);
        // Each switch relabels the whole window, so it settles before the grab.
        Settle();
        Save(f.Window.get(), QStringLiteral("mainwindow_%1.png").arg(QLatin1String(names[n])));
    }
    // Back to language 0 before the fixture goes away.
    f.Window->LanguageItemClick(0);
}

TEST(Screenshots, LogTabAndTrayMenu)
{
    ASSERT_FALSE(ShotDir().isEmpty()) << "MV_SCREENSHOT_DIR names the folder for the pictures";
    TShellFixture f;
    PrepareWindow(f);
    ShowStatus(QStringLiteral("Beginne mit dem Download der ausgewählten Dateien..."));
    ShowStatus(
        QStringLiteral("Beginne mit dem Download der Datei Debian.Live.Images.part001.rar..."));
    for (int line = 1; line <= 4; ++line) {
        AppendLineLog(line,
                      StampLine(QStringLiteral("200 news.example.invalid NNRP Service Ready")));
        AppendLineLog(line, StampLine(QStringLiteral("281 Authentication accepted")));
    }
    ShowStatus(QString());
    // Brings the log tab to the front.
    f.Window->Protokolleinblenden1Click();
    Settle();
    Save(f.Window.get(), QStringLiteral("logtab.png"));
    // The menu is grabbed as its own widget, so the point matters only for the menu being shown.
    // It is hidden again before the next menu.
    Ui(*f.Window).pmTray()->popup(QPoint(200, 200));
    Settle();
    Save(Ui(*f.Window).pmTray(), QStringLiteral("traymenu.png"));
    Ui(*f.Window).pmTray()->hide();
    // Back on the download view with rows 1 and 2 selected. The tab's own pre-popup step runs for
    // that selection before the header menu is shown.
    f.Window->cmdHauptLeisteDownloadClick();
    f.SelectRows({1, 2});
    Ui(*f.Window).TabSheet5()->pmDMKopfMenuPopup();
    Ui(*f.Window).pmDMKopfMenu()->popup(QPoint(300, 300));
    Settle();
    Save(Ui(*f.Window).pmDMKopfMenu(), QStringLiteral("transfermenu.png"));
    Ui(*f.Window).pmDMKopfMenu()->hide();
}

TEST(Screenshots, PoolPageInEnglish)
{
    ASSERT_FALSE(ShotDir().isEmpty()) << "MV_SCREENSHOT_DIR names the folder for the pictures";
    TShellFixture f;
    PrepareWindow(f);
    TPoolSearchPage* page = &Ui(*f.Window).TabSheet6()->PoolPage();
    page->AddPoolBoxItem(QStringLiteral("Pool1"));
    page->AddPoolBoxItem(QStringLiteral("Archiv"));
    page->SelectPoolBoxItem(0);
    page->SetRatingText(QStringLiteral("Der erste Pool"));
    // Today's date in dd.MM.yyyy both prefixes each name with "day/" and starts each time stamp.
    // For i = 2 this gives "… 10:12" and 12000 + 1034 = 13034 Bytes in the current locale's
    // digits. Only the second row reads "Ja".
    const QString day = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    std::vector<TPoolListRow> rows;
    const char* names[] = {"Nature.Documentary.S01.nzb", "Public.Domain.Books.nzb",
                           "Classic.Concert.FLAC.nzb", "Open.Source.Conference.Talks.nzb"};
    for (int i = 0; i < 4; ++i)
        rows.push_back({day + u'/' + QLatin1String(names[i]),
                        day + QStringLiteral(" 10:1%1").arg(i),
                        QStringLiteral("%1 Bytes").arg(QLocale().toString(12000 + 517 * i)),
                        i == 1 ? QStringLiteral("Ja") : QStringLiteral("Nein"),
                        QStringLiteral("Pool1"),
                        {}});
    page->AddPoolListRows(rows);
    PoolUi(*page).pnlNZBPoolSuche()->show();
    f.Window->ShowMainTab(Ui(*f.Window).TabSheet6());
    // Index 1 of the search tab's inner pages is shown before the switch to English, which is
    // index 1.
    SearchUi(*Ui(*f.Window).TabSheet6()).sPageControl2()->setCurrentIndex(1);
    f.Window->LanguageItemClick(1);
    Settle();
    Save(f.Window.get(), QStringLiteral("poolpage_en.png"));
    f.Window->LanguageItemClick(0);
}
