#pragma once
// A folder field of the settings pages: the edit and its "..." button, whose folder dialog
// starts at the last folder chosen or set for it, else at the edit's text.
#include <QCoreApplication>
#include <QString>
#include <QWidget>

class QLineEdit;

class TFolderEdit : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TfrmEinstellungen)

public:
    // The edit is named objectName, the button objectName + "Auswahl".
    explicit TFolderEdit(const QString& objectName);

    QString Text() const;
    void SetText(const QString& folder);
    QString Start; // where the folder dialog starts; empty: at the edit's text

private:
    void Browse();

    QLineEdit* Edit = nullptr;
};
