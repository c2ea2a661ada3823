#pragma once
// The directory-name dialog: asks for a folder name, proposing one, and accepts only names made
// of the characters a folder name may hold.
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmSaveDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSaveDlg(QWidget* parent = nullptr);

    // Shows the dialog with the proposed name; on OK the edited text is returned in name. The
    // result is the dialog's result (QDialog::Accepted or Rejected).
    int Execute(QString& name);
    // True when every character belongs to the set a folder name may hold.
    static bool IsAllowedDirectoryName(const QString& text);
    void btbtn_okClick();
    void RetranslateUi();

    // Shows an error message; a test sets its own to read the texts.
    std::function<void(const QString& text)> ShowError;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* lblHinweis;
    QLineEdit* ed_filename;
    QPushButton* btbtn_ok;
    QPushButton* btbtn_cancel;
};
