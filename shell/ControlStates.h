#pragma once
// The states of many main-window controls at once: the visibility and order of the main tabs
// and their storage in Settings.Page, the user mode, the skin and the language. The sets of
// controls that an operation switches off while it runs are methods of the tabs that hold them.
// All work on the main window they are given (through what they set on it) and run on the main
// thread.
#include <QString>
#include <QStringList>

class IControlStateWindow;

void ApplyPageTabs(IControlStateWindow& window);
void StorePageTabs(IControlStateWindow& window);
// "0" simple mode, "1" normal mode; any other value does nothing.
void ApplyMode(IControlStateWindow& window, const QString& mode);
// The skin of Settings.Style for the whole application, and its colours where the window's tabs
// paint them themselves.
void ApplySkin(IControlStateWindow& window);
void ApplyLanguage(IControlStateWindow& window);

// The language table: the localizer code of a Settings.Sprache value ("" for German, the source
// language; an empty list entry for values outside the table).
QString LanguageCode(const QString& sprache);
