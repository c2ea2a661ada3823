#pragma once
// The program's simple message boxes. Tests put their own handler in place to read the texts.
#include <QString>

#include <functional>

class QWidget;

// Shows an information box with the OK button.
void ShowInformationBox(QWidget* parent, const QString& text);
// The handler behind ShowInformationBox; the default shows a QMessageBox.
std::function<void(QWidget* parent, const QString& text)>& InformationBoxHandler();

// Shows an error box with the OK button.
void ShowErrorBox(QWidget* parent, const QString& text);
// The handler behind ShowErrorBox; the default shows a QMessageBox with the error icon.
std::function<void(QWidget* parent, const QString& text)>& ErrorBoxHandler();
