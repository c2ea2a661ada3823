#pragma once
// The disclaimer dialog "Disclaimer / Vereinbarung": the licence text of Daten/Lizenz.txt and
// the two answers. Agreeing stores Disclaimer "yes" for good; declining stores "no" and ends the
// start; closing it otherwise (the window manager's close) changes nothing, so it shows again at
// the next start. Escape answers nothing and leaves it open. It shows centred on its screen.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TfrmLizenz : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLizenz(QWidget* parent = nullptr);

    void cmdEinverstandenClick();
    void cmdAblehnenClick();
    // True after "Ablehnen": the start ends.
    bool QuitRequested() const { return Quit; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();

    QPlainTextEdit* sRichEdit1;
    QPushButton* cmdEinverstanden;
    QPushButton* cmdAblehnen;
    bool Quit = false;
};
