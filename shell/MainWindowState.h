#pragma once
// Program-wide values of the main window that other parts of the program set or read.
// The title of the message boxes is core's, so the feature pages carry it too.
#include "core/ApplicationTitle.h"

#include <QString>

// The wait form sets this to 1 once it is on screen; its callers wait for that.
extern int WaitFormShown;
// 1 after the window was restored from the tray; the next show skips its start-up work once.
extern int TrayRestoreFlag;
// The step of the application-icon animation (0..3 while a run goes on).
extern int AppIconStep;
// The page the settings dialog opens with (2 for the newsreader page, else 0).
extern int SettingsStartPage;
// The main help file, relative to the program folder.
extern QString MainHelpFile;
// Flipped by every click on a transfer-list column header; the sort direction of the next sort.
extern bool TransferClickDescending;
// While a drag moves over the transfer list: -1 near the top edge, 1 near the bottom, else 0.
extern int DragScrollDirection;
