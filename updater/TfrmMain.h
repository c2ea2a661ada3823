#pragma once
// The Updater's only window: versions, choices, transfer display, Start and Ende, the status
// bar. It reads the command line when it is shown, picks the start mode and runs the update
// engine from its Start button; when it closes after a full run that replaced the main program
// in the modes the main program starts it with, it starts the main program again.
#include "updater/IUpdaterView.h"
#include "updater/TUpdateEngine.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;
class QTranslator;

// Qt's own texts (the Yes and No of the questions) in German, as the main program shows them;
// installed while the returned translator lives (nullptr: Qt's translations are missing).
std::unique_ptr<QTranslator> InstallGermanQtTexts();

// In a namespace of its own: the main program's window is a TfrmMain too.
namespace Updater {

class TfrmMain : public QWidget, public IUpdaterView
{
    Q_OBJECT

public:
    // arguments: the command line without the program; programFolder: the folder of the
    // executable.
    TfrmMain(const QStringList& arguments, const QString& programFolder,
             const TUpdaterTiming& timing = {});
    ~TfrmMain() override;

    // The message boxes; tests put their own in place. question: Yes/No (true for Yes), else OK.
    using TBoxHandler = std::function<bool(QWidget* parent, const QString& text, bool question)>;
    static TBoxHandler& BoxHandler();

    // The start mode FormShow chose from the command line (99 until then and when it is bad).
    int CurrentStartMode() const { return StartMode; }
    bool Shown() const { return ShowDone; }

    void FormShow();
    void cmdUpdateStartClick();
    void cmdUpdateEndeClick();
    void chkInstallerDownloadClick();
    void chkRarSlaveDownloadClick();
    void chkAlteVersionDownloadClick();
    void timEndeTimer();

    // IUpdaterView
    void SetStatusPanel(const QString& text) override;
    void SetControlsEnabled(bool enabled) override;
    bool IsChecked(TUpdateChoice choice) const override;
    void SetChecked(TUpdateChoice choice, bool checked) override;
    QString LabelText(TVersionLabel label) const override;
    void SetLabelText(TVersionLabel label, const QString& text) override;
    QString StartCaption() const override;
    void SetStartCaption(const QString& caption) override;
    void SetStartEnabled(bool enabled) override;
    void SetEndeEnabled(bool enabled) override;
    void SetTransferFile(const QString& name) override;
    void SetProgressMaximum(qint64 maximum) override;
    void SetProgressPosition(qint64 position) override;
    qint64 ProgressMaximum() const override;
    void SetAnimationRunning(bool running) override;
    bool AskRetry(const QString& text) override;
    void StartCloseCountdown() override;
    void ProcessEvents() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TUpdateEngine Engine;
    int StartMode = 99;
    int CloseCountdown = 10;

    QGroupBox* grpStandard;
    QLabel* lblLokaleVersion;
    QLabel* lblInternetVersion;
    QLabel* lblProgramm;
    QLabel* lblSkins;
    QLabel* lblHilfe;
    QLabel* lblProgrammLokal;
    QLabel* lblProgrammVU;
    QLabel* lblProgrammInternet;
    QLabel* lblSkinsLokal;
    QLabel* lblSkinsVU;
    QLabel* lblSkinsInternet;
    QLabel* lblHilfeLokal;
    QLabel* lblHilfeVU;
    QLabel* lblHilfeInternet;
    QGroupBox* grpAuswahl;
    QTabWidget* pclUpdate;
    QWidget* sTabSheet1;
    QWidget* sTabSheet2;
    QCheckBox* chkMorvantigradeDownload;
    QCheckBox* chkMorvantigradeSkinDownload;
    QCheckBox* chkMorvantigradeHilfeDownload;
    QCheckBox* chkInstallerDownload;
    QCheckBox* chkRarSlaveDownload;
    QCheckBox* chkAlteVersionDownload;
    QGroupBox* grpStatistik;
    QLabel* lblStatusUebertrage;
    QLabel* lblStatusUebertrageText;
    QWidget* anmStatus;
    QProgressBar* prgStatus;
    QPushButton* cmdUpdateStart;
    QPushButton* cmdUpdateEnde;
    QStatusBar* stbStatus;
    QLabel* stbStatusPanel;
    QTimer* timEnde;

    void BuildControls();
    // The steps of BuildControls, top to bottom.
    QGroupBox* BuildVersionsGroup();
    QGroupBox* BuildChoicesGroup();
    QGroupBox* BuildTransferGroup();
    QHBoxLayout* BuildButtons();
    QStatusBar* BuildStatusBar();
    // The steps of FormShow: the program's folders (false, after the box, when one cannot be
    // made), the choices of the start mode, and the versions the program passed.
    bool MakeProgramFolders();
    void PrepareForStartMode();
    void ShowPassedVersions();
    void AccessoryClick(QCheckBox* clicked);
    QCheckBox* Box(TUpdateChoice choice) const;
    QLabel* Label(TVersionLabel label) const;
    bool AllSignsEqual() const;

    QStringList Arguments;
    bool ShowStarted = false;
    bool ShowDone = false;
    bool HandedBack = false;
};

} // namespace Updater
