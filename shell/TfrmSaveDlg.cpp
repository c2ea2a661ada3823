/*
 * Asks for a directory name in a fixed-size dialog. Execute puts the proposed name into the edit
 * field and runs the dialog modally. OK runs btbtn_okClick, which accepts only a non-blank name
 * made of allowed characters, and Execute copies the edited text back only when the dialog is
 * accepted. Errors go through the replaceable ShowError, and RetranslateUi sets every visible text
 * at construction and again on each language change.
 */
#include "shell/TfrmSaveDlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSaveDlg::TfrmSaveDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSaveDlg"));
    setFixedSize(393, 110);
    auto* layout = new QVBoxLayout(this);
    lblHinweis = new QLabel(this);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    ed_filename = new QLineEdit(this);
    ed_filename->setObjectName(QStringLiteral("ed_filename"));
    btbtn_ok = new QPushButton(this);
    btbtn_ok->setObjectName(QStringLiteral("btbtn_ok"));
    // As the default button, Return in the edit field triggers OK and so runs the same validation.
    btbtn_ok->setDefault(true);
    btbtn_cancel = new QPushButton(this);
    btbtn_cancel->setObjectName(QStringLiteral("btbtn_cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btbtn_ok);
    buttons->addWidget(btbtn_cancel);
    layout->addWidget(lblHinweis);
    layout->addWidget(ed_filename);
    layout->addLayout(buttons);
    ShowError = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };
    connect(btbtn_ok, &QPushButton::clicked, this, &TfrmSaveDlg::btbtn_okClick);
    connect(btbtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
}

void TfrmSaveDlg::RetranslateUi()
{
    setWindowTitle(tr("Bitte wählen Sie einen Verzeichnisnamen"));
    lblHinweis->setText(tr("Bitte geben Sie den gewünschten Verzeichnisnamen ein :"));
    btbtn_ok->setText(tr("&OK"));
    btbtn_cancel->setText(tr("&Abbruch"));
}

void TfrmSaveDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TfrmSaveDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set after the base show event, so the name can be typed at once.
    ed_filename->setFocus();
}

int TfrmSaveDlg::Execute(QString& name)
{
    ed_filename->setText(name);
    const int result = exec();
    if (result == QDialog::Accepted)
        name = ed_filename->text();
    return result;
}

bool TfrmSaveDlg::IsAllowedDirectoryName(const QString& text)
{
    static const QString extra = QStringLiteral("!#$%&'()+,-.;=[]^_{}~`");
    // A single character outside the set rejects the whole name. An empty text passes here, but
    // btbtn_okClick refuses it earlier. For example, "Mein Ordner" passes and "a/b" fails on the
    // slash.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = u == 8 || u == u' ' || (u >= u'A' && u <= u'Z') ||
                        (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || extra.contains(c);
        if (!ok)
            return false;
    }
    return true;
}

void TfrmSaveDlg::btbtn_okClick()
{
    const QString text = ed_filename->text();
    // A name of only spaces is refused here, yet the untrimmed text is what gets checked and
    // returned.
    if (text.trimmed().isEmpty()) {
        ShowError(tr("Bitte geben Sie einen Verzeichnisnamen an."));
        ed_filename->setFocus();
        return;
    }
    if (!IsAllowedDirectoryName(text)) {
        ShowError(tr("Sie haben einen ungültigen Verzeichnisnamen eingegeben. Bitte überprüfen Sie "
                     "Ihre Eingabe !"));
        ed_filename->setFocus();
        return;
    }
    accept();
}
