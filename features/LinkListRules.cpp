/*
 * Checks and converts the entries of the link list, whose table rows hold category, link,
 * description and country in columns 0 to 3. CheckLinkInput validates a new entry before
 * AppendLinkRow stores it, LinkItemOfRow turns a stored row into an item for display, and
 * SharedBarOfCategory maps a category name to a bar index.
 */
#include "features/LinkListRules.h"

#include "core/TStruckturdaten.h"
#include "features/WebAddresses.h"

#include <QCoreApplication>

namespace {

// Callers wrap their literal in QT_TRANSLATE_NOOP("LinkList", …) so that lupdate finds it.
QString Tr(const char* text)
{
    return QCoreApplication::translate("LinkList", text);
}

// True for ';', C0 controls, DEL, C1 controls and the Unicode line and paragraph separators, any
// of which makes CheckLinkInput reject the text.
bool HasSeparatorOrControl(const QString& text)
{
    for (QChar c : text) {
        if (c == QLatin1Char(';') || c.unicode() < 0x20 || c.unicode() == 0x7f ||
            (c.unicode() >= 0x80 && c.unicode() < 0xa0) || c == QChar(0x2028) || c == QChar(0x2029))
            return true;
    }
    return false;
}

} // namespace

// The four names map to 0 to 3 in this order; any other text, an empty one included, gives -1. The
// comparison is exact and case-sensitive.
int SharedBarOfCategory(const QString& category)
{
    static const char* const names[] = {"Indexing", "Infoseiten", "Foren", "Suchmaschine"};
    for (int i = 0; i < 4; ++i) {
        if (category == QLatin1String(names[i]))
            return i;
    }
    return -1;
}

// Returns the message of the first failing check, or an empty string when all pass; emptiness is
// checked first, then the link and the description for forbidden characters. Category and country
// are only checked for being empty.
QString CheckLinkInput(const QString& category, const QString& link, const QString& description,
                       const QString& country)
{
    if (category.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("LinkList", "Bitte eine Kategorie auswählen !"));
    if (link.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("LinkList", "Bitte einen gültigen Link (URL) eingeben !"));
    if (description.isEmpty())
        return Tr(
            QT_TRANSLATE_NOOP("LinkList", "Bitte eine Beschreibung zum Link (URL) eingeben !"));
    if (country.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("LinkList", "Bitte ein Land auswählen !"));
    if (HasSeparatorOrControl(link))
        return Tr(QT_TRANSLATE_NOOP("LinkList", "Bitte einen gültigen Link (URL) eingeben !"));
    if (HasSeparatorOrControl(description))
        return Tr(QT_TRANSLATE_NOOP(
            "LinkList",
            "Die Beschreibung darf kein Semikolon und keinen Zeilenumbruch enthalten !"));
    return {};
}

// Reads columns 1 to 3; caption and hint are cut to MaxLinkItemText characters, while Link keeps
// the full address.
TLinkItem LinkItemOfRow(const TStruckturdaten& table, int row)
{
    TLinkItem item;
    item.Link = table.GetCell(row, 1);
    item.Caption = item.Link.left(MaxLinkItemText);
    item.Hint = table.GetCell(row, 2).left(MaxLinkItemText);
    item.Image = CountryImageIndex(table.GetCell(row, 3));
    return item;
}

void AppendLinkRow(TStruckturdaten& table, const QString& category, const QString& link,
                   const QString& description, const QString& country)
{
    table.AddRow();
    const int row = table.RowCount() - 1;
    // The same column order LinkItemOfRow reads.
    const QString cells[] = {category, link, description, country};
    for (int column = 0; column < 4; ++column)
        table.SetCell(row, column, cells[column]);
}
