// Morvantigrade: the program's entry point.
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "shell/ControlStates.h"
#include "shell/TLocalRunState.h"
#include "shell/TMvApplication.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmMain.h"

#include <QToolButton>

int main(int argc, char** argv)
{
    TMvApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kilwo Usenet LTD"));
    QApplication::setApplicationName(QStringLiteral("Kilwo Morvantigrad"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morvantigrade"));

    static TTransferListe transferList;
    static TLocalRunState runState;
    // The parts of the program that are connected so far; each further part plugs its routines
    // into these slots (settings store: LoadSettings and SaveSettings of core/Settings.h).
    TMainWindowHooks hooks;

    TfrmMain window(transferList, runState, std::move(hooks));
    ApplySkin();
    ApplyLanguage();
    ApplyPageTabs();
    EnableTransferControls();
    window.TabSheet5->cmdXMLAbort->setEnabled(false);
    window.show();
    return app.exec();
}
