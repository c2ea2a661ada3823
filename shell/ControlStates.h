#pragma once
// The states of many main-window controls at once: the visibility and order of the main tabs
// and their storage in Settings.Page, the user mode, the skin, the language and the explorer
// list's kept column widths. The sets of controls that an operation switches off while it runs
// are methods of the tabs that hold them. All work on frmMain and run on the main thread.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

void ApplyPageTabs();
void StorePageTabs();
// "0" simple mode, "1" normal mode; any other value does nothing.
void ApplyMode(const QString& mode);
void ApplySkin();
void ApplyLanguage();

// The language table: the localizer code of a Settings.Sprache value ("" for German, the source
// language; an empty list entry for values outside the table).
QString LanguageCode(const QString& sprache);

extern QList<std::uint16_t> ExplorerColumnWidths;
void SaveExplorerColumnWidths();
void RestoreExplorerColumnWidths();
