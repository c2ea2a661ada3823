/*
 * Dialog for writing a rating: it shows the pool's current rating file name read-only above a text
 * box and hands the typed text to the pool on upload. Each show refreshes the name and clears the
 * text, so every opening starts empty. Upload closes with accept only when the pool reports
 * success; the close button rejects.
 */
#include "features/ui/TfrmDatenSenden.h"

#include "features/NzbPool.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDatenSenden::TfrmDatenSenden(TNzbPool& pool, QWidget* mainWindow)
    : QDialog(mainWindow), Pool(pool)
{
    setObjectName(QStringLiteral("frmDatenSenden"));
    // A fixed-size dialog without the title bar's help button.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(20, 20));
    tbtUpload = new QToolButton(bar);
    tbtUpload->setObjectName(QStringLiteral("tbtUpload"));
    tbtUpload->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    tbtUpload->setAutoRaise(true);
    cmdEnde = new QToolButton(bar);
    cmdEnde->setObjectName(QStringLiteral("cmdEnde"));
    cmdEnde->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdEnde->setAutoRaise(true);
    bar->addWidget(tbtUpload);
    bar->addWidget(cmdEnde);
    layout->addWidget(bar);
    sPageControl1 = new QTabWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    auto* page = new QWidget(sPageControl1);
    auto* pageLayout = new QVBoxLayout(page);
    txtDateiname = new QLineEdit(page);
    txtDateiname->setObjectName(QStringLiteral("txtDateiname"));
    txtDateiname->setReadOnly(true);
    txtCreateFile = new QPlainTextEdit(page);
    txtCreateFile->setObjectName(QStringLiteral("txtCreateFile"));
    pageLayout->addWidget(txtDateiname);
    pageLayout->addWidget(txtCreateFile, 1);
    sPageControl1->addTab(page, QString());
    layout->addWidget(sPageControl1, 1);
    setFixedSize(520, 360);
    connect(tbtUpload, &QToolButton::clicked, this, [this] { tbtUploadClick(); });
    connect(cmdEnde, &QToolButton::clicked, this, [this] { cmdEndeClick(); });
    RetranslateUi();
}

void TfrmDatenSenden::RetranslateUi()
{
    setWindowTitle(tr("Bewertung schreiben"));
    sPageControl1->setTabText(0, tr("Bewertung schreiben / speichern"));
    txtDateiname->setToolTip(
        tr("Hier wird der Name des NZB-Files angezeigt den Sie bewerten wollen..."));
    tbtUpload->setToolTip(tr("Text hochladen"));
    cmdEnde->setToolTip(tr("Verlassen Nachrichtenerfassung"));
}

void TfrmDatenSenden::FormShow()
{
    // Read from the pool at each show, so the name is whichever rating file the pool holds at that
    // moment.
    txtDateiname->setText(Pool.RatingFileName);
    // Text typed at an earlier opening is discarded.
    txtCreateFile->clear();
    txtCreateFile->setFocus();
}

void TfrmDatenSenden::tbtUploadClick()
{
    // When WriteRating returns false the dialog stays open with its text, so the user can retry or
    // leave.
    if (Pool.WriteRating(txtCreateFile->toPlainText()))
        accept();
}

void TfrmDatenSenden::cmdEndeClick()
{
    reject();
}

void TfrmDatenSenden::showEvent(QShowEvent* event)
{
    // FormShow runs after the base show so the focus goes to the text box of the dialog now on
    // screen.
    QDialog::showEvent(event);
    FormShow();
}

void TfrmDatenSenden::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
