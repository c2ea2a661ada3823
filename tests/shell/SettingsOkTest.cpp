// The settings dialog as a user runs it from the main window: the dialog is opened through the
// window's settings button, changed and left with OK or "Abbruch", and the window, its timers and
// the settings file on disk are looked at while the program goes on.
#include "tests/shell/StartUpTestFixture.h"

#include "features/AccountInfo.h"
#include "features/ui/TNewsreaderTab.h"
#include "shell/ControlStates.h"
#include "shell/TMainTimers.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmEinstellungen.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <functional>

namespace {

bool ShownOnToolbar(QWidget* w)
{
    if (auto* bar = qobject_cast<QToolBar*>(w->parentWidget())) {
        for (QAction* a : bar->actions()) {
            if (bar->widgetForAction(a) == w)
                return a->isVisible();
        }
    }
    return !w->isHidden();
}

QString ExplorerRoot(QTreeView* view)
{
    auto* model = qobject_cast<QFileSystemModel*>(view->model());
    return model != nullptr ? model->filePath(view->rootIndex()) : QString();
}

class SettingsOkTest : public StartUpFixture
{
protected:
    void SetUp() override
    {
        StartUpFixture::SetUp();
        Settings.Username = QStringLiteral("kunde");
        Settings.Password = QStringLiteral("geheim");
        Settings.HostName = QStringLiteral("other.example.invalid");
        Settings.TarifAuswahl = QStringLiteral("Benutzerdefiniert");
        Settings.TarifLeitungen = 4;
        Settings.Sprache = QStringLiteral("0");
        Settings.Automatic = QStringLiteral("60000");
        Settings.Kurzhilfe = QStringLiteral("1");
        // A known status keeps the connection-count rule from asking the provider.
        Window->Account().StatusText = TariffNotAvailableText;
        QFile::remove(AppDataFolder() +
                      QStringLiteral("/Morvantigrade/CacheReader/NewsServer.lst"));
        MakeStartUp();
        StartUp->FormCreate();
        ASSERT_FALSE(StartUp->QuitRequested());
    }

    void TearDown() override
    {
        ApplyGerman();
        StartUpFixture::TearDown();
    }

    void ApplyGerman()
    {
        Settings.Sprache = QStringLiteral("0");
        ApplyLanguage(*Window);
    }

    // Presses the settings button; act runs on the open dialog. Message boxes the dialog raises
    // are answered with OK and recorded; a dialog still open after a few seconds is closed.
    void RunDialog(const std::function<void(TfrmEinstellungen&)>& act)
    {
        bool acted = false;
        int ticks = 0;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Boxes << box->text();
                box->accept();
            } else if (auto* dialog = qobject_cast<TfrmEinstellungen*>(modal);
                       dialog != nullptr && !acted) {
                acted = true;
                QObject::connect(dialog, &QDialog::finished,
                                 [this](int result) { DialogResult = result; });
                // Queued on a timer of its own, so this one goes on answering message boxes.
                QTimer::singleShot(0, dialog, [dialog, &act] { act(*dialog); });
            } else if (++ticks > 250 && modal != nullptr) {
                ADD_FAILURE() << "the dialog did not close";
                modal->close();
            }
        });
        poll.start();
        Ui(*Window).cmdHauptLeisteEinstellungen()->click();
        poll.stop();
        EXPECT_TRUE(acted);
    }

    QStringList Boxes;
    // What the dialog's exec() returned to the window.
    int DialogResult = -1;
};

