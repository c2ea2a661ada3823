/*
 * Sends each kind of message box through a replaceable handler that lives as a function-local
 * static, created on first use and returned by reference so that it can be assigned. Each Show
 * function calls its handler only when the handler is set, so an emptied handler shows nothing.
 * The default handlers open a QMessageBox centred on BoxParent. Information, error and warning
 * boxes take ApplicationTitle as their caption, while the question takes the caption it is given.
 */
#include "features/ui/MessageBoxes.h"

#include "core/ApplicationTitle.h"

#include <QApplication>
#include <QMessageBox>

QWidget* BoxParent(QWidget* parent)
{
    // The walk starts at the parent's top-level window, then moves to the window of that window's
    // parent widget, and so on upward. A hidden dialog still being built under the main window
    // gives the main window. A null parent goes straight to the active window.
    for (QWidget* w = parent != nullptr ? parent->window() : nullptr; w != nullptr;
         w = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr) {
        if (w->isVisible())
            return w;
    }
    return QApplication::activeWindow();
}

std::function<void(QWidget* parent, const QString& text)>& InformationBoxHandler()
{
    static std::function<void(QWidget*, const QString&)> handler = [](QWidget* parent,
                                                                      const QString& text) {
        QMessageBox::information(BoxParent(parent), ApplicationTitle, text);
    };
    return handler;
}

void ShowInformationBox(QWidget* parent, const QString& text)
{
    if (InformationBoxHandler())
        InformationBoxHandler()(parent, text);
}

std::function<void(QWidget* parent, const QString& text)>& ErrorBoxHandler()
{
    static std::function<void(QWidget*, const QString&)> handler = [](QWidget* parent,
                                                                      const QString& text) {
        QMessageBox::critical(BoxParent(parent), ApplicationTitle, text);
    };
    return handler;
}

void ShowErrorBox(QWidget* parent, const QString& text)
{
    if (ErrorBoxHandler())
        ErrorBoxHandler()(parent, text);
}

std::function<bool(QWidget*, const QString&, const QString&)>& QuestionBoxHandler()
{
    static std::function<bool(QWidget*, const QString&, const QString&)> handler =
        [](QWidget* parent, const QString& caption, const QString& text) {
            return QMessageBox::question(BoxParent(parent), caption, text,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        };
    return handler;
}

std::function<void(QWidget*, const QString&)>& WarningBoxHandler()
{
    static std::function<void(QWidget*, const QString&)> handler = [](QWidget* parent,
                                                                      const QString& text) {
        QMessageBox::warning(BoxParent(parent), ApplicationTitle, text);
    };
    return handler;
}

bool AskQuestion(QWidget* parent, const QString& caption, const QString& text)
{
    // The && means that an emptied handler counts as the answer No.
    return QuestionBoxHandler() && QuestionBoxHandler()(parent, caption, text);
}

void ShowWarningMessageBox(QWidget* parent, const QString& text)
{
    if (WarningBoxHandler())
        WarningBoxHandler()(parent, text);
}
