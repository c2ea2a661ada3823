#include "shell/TfrmDisclaimer.h"

#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "shell/ProgramTextFile.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmLizenz::TfrmLizenz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLizenz"));
    setWindowTitle(tr("Disclaimer / Vereinbarung"));
    // No title-bar buttons: the answer comes from the two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(606, 575);
    sRichEdit1 = new QPlainTextEdit(this);
    sRichEdit1->setObjectName(QStringLiteral("sRichEdit1"));
    sRichEdit1->setReadOnly(true);
    sRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdEinverstanden = new QPushButton(tr("&Einverstanden"), this);
    cmdEinverstanden->setObjectName(QStringLiteral("cmdEinverstanden"));
    cmdAblehnen = new QPushButton(tr("&Ablehnen  und schliessen"), this);
    cmdAblehnen->setObjectName(QStringLiteral("cmdAblehnen"));
    auto* strip = new QHBoxLayout;
    strip->addWidget(cmdEinverstanden);
    strip->addStretch();
    strip->addWidget(cmdAblehnen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sRichEdit1);
    layout->addLayout(strip);
    connect(cmdEinverstanden, &QPushButton::clicked, this, &TfrmLizenz::cmdEinverstandenClick);
    connect(cmdAblehnen, &QPushButton::clicked, this, &TfrmLizenz::cmdAblehnenClick);
    FormCreate();
}

void TfrmLizenz::FormCreate()
{
    QString text;
    if (ReadProgramTextFile(ProgramFolder() + QStringLiteral("Daten/Lizenz.txt"), text))
        sRichEdit1->setPlainText(text);
}

void TfrmLizenz::showEvent(QShowEvent* event)
{
    // Placed before the window is mapped: a dialog centres itself on its parent by default, and
    // at start-up that parent is a main window not shown yet.
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shownOn != nullptr && !event->spontaneous()) {
        QRect bounds(QPoint(), size());
        bounds.moveCenter(shownOn->availableGeometry().center());
        setGeometry(bounds);
    }
    QDialog::showEvent(event);
}

void TfrmLizenz::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the dialog as "no answer" and start the program without the user's
    // consent; the answer belongs to the two buttons, so the key does nothing here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmLizenz::cmdEinverstandenClick()
{
    Quit = false;
    Settings.Disclaimer = QStringLiteral("yes");
    SaveSettings();
    accept();
}

void TfrmLizenz::cmdAblehnenClick()
{
    Quit = true;
    Settings.Disclaimer = QStringLiteral("no");
    SaveSettings();
    reject();
}
