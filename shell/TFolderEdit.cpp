/*
 * Builds a margin-free row with a line edit and a "..." button that opens a folder dialog. Browse
 * starts at Start when it is set, else at the edit's text. A chosen folder goes into both the edit
 * and Start, so the next browse opens there. Cancelling gives an empty result and changes nothing.
 * SetText leaves Start untouched.
 */
#include "shell/TFolderEdit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {
// Folder edits hold at most this many characters, as the folder fields always did.
constexpr int FolderTextLimit = 255;
} // namespace

TFolderEdit::TFolderEdit(const QString& objectName)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    Edit = new QLineEdit;
    Edit->setObjectName(objectName);
    // Text longer than 255 characters, whether typed or set, is cut to that length.
    Edit->setMaxLength(FolderTextLimit);
    auto* browse = new QToolButton;
    browse->setObjectName(objectName + QStringLiteral("Auswahl"));
    browse->setText(QStringLiteral("..."));
    row->addWidget(Edit);
    row->addWidget(browse);
    connect(browse, &QToolButton::clicked, this, [this] { Browse(); });
}

QString TFolderEdit::Text() const
{
    return Edit->text();
}

void TFolderEdit::SetText(const QString& folder)
{
    Edit->setText(folder);
}

void TFolderEdit::Browse()
{
    const QString start = Start.isEmpty() ? Edit->text() : Start;
    const QString chosen =
        QFileDialog::getExistingDirectory(window(), tr("Verzeichnis auswählen"), start);
    if (!chosen.isEmpty()) {
        Edit->setText(chosen);
        Start = chosen;
    }
}
