#pragma once
// The program's simple message boxes. Tests put their own handler in place to read the texts.
#include <QString>

#include <functional>

class QWidget;

// The window a box is centred on: the parent's window when it is shown, else the nearest shown
// window it belongs to (a dialog that asks while it is being built belongs to the main window),
// else the active window.
QWidget* BoxParent(QWidget* parent);

// Shows an information box with the OK button.
void ShowInformationBox(QWidget* parent, const QString& text);
// The handler behind ShowInformationBox; the default shows a QMessageBox.
std::function<void(QWidget* parent, const QString& text)>& InformationBoxHandler();

// Shows an error box with the OK button.
void ShowErrorBox(QWidget* parent, const QString& text);
// The handler behind ShowErrorBox; the default shows a QMessageBox with the error icon.
std::function<void(QWidget* parent, const QString& text)>& ErrorBoxHandler();

// A question with Yes and No (true for Yes) and a warning with OK, as the main window asks them.
// Tests put their own handlers in place to answer and to read the texts.
std::function<bool(QWidget* parent, const QString& caption, const QString& text)>&
QuestionBoxHandler();
std::function<void(QWidget* parent, const QString& text)>& WarningBoxHandler();
bool AskQuestion(QWidget* parent, const QString& caption, const QString& text);
void ShowWarningMessageBox(QWidget* parent, const QString& text);
