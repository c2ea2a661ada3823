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
    // send gets the subject and the text and calls done, at once or later from the event
    // loop, with whether the article went out.
    using TSendDone = std::function<void(bool sent)>;
    using TSend = std::function<void(const QString& subject, const QString& text, TSendDone done)>;
    TfrmNewsGroupPost(QWidget* parent, const QString& subject, const QString& text, bool reply,
                      TSend send);
    void RetranslateUi();

    void FormShow();
    void cmdPostenClick();
    void cmdVerlassenClick();
    // True from the click on "Senden" until the post has ended.
    bool IsSending() const { return Sending; }

    // Not while the article goes out; asks before typed text is lost.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool HasTypedText() const;
    void SendEnded(bool sent);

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
