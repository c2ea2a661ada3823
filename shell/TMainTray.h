#pragma once
// The main window's two tray icons (CoolTrayIcon1 takes the minimised window and shows the run's
// state, CoolTrayIcon2 shows the quick help) and the icon animations: the tray icon's cycling while
// a run goes on and the application icon's steps on tmrAppIcon.
#include "engine/IRunHost.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QSystemTrayIcon>

class QMenu;
class QTimer;
class QWidget;

class TMainTray : public QObject, public IRunTray
{
    Q_OBJECT
public:
    explicit TMainTray(QWidget& window);

    // CoolTrayIcon1: the minimised window's icon and its pop-up menu.
    void SetWindowIconMenu(QMenu* menu);
    void SetWindowIconShown(bool shown);
    // CoolTrayIcon2: the quick help, its hint and the tip it shows for ten seconds.
    bool IsQuickHelpShown() const;
    void SetQuickHelpShown(bool shown);
    void SetQuickHelpToolTip(const QString& text);
    void ShowQuickHelpMessage(const QString& title, const QString& text);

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

signals:
    void WindowIconActivated(QSystemTrayIcon::ActivationReason reason);
    void QuickHelpMessageClicked();

private:
    void TrayCycleStep();

    QSystemTrayIcon* CoolTrayIcon1;
    QSystemTrayIcon* CoolTrayIcon2;
    QTimer* tmrAppIcon;

    QWidget& Window;
    QTimer* TrayCycleTimer;
    int TrayCycleFrame = 0;
    int IconStep = 0;
};
