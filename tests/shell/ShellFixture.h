#pragma once
// A main window over a list of its own, for the widget tests and the screenshots.
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "shell/TLocalRunState.h"
#include "shell/TLogTab.h"
#include "shell/TMainStatusBar.h"
#include "shell/TTransferTab.h"
#include "shell/TVersionsinfoTab.h"
#include "shell/TfrmMain.h"
#include "tests/support/SettingsGuard.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QStringList>

#include <memory>

struct TShellFixture {
    // First, so that the settings come back after the window has gone.
    TSettingsGuard KeptSettings;
    TShellFixture();
    ~TShellFixture();
    // Items as an NZB import makes them: a subject, groups, parts, size and a date.
    void AddItems(int count, int firstNumber = 0);
    void AddItem(const QString& name, const QString& status = QStringLiteral("Warte auf Download"));
    QStringList Names() const;
    // Selects the rows as the user would (the view's selection drives the name selection).
    void SelectRows(const QList<int>& rows);

    TTransferListe List;
    TLocalRunState RunState;
    TMainWindowHooks Hooks;
    std::unique_ptr<TfrmMain> Window;
    int SaveCount = 0;
    QStringList Opened;
};
