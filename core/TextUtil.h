#pragma once
// Text comparison and number reading as the program has always done them.
#include <QString>

// Equal ignoring the case of the letters a-z only; every other character must match exactly
// (an umlaut in another case is a different name).
bool SameTextAscii(const QString& a, const QString& b);

// The ASCII upper-case form: a-z become A-Z, everything else stays.
QString UpperAscii(const QString& text);

// A stored number: the text read as a decimal integer, or the fallback when it is not one.
int IntOrDefault(const QString& text, int fallback);
