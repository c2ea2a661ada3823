/*
 * Compose dialog: it keeps the subject and text it opened with, passes the edited ones to the send
 * callback on "Senden", and waits for that callback's done call. The Sending flag, set on the
 * click and cleared in SendEnded, disables both buttons and blocks every way of closing until the
 * result comes; success accepts, failure leaves the window as it is. reject compares the fields
 * with the opened values to decide whether to ask before closing.
 */
#include "features/ui/TfrmNewsGroupPost.h"

#include "core/ApplicationTitle.h"
#include "features/ui/MessageBoxes.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmNewsGroupPost::TfrmNewsGroupPost(QWidget* parent, const QString& subject, const QString& text,
                                     bool reply, TSend send)
    : QDialog(parent), Send(std::move(send)), Reply(reply), OpenedSubject(subject), OpenedText(text)
{
    setObjectName(QStringLiteral("frmNewsGroupPost"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    cmdPosten = new QToolButton(ToolBar1);
    cmdPosten->setObjectName(QStringLiteral("cmdPosten"));
    cmdPosten->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cmdVerlassen = new QToolButton(ToolBar1);
    cmdVerlassen->setObjectName(QStringLiteral("cmdVerlassen"));
    cmdVerlassen->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar1->addWidget(cmdPosten);
    ToolBar1->addWidget(cmdVerlassen);
    layout->addWidget(ToolBar1);
    txtSubjekt = new QLineEdit(this);
    txtSubjekt->setObjectName(QStringLiteral("txtSubjekt"));
    txtSubjekt->setText(subject);
    layout->addWidget(txtSubjekt);
    txtCreateFile = new QPlainTextEdit(this);
    txtCreateFile->setObjectName(QStringLiteral("txtCreateFile"));
    txtCreateFile->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtCreateFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCreateFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCreateFile->setPlainText(text);
    layout->addWidget(txtCreateFile, 1);
    setFixedSize(640, 480);
    connect(cmdPosten, &QToolButton::clicked, this, [this] { cmdPostenClick(); });
    connect(cmdVerlassen, &QToolButton::clicked, this, [this] { cmdVerlassenClick(); });
    RetranslateUi();
}

void TfrmNewsGroupPost::RetranslateUi()
{
    setWindowTitle(tr("Nachrichten verfassen "));
    cmdPosten->setText(tr("Senden"));
    cmdPosten->setToolTip(tr("Nachricht absenden"));
    cmdVerlassen->setText(tr("Verlassen"));
    cmdVerlassen->setToolTip(tr("Verlassen "));
    txtSubjekt->setToolTip(tr("Hier bitte den Betreff Ihrer Nachricht eingeben"));
}

void TfrmNewsGroupPost::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmNewsGroupPost::FormShow()
{
    // A reply starts in the text with the cursor at its start; a new article starts in the
    // subject.
    if (Reply) {
        txtCreateFile->setFocus();
        txtCreateFile->moveCursor(QTextCursor::Start);
    } else {
        txtSubjekt->setFocus();
    }
}

void TfrmNewsGroupPost::cmdPostenClick()
{
    // Without a send callback the button does nothing; a second click while sending is ignored.
    if (!Send || Sending)
        return;
    // done may be called inside Send before it returns, so the buttons and the flag are set before
    // the call.
    cmdPosten->setEnabled(false);
    cmdVerlassen->setEnabled(false);
    Sending = true;
    // The window may be gone when a post that was cut short reports.
    const QPointer<TfrmNewsGroupPost> self(this);
    Send(txtSubjekt->text(), txtCreateFile->toPlainText(), [self](bool sent) {
        if (self)
            self->SendEnded(sent);
    });
}

void TfrmNewsGroupPost::SendEnded(bool sent)
{
    // The buttons come back on success too, just before accept closes the window.
    Sending = false;
    cmdPosten->setEnabled(true);
    cmdVerlassen->setEnabled(true);
    if (sent)
        accept();
}

// While sending it is ignored like the other ways of closing; otherwise it skips the question that
// reject asks.
void TfrmNewsGroupPost::cmdVerlassenClick()
{
    // The button is the user's decision to leave; it asks nothing.
    if (!Sending)
        QDialog::reject();
}

bool TfrmNewsGroupPost::HasTypedText() const
{
    // Text typed and then edited back to the opened values counts as unchanged, so a reply opened
    // with text asks only after a real edit.
    return txtSubjekt->text() != OpenedSubject || txtCreateFile->toPlainText() != OpenedText;
}

void TfrmNewsGroupPost::reject()
{
    // Escape and the window's close: a slip of the hand must not throw a written article away.
    if (Sending)
        return;
    // Closes without asking when nothing changed; answering no to the question keeps the window
    // open.
    if (HasTypedText() &&
        !AskQuestion(this, ApplicationTitle,
                     tr("Der eingegebene Text geht verloren. Möchten Sie das Fenster wirklich "
                        "schließen ?")))
        return;
    QDialog::reject();
}

void TfrmNewsGroupPost::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
