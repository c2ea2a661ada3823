/*
 * The application object wraps each event delivery in a try block. An exception from a handler
 * becomes a text report through DisplayErrorStatus, which is then cleared, and the event counts as
 * unhandled. The free functions build that text and the readable exception class name.
 */
#include "shell/TMvApplication.h"

#include "core/LogService.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

TMvApplication::TMvApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TMvApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ApplicationEvents1Exception(receiver, e);
    } catch (...) {
        // A non-std exception has no type or message, so the fixed names stand in for them.
        DisplayErrorStatus(ExceptionReportText(
            receiver != nullptr ? QString::fromLatin1(receiver->metaObject()->className())
                                : QString(),
            QStringLiteral("Exception"), QStringLiteral("Unbekannter Fehler")));
        DisplayErrorStatus(QString());
    }
    // Reached only after a caught exception: Qt is told the event was not handled.
    return false;
}

QString ExceptionReportText(const QString& senderClass, const QString& exceptionClass,
                            const QString& message)
{
    QString text = QStringLiteral("Fehler Debug LOG : ");
    if (!senderClass.isEmpty())
        text += QStringLiteral("In der Klasse ") + senderClass +
                QStringLiteral(" ist der folgende Fehler aufgetreten: ");
    return text + exceptionClass + QStringLiteral(" -> ") + message;
}

QString ExceptionClassName(const std::exception& e)
{
    const char* mangled = typeid(e).name();
    int status = 0;
    // __cxa_demangle returns malloc'd memory, freed here with std::free; on failure (nonzero
    // status or null) the mangled name from typeid is used. typeid on the reference gives the
    // thrown dynamic type.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && readable ? readable.get() : mangled);
}

void ApplicationEvents1Exception(const QObject* sender, const std::exception& e)
{
    const QString senderClass =
        sender != nullptr ? QString::fromLatin1(sender->metaObject()->className()) : QString();
    DisplayErrorStatus(
        ExceptionReportText(senderClass, ExceptionClassName(e), QString::fromUtf8(e.what())));
    DisplayErrorStatus(QString());
}
