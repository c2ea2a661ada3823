#pragma once
// The help of the main window's active tab: the help file that the toolbar's help button and the
// quick-help balloon open, and the quick-help text the balloon shows when the tab changes.
#include <QObject>
#include <QString>

#include "shell/TMainWindowParts.h"

class QTabWidget;
struct TMainWindowHooks;

class TMainHelp : public QObject
{
public:
    // pages is the window's tab control; tabs are its tabs; hooks open the help files.
    TMainHelp(QObject* parent, const TMainWindowHooks& hooks, QTabWidget& pages,
              const TMainWindowParts& tabs);

    // The help file of the active tab, relative to the program folder; empty when it has none.
    QString ActiveTabHelpFile() const;
    // Opens a help file of the program folder; an empty path opens nothing.
    void OpenHelpFile(const QString& relativePath);
    // The quick-help text of the active tab.
    QString QuickHelpText() const;

private:
    const TMainWindowHooks& Hooks;
    QTabWidget& Pages;
    TMainWindowParts Tabs;
};
