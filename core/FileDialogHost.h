#pragma once
// The open and save dialogs as the file routines ask for them. The main window's hosts implement
// this with its DlgOpen and DlgSave, over the window; tests answer with a fake.
#include <QString>
#include <QStringList>

struct TFileDialogRequest {
    QString Title;
    // Qt name filters, e.g. "Downloadaufträge (*.mrv)", the first one selected.
    QStringList Filters;
    // The text preset in the file-name box ("*.mrv"; empty for none).
    QString FileName;
    // Appended to a chosen name that has no suffix (save dialogs; empty for none).
    QString DefaultSuffix;
    QString InitialFolder;
    bool MultiSelect = false;
    // Save dialogs: ask before an existing file is replaced.
    bool ConfirmOverwrite = false;
};

class IFileDialogHost
{
public:
    virtual ~IFileDialogHost() = default;
    // The chosen files in the dialog's order; empty when the dialog was cancelled.
    virtual QStringList ExecuteOpenDialog(const TFileDialogRequest& request) = 0;
    // The chosen file; empty when the dialog was cancelled.
    virtual QString ExecuteSaveDialog(const TFileDialogRequest& request) = 0;
};
