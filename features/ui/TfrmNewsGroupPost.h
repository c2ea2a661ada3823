#pragma once
// The compose window of a new article or a reply: subject and text, send and leave. Its
// buttons are off while the article goes out; a failed send keeps the window and its text.
// "Verlassen" leaves at once; Escape and the window's close ask first when the subject or the
// text differs from what the window opened with.
#include <QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

class TfrmNewsGroupPost : public QDialog
{
    Q_OBJECT
public:
    // send gets the subject and the text and says whether the article went out.
    using TSend = std::function<bool(const QString& subject, const QString& text)>;
    TfrmNewsGroupPost(QWidget* parent, const QString& subject, const QString& text, bool reply,
                      TSend send);
    void RetranslateUi();

    void FormShow();
    void cmdPostenClick();
    void cmdVerlassenClick();

    // Not while the article goes out; asks before typed text is lost.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool HasTypedText() const;

    QToolBar* ToolBar1;
    QToolButton* cmdPosten;
    QToolButton* cmdVerlassen;
    QLineEdit* txtSubjekt;
    QPlainTextEdit* txtCreateFile;

    TSend Send;
    bool Reply;
    QString OpenedSubject;
    QString OpenedText;
    bool Sending = false;
};
