#pragma once
// The states of many main-window controls at once: the visibility and order of the main tabs
// and their storage in Settings.Page, the user mode, the skin, the language, the explorer list's
// kept column widths, and the named sets of controls that an operation disables while it runs.
// All work on frmMain and run on the main thread.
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

// The controls of each set, by object name, in the order they are switched.
QStringList ControlSet(const char* setName);

void DisableAllControls();
void DisableTransferControls();
void EnableTransferControls();
void DisablePoolIndexInputs();
void EnablePoolIndexInputs();
void DisablePoolListButton();
void EnablePoolListButton();
void DisablePoolSearchControls();
void EnablePoolSearchControls();
void EnableWebSearchControls();
void EnableIndexSearchControls();
void DisableIndexSearchControls();
void ShowIndexSearchOptions();
void HideIndexSearchOptions();
void EnableLinkListControls();
void DisableLinkListControls();
void EnableSupportControls();
void EnableCommunityControls();
void EnableNewsreaderControls();
void DisableNewsreaderControls();
void EnableLogControls();
