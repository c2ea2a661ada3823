#pragma once
// The wait form: a borderless picture with the waiting text, centred on the main window, shown
// while a long operation runs on the main thread.
#include <QWidget>

class QLabel;

class TfrmWarteForm : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmWarteForm(QWidget* mainWindow);
    // The picture and the text drawn at once, before the operation holds the event loop.
    void RepaintNow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* imgWarteBild;
    QLabel* lblWarteText;
};

// The wait form of the running operation (nullptr when none is shown).
extern TfrmWarteForm* frmWarteForm;

// Shows the wait form with LastStatusText and returns once it is on screen. The caller has set
// LastStatusText (and let the event loop run) before.
void ShowWaitForm(QWidget* mainWindow);
// Hides and frees the wait form, then lets the event loop run once.
void HideWaitForm();
