#include "features/ui/TNewsreaderTab.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

TNewsreaderTab::TNewsreaderTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet8"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    lblServer = new QLabel(this);
    cboNewsServerAuswahl = new QComboBox(this);
    cboNewsServerAuswahl->setObjectName(QStringLiteral("cboNewsServerAuswahl"));
    cboNewsServerAuswahl->setMinimumWidth(220);
    lblFilter = new QLabel(this);
    cboNewsServerAuswahlFilter = new QComboBox(this);
    cboNewsServerAuswahlFilter->setObjectName(QStringLiteral("cboNewsServerAuswahlFilter"));
    cboNewsServerAuswahlFilter->setEditable(true);
    cboNewsServerAuswahlFilter->setMinimumWidth(180);
    cmdNewsServerAuswahlFilter = new QPushButton(this);
    cmdNewsServerAuswahlFilter->setObjectName(QStringLiteral("cmdNewsServerAuswahlFilter"));
    cmdNewsreaderNeuesPost = new QPushButton(this);
    cmdNewsreaderNeuesPost->setObjectName(QStringLiteral("cmdNewsreaderNeuesPost"));
    cmdNewsreaderPostAntworten = new QPushButton(this);
    cmdNewsreaderPostAntworten->setObjectName(QStringLiteral("cmdNewsreaderPostAntworten"));
    top->addWidget(lblServer);
    top->addWidget(cboNewsServerAuswahl);
    top->addSpacing(12);
    top->addWidget(lblFilter);
    top->addWidget(cboNewsServerAuswahlFilter);
    top->addWidget(cmdNewsServerAuswahlFilter);
    top->addStretch(1);
    top->addWidget(cmdNewsreaderNeuesPost);
    top->addWidget(cmdNewsreaderPostAntworten);
    layout->addLayout(top);

    auto* split = new QSplitter(Qt::Horizontal, this);
    lstNewsServerGroup = new QTreeWidget(split);
    lstNewsServerGroup->setObjectName(QStringLiteral("lstNewsServerGroup"));
    auto* right = new QSplitter(Qt::Vertical, split);
    txtNewsPost = new QTreeWidget(right);
    txtNewsPost->setObjectName(QStringLiteral("txtNewsPost"));
    txtNewsPost->setAlternatingRowColors(true);
    txtNewsPostText = new QTextBrowser(right);
    txtNewsPostText->setObjectName(QStringLiteral("txtNewsPostText"));
    split->setStretchFactor(1, 1);
    split->setSizes({260, 860});
    layout->addWidget(split, 1);
    prbNewsreader = new QProgressBar(this);
    prbNewsreader->setObjectName(QStringLiteral("prbNewsreader"));
    prbNewsreader->setMaximumHeight(14);
    layout->addWidget(prbNewsreader);
    RetranslateUi();
}

void TNewsreaderTab::RetranslateUi()
{
    lblServer->setText(tr("Server :"));
    lblFilter->setText(tr("Filter :"));
    cmdNewsServerAuswahlFilter->setText(tr("Filtern"));
    cmdNewsreaderNeuesPost->setText(tr("Neuer Beitrag"));
    cmdNewsreaderPostAntworten->setText(tr("Antworten"));
    lstNewsServerGroup->setHeaderLabels({tr("Newsgroup")});
    txtNewsPost->setHeaderLabels({tr("Betreff"), tr("Von"), tr("Datum")});
}

void TNewsreaderTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
