#include "features/ui/TLinkSideBar.h"

#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

TLinkSideBar::TLinkSideBar(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Header = new QToolButton(this);
    Header->setObjectName(name + QStringLiteral("Header"));
    Header->setCheckable(true);
    Header->setChecked(true);
    Header->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont bold = Header->font();
    bold.setBold(true);
    Header->setFont(bold);
    Items = new QListWidget(this);
    Items->setObjectName(name + QStringLiteral("Items"));
    Items->setFrameShape(QFrame::NoFrame);
    Items->setMaximumHeight(110);
    layout->addWidget(Header);
    layout->addWidget(Items);
    connect(Header, &QToolButton::toggled, Items, &QWidget::setVisible);
}

void TLinkSideBar::SetCaption(const QString& caption)
{
    Header->setText(caption);
}

void TLinkSideBar::SetColours(const QColor& background, const QColor& font)
{
    const QString sheet = QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %2; }"
                                         " QToolButton { color: %3; }"
                                         " QListWidget { background: %2; color: %3; }")
                              .arg(objectName(), background.name(), font.name());
    setStyleSheet(sheet);
}
