#pragma once
// The main window's two tray icons (CoolTrayIcon1 takes the minimised window and shows the run's
// state, CoolTrayIcon2 shows the quick help) and the icon animations: the tray icon's cycling while
// a run goes on and the application icon's steps on tmrAppIcon.
#include "engine/IRunHost.h"

#include <QIcon>
#include <QList>
#include <QObject>

class QSystemTrayIcon;
class QTimer;
class QWidget;

class TMainTray : public QObject, public IRunTray
{
public:
    explicit TMainTray(QWidget& window);

    QSystemTrayIcon* CoolTrayIcon1;
    QSystemTrayIcon* CoolTrayIcon2;
    QTimer* tmrAppIcon;

    // Tray icon frames and application icon frames.
    QList<QIcon> ImageIcon;
    QList<QIcon> ImageIcon64;

    // IRunTray: tray cycling, the application icon (image index of ImageIcon64), CoolTrayIcon1's
    // hint, and the application-icon animation on tmrAppIcon.
    void SetTrayIconCycling(bool on) override;
    void SetApplicationIconImage(int index) override;
    void SetTrayHint(const QString& text) override;
    // The desktop's tray hides a shown message by itself; nothing is kept open here.
    void HideTrayHint() override {}
    void SetAppIconTimerActive(bool active) override;
    void tmrAppIconTimer();
    // The application icon's animation step, 0..3 while a run goes on.
    int AppIconStep() const { return IconStep; }
    void SetAppIconStep(int step) { IconStep = step; }

private:
    void TrayCycleStep();

    QWidget& Window;
    QTimer* TrayCycleTimer;
    int TrayCycleFrame = 0;
    int IconStep = 0;
};
