/*
 * Sets up a QCollator case-sensitive, without numeric mode and ignoring punctuation, for the
 * locale WordSortLocale picks. CompareWords keeps one such collator in function statics and makes
 * a new one only when the default locale's name changes.
 */
#include "core/WordSort.h"

#include <memory>

QLocale WordSortLocale(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::German, QLocale::Germany);
    return locale;
}

TWordCollator::TWordCollator(const QLocale& locale) : Collator(WordSortLocale(locale))
{
    Collator.setCaseSensitivity(Qt::CaseSensitive);
    // Off, so "file10" sorts before "file2": the digits compare as characters, '1' before '2'.
    Collator.setNumericMode(false);
    Collator.setIgnorePunctuation(true);
}

int TWordCollator::Compare(const QString& a, const QString& b) const
{
    return Collator.compare(a, b);
}

QCollatorSortKey TWordCollator::Key(const QString& text) const
{
    return Collator.sortKey(text);
}

int CompareWords(const QString& a, const QString& b)
{
    // These statics are shared by every caller, which is why the header keeps the function to the
    // main thread.
    static QString cachedFor;
    static std::unique_ptr<TWordCollator> cached;
    const QLocale locale;
    const QString name = locale.name();
    if (!cached || cachedFor != name) {
        cached = std::make_unique<TWordCollator>(locale);
        cachedFor = name;
    }
    return cached->Compare(a, b);
}
