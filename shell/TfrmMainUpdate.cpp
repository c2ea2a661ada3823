// The main menu's "&Online Update".
#include "shell/MessageBoxes.h"
#include "shell/ShutDown.h"
#include "shell/StartUp.h"
#include "shell/TfrmMain.h"
#include "shell/UpdateCheck.h"

#include <QCoreApplication>

void TfrmMain::Updateprfung1Click()
{
    QString resultText;
    RunUpdateCheck(resultText, this);
    if (UpdateCloseRequest == 1) {
        // The Updater replaces the program's files: a running download is stopped and its list
        // kept in "automatic.mrv" first, then the program ends without the close questions.
        TShutDown::StopEngineThreads(30000);
        CallHook(Hooks.SaveAutomaticTransferList);
        QCoreApplication::exit(0);
        return;
    }
    if (!resultText.isEmpty())
        ShowInformationBox(this, resultText);
}
