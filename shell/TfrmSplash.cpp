/*
 * Shows a splash window that closes only once both its single-shot minimum timer has run out and
 * AllowClose(true) has been called, whichever comes last. Each of the two events calls close,
 * closeEvent refuses until both hold, and WA_DeleteOnClose then frees the window.
 * StartFirstInstallation is static and separate from this: it decides from a stored value whether
 * the Updater must run first.
 */
#include "shell/TfrmSplash.h"

#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/UpdateVersions.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

namespace {
const QString FirstInstallationKey = QStringLiteral("Update/FInstMorva");
const QString FirstInstallationArgument = QStringLiteral("TinyMorva");
} // namespace

TfrmSplash::TfrmSplash(int minimumMs) : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(457, 340);
    // The window is centred on the primary screen's available area; without a screen it keeps its
    // default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    tmrSplash = new QTimer(this);
    tmrSplash->setObjectName(QStringLiteral("tmrSplash"));
    tmrSplash->setSingleShot(true);
    tmrSplash->setInterval(minimumMs);
    connect(tmrSplash, &QTimer::timeout, this, &TfrmSplash::tmrSplashTimer);
    tmrSplash->start();
}

TfrmSplash::~TfrmSplash() = default;

bool TfrmSplash::StartFirstInstallation(
    const std::function<bool(const QString&, const QStringList&)>& start)
{
    // An absent value reads as "1", so only a stored "0" starts the Updater.
    if (ReadStoredValue(FirstInstallationKey, QStringLiteral("1")) != QLatin1String("0"))
        return false;
    // The Updater reloads the libraries of the installed version, so that version must be
    // stored before it starts. The keyword is one plain argument (no shell removes quotes).
    WriteStoredValue(QStringLiteral("Update/Programm"), ProgramVersionText);
    // True is returned even without a starter function or when the start fails, since only the
    // stored value decides.
    if (start)
        start(ProgramFolder() + LocalUpdaterName, {FirstInstallationArgument});
    return true;
}

void TfrmSplash::AllowClose(bool allowed)
{
    CloseAllowed = allowed;
    close();
}

void TfrmSplash::tmrSplashTimer()
{
    // Stopping the timer first makes isActive false, so closeEvent then waits only on
    // CloseAllowed.
    tmrSplash->stop();
    close();
}

void TfrmSplash::closeEvent(QCloseEvent* event)
{
    if (tmrSplash->isActive() || !CloseAllowed) {
        event->ignore();
        return;
    }
    event->accept();
}

void TfrmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSvgRenderer picture(QStringLiteral(":/images/splash.svg"));
    picture.render(&painter, rect());
}
