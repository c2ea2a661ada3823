#pragma once
// What the update engine needs of the Updater's window: its boxes, labels, buttons, status bar,
// transfer display and questions. The window implements it; tests implement it with a fake.
#include <QString>

enum class TUpdateChoice { Program, Help, Skins, Installer, RarSlave, OldVersion };

enum class TVersionLabel {
    ProgrammLokal,
    ProgrammVU,
    ProgrammInternet,
    HilfeLokal,
    HilfeVU,
    HilfeInternet,
    SkinsLokal,
    SkinsVU,
    SkinsInternet
};

class IUpdaterView
{
public:
    virtual ~IUpdaterView() = default;
    // The only panel of stbStatus.
    virtual void SetStatusPanel(const QString& text) = 0;
    // cmdUpdateStart, cmdUpdateEnde and the six boxes together.
    virtual void SetControlsEnabled(bool enabled) = 0;
    virtual bool IsChecked(TUpdateChoice choice) const = 0;
    virtual void SetChecked(TUpdateChoice choice, bool checked) = 0;
    virtual QString LabelText(TVersionLabel label) const = 0;
    virtual void SetLabelText(TVersionLabel label, const QString& text) = 0;
    virtual QString StartCaption() const = 0;
    virtual void SetStartCaption(const QString& caption) = 0;
    virtual void SetStartEnabled(bool enabled) = 0;
    virtual void SetEndeEnabled(bool enabled) = 0;
    // lblStatusUebertrageText and prgStatus.
    virtual void SetTransferFile(const QString& name) = 0;
    virtual void SetProgressMaximum(qint64 maximum) = 0;
    virtual void SetProgressPosition(qint64 position) = 0;
    virtual qint64 ProgressMaximum() const = 0;
    // anmStatus: started and shown, or stopped and hidden.
    virtual void SetAnimationRunning(bool running) = 0;
    // The Yes/No question while a file cannot be replaced; true for Yes.
    virtual bool AskRetry(const QString& text) = 0;
    // timEnde.
    virtual void StartCloseCountdown() = 0;
    // Lets the message loop run once.
    virtual void ProcessEvents() = 0;
};
