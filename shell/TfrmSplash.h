#pragma once
// The splash window shown while the main window starts: borderless, centred, the splash picture
// stretched over 457 x 340 pixels. It closes at the later of two events: its minimum time after
// it was created, or the main routine's permission (AllowClose).
#include <QWidget>

#include <functional>

class QTimer;

class TfrmSplash : public QWidget
{
    Q_OBJECT
public:
    // minimumMs is the splash's minimum time on screen (tests shorten it).
    explicit TfrmSplash(int minimumMs = 3000);
    ~TfrmSplash() override;

    void AllowClose(bool allowed);
    bool CloseAllowed = false;

    // Update/FInstMorva "0" means the Updater has not finished the first installation yet: it is
    // started with "TinyMorva" and this start ends. True when the Updater was started; the caller
    // then waits 2000 ms and ends the process.
    static bool StartFirstInstallation(
        const std::function<bool(const QString& program, const QStringList& arguments)>& start);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tmrSplashTimer();

    QTimer* tmrSplash;
};
