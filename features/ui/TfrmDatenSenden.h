#pragma once
// "Bewertung schreiben": the rating of one pool file, typed and appended to its rating file on
// the pool server. Created for each use and freed after it closes.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TNzbPool;

class TfrmDatenSenden : public QDialog
{
    Q_OBJECT
public:
    TfrmDatenSenden(TNzbPool& pool, QWidget* mainWindow);
    void RetranslateUi();

    void FormShow();
    void tbtUploadClick();
    void cmdEndeClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TNzbPool& Pool;
    QTabWidget* sPageControl1;
    QLineEdit* txtDateiname;
    QPlainTextEdit* txtCreateFile;
    QToolButton* tbtUpload;
    QToolButton* cmdEnde;
};
