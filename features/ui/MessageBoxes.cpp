#include "features/ui/MessageBoxes.h"

#include "core/ApplicationTitle.h"

#include <QMessageBox>

std::function<void(QWidget* parent, const QString& text)>& InformationBoxHandler()
{
    static std::function<void(QWidget*, const QString&)> handler = [](QWidget* parent,
                                                                      const QString& text) {
        QMessageBox::information(parent, ApplicationTitle, text);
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
        QMessageBox::critical(parent, ApplicationTitle, text);
    };
    return handler;
}

void ShowErrorBox(QWidget* parent, const QString& text)
{
    if (ErrorBoxHandler())
        ErrorBoxHandler()(parent, text);
}
