#pragma once
// The application object: every exception that leaves an event handler on the main thread ends
// in one report instead of ending the program.
#include <QApplication>

#include <exception>

class TMvApplication : public QApplication
{
    Q_OBJECT
public:
    TMvApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// "Fehler Debug LOG : " [+ "In der Klasse " + senderClass + " ist der folgende Fehler
// aufgetreten: "] + exceptionClass + " -> " + message.
QString ExceptionReportText(const QString& senderClass, const QString& exceptionClass,
                            const QString& message);
// The readable class name of an exception object.
QString ExceptionClassName(const std::exception& e);
// The report of an exception no handler caught: to the error status and cleared again; it
// reaches the error log only while Settings.DebugModus is "1". No dialog.
void ApplicationEvents1Exception(const QObject* sender, const std::exception& e);
