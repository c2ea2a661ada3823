#pragma once
// One collapsible side bar of the link list ("Favoriten", "Indexing", ...): a header button and
// the bar's links. The list is as tall as its links, so the bars' scroll box shows them all.
// Its colours follow the skin.
#include <QFrame>

class QListWidget;
class QListWidgetItem;
class QToolButton;

class TLinkSideBar : public QFrame
{
    Q_OBJECT
public:
    TLinkSideBar(const QString& name, QWidget* parent = nullptr);
    void SetCaption(const QString& caption);
    // The skin's colours: body, border and hot-track in background, header and items in font.
    void SetColours(const QColor& background, const QColor& font);

    void Clear();
    // hint is plain text; image is an index of MainImages (the country flags 74..79). link is
    // what a click opens (the caption when empty): a caption may be cut, the link never is.
    void AddItem(const QString& caption, const QString& hint, int image,
                 const QString& link = QString());
    // No item shows as chosen any more.
    void ClearHighlight();
    // Makes the list as tall as its items (call after a fill).
    void FitToItems();
    QStringList Captions() const;

signals:
    void ItemClicked(const QString& link);

private:
    QToolButton* Header;
    QListWidget* Items;
};

// The country flags of MainImages 74..79 (own artwork); an empty icon for other indexes.
QIcon LinkImage(int index);
