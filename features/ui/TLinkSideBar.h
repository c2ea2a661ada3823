#pragma once
// One collapsible side bar of the link list ("Favoriten", "Indexing", ...): a header button and
// the bar's links. Its colours follow the skin.
#include <QFrame>

class QListWidget;
class QToolButton;

class TLinkSideBar : public QFrame
{
    Q_OBJECT
public:
    TLinkSideBar(const QString& name, QWidget* parent = nullptr);
    void SetCaption(const QString& caption);
    // The skin's colours: body, border and hot-track in background, header and items in font.
    void SetColours(const QColor& background, const QColor& font);

    QToolButton* Header;
    QListWidget* Items;
};
