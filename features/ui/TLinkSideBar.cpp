/*
 * Builds a collapsible panel: a checkable header button above a frameless list whose height is
 * fixed to its rows, so the list never scrolls. Toggling the header shows or hides the list. A
 * click on a row emits ItemClicked with the link stored in that row's UserRole data. Callers fill
 * the panel with Clear and AddItem and then call FitToItems, since AddItem leaves the height as it
 * is; LinkImage supplies the row icons.
 */
#include "features/ui/TLinkSideBar.h"

#include <QIcon>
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
    Items->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Items->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Items->setTextElideMode(Qt::ElideRight);
    Items->setIconSize(QSize(16, 11));
    Items->setUniformItemSizes(true);
    layout->addWidget(Header);
    layout->addWidget(Items);
    // The header starts checked, so the list is shown; unchecking it hides the list and leaves
    // only the header visible.
    connect(Header, &QToolButton::toggled, Items, &QWidget::setVisible);
    connect(Items, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        emit ItemClicked(item->data(Qt::UserRole).toString());
    });
    // With no rows yet, this fixes the list height at twice the frame width plus 2 pixels.
    FitToItems();
}

void TLinkSideBar::SetCaption(const QString& caption)
{
    Header->setText(caption);
}

void TLinkSideBar::SetColours(const QColor& background, const QColor& font)
{
    // %2 fills both the background and the border, so the border blends in. The frame rule is
    // scoped to this object's name, while the button and list rules reach every such widget inside
    // the frame.
    const QString sheet = QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %2; }"
                                         " QToolButton { color: %3; }"
                                         " QListWidget { background: %2; color: %3; }")
                              .arg(objectName(), background.name(), font.name());
    setStyleSheet(sheet);
}

void TLinkSideBar::Clear()
{
    Items->clear();
    FitToItems();
}

void TLinkSideBar::AddItem(const QString& caption, const QString& hint, int image,
                           const QString& link)
{
    auto* item = new QListWidgetItem(LinkImage(image), caption);
    // The click data falls back to the caption, so an item added without a link opens its caption
    // text.
    item->setData(Qt::UserRole, link.isEmpty() ? caption : link);
    // A description is shown as written: escaped, so that markup in a shared row stays text.
    if (!hint.isEmpty())
        item->setToolTip(QStringLiteral("<p style='white-space:pre-wrap'>") + hint.toHtmlEscaped() +
                         QStringLiteral("</p>"));
    Items->addItem(item);
}

void TLinkSideBar::ClearHighlight()
{
    Items->clearSelection();
    // The current item is reset as well, because clearSelection alone leaves the current row in
    // place.
    Items->setCurrentItem(nullptr);
}

void TLinkSideBar::FitToItems()
{
    const int rows = Items->count();
    // Only row 0 is measured; with uniform item sizes, every row has that height.
    const int row = rows > 0 ? Items->sizeHintForRow(0) : 0;
    // Example: 5 rows of 18 pixels give 90, plus twice the frame width, plus 2.
    Items->setFixedHeight(rows * row + 2 * Items->frameWidth() + 2);
}

QStringList TLinkSideBar::Captions() const
{
    QStringList captions;
    for (int i = 0; i < Items->count(); ++i)
        captions << Items->item(i)->text();
    return captions;
}

QIcon LinkImage(int index)
{
    // Index 74 maps to the first entry and 79 to the sixth; the range check below keeps index - 74
    // within the six entries.
    static const char* const flags[] = {"de", "gb", "it", "lv", "us", "fr"};
    if (index < 74 || index > 79)
        return {};
    return QIcon(QStringLiteral(":/linkimages/%1.svg").arg(QLatin1String(flags[index - 74])));
}