TEST_F(SettingsOkTest, OkTakesEverythingOverAtOnceAndSavesIt)
{
    Window->Hooks.SaveSettings = [] { ::SaveSettings(); };
    Window->Hooks.LoadSettings = [] { ::LoadSettings(); };
    Window->cmdHauptLeisteDownloadClick();
    const QString newFolder = Dir.path() + QStringLiteral("/Neue Downloads");
    ASSERT_TRUE(QDir().mkpath(newFolder));
    ASSERT_EQ(Ui(*Window).cmdHauptLeisteDownload()->text(), QStringLiteral("Transferliste"));
    ASSERT_TRUE(ShownOnToolbar(Ui(*Window).cmdQeuePruefen()));

    RunDialog([&](TfrmEinstellungen& d) {
        Control<QRadioButton>(d, "rdbEnglisch")->setChecked(true);
        Control<QCheckBox>(d, "chkBeginner")->setChecked(true);
        Control<QLineEdit>(d, "txtDownVerz")->setText(newFolder);
        Control<QScrollBar>(d, "scbAutomatic")->setValue(5);
        Control<QPushButton>(d, "cmdOK")->click();
    });

    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(DialogResult, QDialog::Accepted);
    // The new language shows at once.
    EXPECT_EQ(Ui(*Window).cmdHauptLeisteDownload()->text(), QStringLiteral("Transfer list"));
    EXPECT_TRUE(Ui(*Window).LanguageItems()[1]->isChecked());
    // Simple mode: the check-run button goes.
    EXPECT_EQ(Settings.Modus, QStringLiteral("0"));
    EXPECT_FALSE(ShownOnToolbar(Ui(*Window).cmdQeuePruefen()));
    // Both explorer panes show the new download folder.
    EXPECT_EQ(ExplorerRoot(Ui(*Window).VirtualExplorerListview1()), newFolder);
    EXPECT_EQ(ExplorerRoot(Ui(*Window).VirtualExplorerTreeview1()), newFolder);
    // Five seconds are raised to the shortest interval before the timer takes it.
    EXPECT_EQ(Settings.Automatic, QStringLiteral("20000"));
    EXPECT_TRUE(Ui(*Window).timAutomaticSpeichern()->isActive());
    EXPECT_EQ(Ui(*Window).timAutomaticSpeichern()->interval(), 20000);

    // On disk while the program runs, as any other reader of the store sees it; the save came
    // before the raise.
    QSettings disk(QSettings::NativeFormat, QSettings::UserScope, SettingsOrganization,
                   SettingsApplication);
    EXPECT_EQ(disk.value(QStringLiteral("Settings/Sprache")).toString(), QStringLiteral("1"));
    EXPECT_EQ(disk.value(QStringLiteral("Settings/Modus")).toString(), QStringLiteral("0"));
    EXPECT_EQ(disk.value(QStringLiteral("Verzeichnis/Download")).toString(), newFolder);
    EXPECT_EQ(disk.value(QStringLiteral("Settings/Automatic")).toString(), QStringLiteral("5000"));
}

TEST_F(SettingsOkTest, AbbruchStillRefillsTheServerBoxAndRestartsTheWatchFolder)
{
    const QString watch = Dir.path() + QStringLiteral("/watch");
    ASSERT_TRUE(QDir().mkpath(watch));
    Settings.Aktiviert = QStringLiteral("1");
    Settings.AutomaticZeit = QStringLiteral("45000");
    Settings.Verzeichnis = watch;
    Ui(*Window).tmrSilentDownload()->stop();
    Ui(*Window).timAutomaticSpeichern()->stop();
    const int savesBefore = Saves;
    auto* serverBox = Control<QComboBox>(*Ui(*Window).TabSheet8(), "cboNewsServerAuswahl");
    ASSERT_EQ(serverBox->count(), 0);

    RunDialog([&](TfrmEinstellungen& d) {
        Control<QRadioButton>(d, "rdbEnglisch")->setChecked(true);
        Control<QScrollBar>(d, "scbAutomatic")->setValue(5);
        Control<QLineEdit>(d, "txtNewsServer")->setText(QStringLiteral("news.example.invalid"));
        Control<QLineEdit>(d, "txtNewsUserEMail")->setText(QStringLiteral("leser@example.invalid"));
        Control<QToolButton>(d, "cmdNewsServerSpeichern")->click();
        Control<QPushButton>(d, "cmdAbbruch")->click();
    });

    EXPECT_EQ(Boxes, QStringList{QStringLiteral("News Server wurde hinzugefügt.")});
    EXPECT_EQ(DialogResult, QDialog::Rejected);
    // The server the editor wrote into NewsServer.lst reaches the newsreader.
    ASSERT_EQ(serverBox->count(), 1);
    EXPECT_EQ(serverBox->itemText(0), QStringLiteral("news.example.invalid"));
    EXPECT_TRUE(Ui(*Window).tmrSilentDownload()->isActive());
    EXPECT_EQ(Ui(*Window).tmrSilentDownload()->interval(), 45000);
    // Nothing of OK: no save, the language and the automatic-save timer stay; the bar's value
    // is kept in memory as it changed at once.
    EXPECT_EQ(Saves, savesBefore);
    EXPECT_EQ(Ui(*Window).cmdHauptLeisteDownload()->text(), QStringLiteral("Transferliste"));
    EXPECT_FALSE(Ui(*Window).timAutomaticSpeichern()->isActive());
    EXPECT_EQ(Settings.Automatic, QStringLiteral("5000"));
}

} // namespace
