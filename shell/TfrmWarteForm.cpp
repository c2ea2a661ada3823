#include "shell/TfrmWarteForm.h"

#include "core/LogService.h"
#include "shell/MainWindowState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TfrmWarteForm* frmWarteForm = nullptr;

TfrmWarteForm::TfrmWarteForm(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmWarteForm"));
    setFixedSize(299, 169);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    imgWarteBild = new QLabel(this);
    imgWarteBild->setObjectName(QStringLiteral("imgWarteBild"));
    imgWarteBild->setFixedSize(299, 150);
    imgWarteBild->setPixmap(QIcon(QStringLiteral(":/images/wait.svg")).pixmap(299, 150));
    lblWarteText = new QLabel(this);
    lblWarteText->setObjectName(QStringLiteral("lblWarteText"));
    lblWarteText->setAlignment(Qt::AlignCenter);
    lblWarteText->setStyleSheet(QStringLiteral("color: #FF0000; font-size: 17px;"));
    layout->addWidget(imgWarteBild);
    layout->addWidget(lblWarteText, 1);
    // The label keeps the text the operation began with; later status texts do not change it.
    lblWarteText->setText(LastStatusText);
    QCoreApplication::processEvents();
    if (mainWindow != nullptr) {
        const QRect frame = mainWindow->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
}

void TfrmWarteForm::RepaintNow()
{
    imgWarteBild->repaint();
    lblWarteText->repaint();
}

void TfrmWarteForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WaitFormShown = 1;
    QCoreApplication::processEvents();
}

void ShowWaitForm(QWidget* mainWindow)
{
    WaitFormShown = 0;
    delete frmWarteForm;
    frmWarteForm = new TfrmWarteForm(mainWindow);
    frmWarteForm->show();
    frmWarteForm->RepaintNow();
    // The show event sets the flag; the bound keeps a platform that never shows the form from
    // holding the operation for good.
    QElapsedTimer waited;
    waited.start();
    while (WaitFormShown != 1 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void HideWaitForm()
{
    if (frmWarteForm != nullptr) {
        frmWarteForm->hide();
        delete frmWarteForm;
        frmWarteForm = nullptr;
    }
    QCoreApplication::processEvents();
}
