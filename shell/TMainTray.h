#pragma once
// The main window's two tray icons (CoolTrayIcon1 takes the minimised window and shows the run's
// state, CoolTrayIcon2 shows the quick help) and the icon animations: the tray icon's cycling while
// a run goes on and the application icon's steps on tmrAppIcon.
#include <QIcon>
#include <QList>
#include <QObject>

class QSystemTrayIcon;
class QTimer;
class QWidget;

class TMainTray : public QObject
{
public:
    explicit TMainTray(QWidget& window);

    QSystemTrayIcon* CoolTrayIcon1;
    QSystemTrayIcon* CoolTrayIcon2;
    QTimer* tmrAppIcon;

    // Tray icon frames and application icon frames.
    QList<QIcon> ImageIcon;
    QList<QIcon> ImageIcon64;

    // Tray cycling and the application icon (image index of ImageIcon64).
    void SetTrayCycling(bool on);
    void SetApplicationIcon(int index);
    // CoolTrayIcon1's hint, and the application-icon animation on tmrAppIcon.
    void SetTrayHint(const QString& text);
    void SetAppIconTimerActive(bool active);
    void tmrAppIconTimer();

private:
    void TrayCycleStep();

    QWidget& Window;
    QTimer* TrayCycleTimer;
    int TrayCycleFrame = 0;
};
