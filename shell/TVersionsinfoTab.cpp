/*
 * Builds the version-notes tab as one read-only plain-text pane filling the widget with a
 * two-pixel margin; SetVersionNotes fills it.
 */
#include "shell/TVersionsinfoTab.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TVersionsinfoTab::TVersionsinfoTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet9"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    txtVersionsinfo = new QPlainTextEdit(this);
    txtVersionsinfo->setObjectName(QStringLiteral("txtVersionsinfo"));
    txtVersionsinfo->setReadOnly(true);
    layout->addWidget(txtVersionsinfo);
}

void TVersionsinfoTab::SetVersionNotes(const QString& text)
{
    // Each call replaces the whole text rather than appending to it.
    txtVersionsinfo->setPlainText(text);
}
