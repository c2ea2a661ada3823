#include "shell/TfrmWarteForm.h"

#include "core/LogService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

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

bool TfrmWarteForm::IsExposed() const
{
    return windowHandle() != nullptr && windowHandle()->isExposed();
}

void TfrmWarteForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Shown = true;
}

TWaitFormHolder::TWaitFormHolder(QWidget& mainWindow) : MainWindow(mainWindow) {}

TWaitFormHolder::~TWaitFormHolder()
{
    delete Current;
}

void TWaitFormHolder::ShowWaitForm()
{
    delete Current;
    Current = new TfrmWarteForm(&MainWindow);
    TfrmWarteForm* form = Current;
    form->show();
    // Modal wait: the operation that follows holds the main thread, so the window system maps
    // and exposes the form before it starts, and the form is drawn at once. The bound keeps a
    // platform that never exposes the form from holding the operation for good.
    QElapsedTimer waited;
    waited.start();
    while (Current == form && !form->IsExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (Current == form)
        form->RepaintNow();
}

void TWaitFormHolder::HideWaitForm()
{
    if (Current != nullptr) {
        Current->hide();
        delete Current;
    }
}
