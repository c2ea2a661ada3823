/*
 * Definitions and start values of the main window's program-wide state.
 */
#include "shell/MainWindowState.h"

int WaitFormShown = 0;
int TrayRestoreFlag = 0;
int AppIconStep = 0;
int SettingsStartPage = 0;
QString MainHelpFile = QStringLiteral("Help/MorvantigradeHilfe.pdf");
bool TransferClickDescending = false;
int DragScrollDirection = 0;
