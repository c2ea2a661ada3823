#pragma once
// The word order of the transfer list's text columns: letters first, their case only between
// otherwise equal words (lower case first), and hyphens, apostrophes and other punctuation left
// out, so that "co-op" stands beside "coop". The user's locale orders the letters; a locale
// without a collation of its own (C, POSIX) would order by character codes, capitals before
// every small letter, so German, the program's own language, stands in for it. Main thread only.
#include <QCollator>
#include <QLocale>
#include <QString>

// The locale whose collation the word order uses for the given locale.
QLocale WordSortLocale(const QLocale& locale = QLocale());

class TWordCollator
{
public:
    explicit TWordCollator(const QLocale& locale = QLocale());
    int Compare(const QString& a, const QString& b) const;
    // Keys compare as their texts do; a sort of many texts makes each key once.
    QCollatorSortKey Key(const QString& text) const;

private:
    QCollator Collator;
};

// Compare with a collator for the current default locale, made once per locale.
int CompareWords(const QString& a, const QString& b);
