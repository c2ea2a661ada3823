#pragma once
// The wait form: a borderless picture with the waiting text, centred on the main window, shown
// while a long operation runs on the main thread.
#include <QPointer>
#include <QWidget>

class QLabel;

class TfrmWarteForm : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmWarteForm(QWidget* mainWindow);
    // The picture and the text drawn at once, before the operation holds the event loop.
    void RepaintNow();

    // True once the form has had its show event.
    bool IsOnScreen() const { return Shown; }
    // True once the window system shows the form's window (drawing reaches the screen).
    bool IsExposed() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* imgWarteBild;
    QLabel* lblWarteText;
    bool Shown = false;
};

// The main window's wait form: at most one at a time, made when an operation shows it and freed
// when the operation hides it. The main window owns it.
class TWaitFormHolder
{
public:
    explicit TWaitFormHolder(QWidget& mainWindow);
    ~TWaitFormHolder();
    TWaitFormHolder(const TWaitFormHolder&) = delete;
    TWaitFormHolder& operator=(const TWaitFormHolder&) = delete;

    // Shows the wait form with LastStatusText and returns once it is on screen (the event loop
    // runs until then). The caller has set LastStatusText before.
    void ShowWaitForm();
    // Hides and frees the wait form; the window beneath repaints when the event loop next runs.
    void HideWaitForm();
    // The form of the running operation (nullptr when none is shown).
    TfrmWarteForm* Form() const { return Current; }

private:
    QWidget& MainWindow;
    // The form is the main window's child: Qt frees it with the window.
    QPointer<TfrmWarteForm> Current;
};
