/*
 * Drives two tray icons and the window icon: CoolTrayIcon1 carries the context menu, the tray
 * hint, the activation handler and a four-frame animation, CoolTrayIcon2 carries the quick-help
 * tooltip and balloon with its click handler, and tmrAppIcon steps the window's and application's
 * icon through the app images. The icon lists are loaded once here and every later step picks from
 * them by index.
 */
#include "shell/TMainTray.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

TMainTray::TMainTray(QWidget& window) : QObject(&window), Window(window)
{
    // Frames load by index from the resources: four tray frames and five application images,
    // addressed below by those indices.
    for (int i = 0; i < 4; ++i)
        ImageIcon << QIcon(QStringLiteral(":/icons/tray%1.svg").arg(i));
    for (int i = 0; i < 5; ++i)
        ImageIcon64 << QIcon(QStringLiteral(":/icons/app%1.svg").arg(i));
    CoolTrayIcon1 = new QSystemTrayIcon(ImageIcon[0], this);
    CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
    CoolTrayIcon1->setToolTip(QStringLiteral("Morvantigrade"));
    CoolTrayIcon2 = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/help.svg")), this);
    CoolTrayIcon2->setObjectName(QStringLiteral("CoolTrayIcon2"));
    TrayCycleTimer = new QTimer(this);
    TrayCycleTimer->setInterval(500);
    connect(TrayCycleTimer, &QTimer::timeout, this, &TMainTray::TrayCycleStep);
    tmrAppIcon = new QTimer(this);
    tmrAppIcon->setObjectName(QStringLiteral("tmrAppIcon"));
    tmrAppIcon->setInterval(750);
    connect(tmrAppIcon, &QTimer::timeout, this, &TMainTray::tmrAppIconTimer);
    connect(CoolTrayIcon1, &QSystemTrayIcon::activated, this, &TMainTray::WindowIconActivated);
    connect(CoolTrayIcon2, &QSystemTrayIcon::messageClicked, this,
            &TMainTray::QuickHelpMessageClicked);
}

void TMainTray::SetWindowIconMenu(QMenu* menu)
{
    CoolTrayIcon1->setContextMenu(menu);
}

void TMainTray::SetWindowIconShown(bool shown)
{
    CoolTrayIcon1->setVisible(shown);
}

bool TMainTray::IsQuickHelpShown() const
{
    return CoolTrayIcon2->isVisible();
}

void TMainTray::SetQuickHelpShown(bool shown)
{
    CoolTrayIcon2->setVisible(shown);
}

void TMainTray::SetQuickHelpToolTip(const QString& text)
{
    CoolTrayIcon2->setToolTip(text);
}

void TMainTray::ShowQuickHelpMessage(const QString& title, const QString& text)
{
    CoolTrayIcon2->showMessage(title, text, QSystemTrayIcon::Information, 10000);
}

void TMainTray::SetTrayIconCycling(bool on)
{
    if (on) {
        TrayCycleTimer->start();
    } else {
        TrayCycleTimer->stop();
        // Stopping resets to frame 0, so the resting image shows and the next start begins from
        // it.
        TrayCycleFrame = 0;
        CoolTrayIcon1->setIcon(ImageIcon[0]);
    }
}

void TMainTray::TrayCycleStep()
{
    // Wraps by the frame count: from frame 3 the next step shows frame 0.
    TrayCycleFrame = (TrayCycleFrame + 1) % int(ImageIcon.size());
    CoolTrayIcon1->setIcon(ImageIcon[TrayCycleFrame]);
}

void TMainTray::SetApplicationIconImage(int index)
{
    // Indices outside the five images are ignored.
    if (index >= 0 && index < ImageIcon64.size()) {
        Window.setWindowIcon(ImageIcon64[index]);
        QApplication::setWindowIcon(ImageIcon64[index]);
    }
}

void TMainTray::tmrAppIconTimer()
{
    tmrAppIcon->stop();
    // Each tick shows image IconStep + 1 for steps 0 to 2 and image 0 for step 3, so the icon runs
    // 1, 2, 3, 0 and round again every 750 ms; any other IconStep leaves the timer stopped.
    if (IconStep >= 0 && IconStep <= 2) {
        SetApplicationIconImage(IconStep + 1);
        ++IconStep;
        tmrAppIcon->start();
    } else if (IconStep == 3) {
        SetApplicationIconImage(0);
        IconStep = 0;
        tmrAppIcon->start();
    }
}

void TMainTray::SetTrayHint(const QString& text)
{
    CoolTrayIcon1->setToolTip(text);
}

void TMainTray::SetAppIconTimerActive(bool active)
{
    if (active)
        tmrAppIcon->start();
    else
        tmrAppIcon->stop();
}
