/*
 * Implements both ends of the hand-over. BuildHandedCommandLine quotes and escapes each argument
 * so that ParseNextParam, reading the same rules back, can recover it. TInstanceArguments routes
 * the recovered files to the handlers set by SetHandlers, holding arriving command lines in Queue
 * until SetMainWindowShown.
 */
#include "core/InstanceArguments.h"

#include "core/TextUtil.h"

#include <QDir>

TInstanceArguments InstanceArguments;

namespace {
constexpr char16_t Quote = u'"';
constexpr char16_t Backslash = u'\\';

// A zero character ends the text just as its end does.
char16_t CharAt(const QString& text, int pos)
{
    return pos < text.size() ? text[pos].unicode() : char16_t(0);
}

bool IsSeparator(char16_t c)
{
    // Every control character and the blank separate parameters; zero is left out because CharAt
    // uses it as the end.
    return c >= 1 && c <= 32;
}

bool NeedsQuotes(const QString& arg)
{
    for (const QChar c : arg) {
        // Zero through the blank and the double quote force quoting. A backslash alone does not,
        // because outside quotes ParseNextParam takes it literally.
        if (c.unicode() <= 32 || c.unicode() == Quote)
            return true;
    }
    return false;
}

// Inside the quotes a double quote or a backslash stands after a backslash, so that a name
// holding either (both are legal in Linux file names) arrives as it was.
QString Quoted(const QString& arg)
{
    QString out{QChar(Quote)};
    for (const QChar c : arg) {
        if (c.unicode() == Quote || c.unicode() == Backslash)
            out += QChar(Backslash);
        out += c;
    }
    out += QChar(Quote);
    return out;
}
} // namespace

QString ParseNextParam(const QString& text, int& pos)
{
    for (;;) {
        while (IsSeparator(CharAt(text, pos)))
            ++pos;
        // A pair of quotes is an empty quoted parameter. It is skipped like a separator, so it
        // never becomes the empty result that means the end.
        if (CharAt(text, pos) == Quote && CharAt(text, pos + 1) == Quote)
            pos += 2;
        else
            break;
    }
    QString param;
    const auto take = [&param](char16_t c) {
        // Characters past MaxParamLength are still consumed, only not kept, so pos ends past the
        // whole parameter.
        if (param.size() < MaxParamLength)
            param += QChar(c);
    };
    // Quoted and unquoted stretches join into one parameter until a blank or control character
    // outside quotes: a"b c"d gives "ab cd".
    while (CharAt(text, pos) > 32) {
        if (CharAt(text, pos) == Quote) {
            ++pos;
            while (CharAt(text, pos) != 0 && CharAt(text, pos) != Quote) {
                if (CharAt(text, pos) == Backslash &&
                    (CharAt(text, pos + 1) == Quote || CharAt(text, pos + 1) == Backslash))
                    ++pos;
                take(CharAt(text, pos++));
            }
            // A missing closing quote ends the parameter at the end of the text.
            if (CharAt(text, pos) == Quote)
                ++pos;
        } else {
            take(CharAt(text, pos++));
        }
    }
    return param;
}

QStringList HandedParams(const QString& commandLine)
{
    QStringList params;
    int pos = 0;
    ParseNextParam(commandLine, pos); // the program path
    for (;;) {
        QString param = ParseNextParam(commandLine, pos);
        // Empty only once the text is used up, so the loop stops after the last parameter.
        if (param.isEmpty())
            break;
        params << param;
    }
    return params;
}

int HandedParamCount(const QString& commandLine)
{
    return int(HandedParams(commandLine).size());
}

QString HandedParamStr(const QString& commandLine, int index)
{
    const QStringList params = HandedParams(commandLine);
    return index >= 1 && index <= params.size() ? params[index - 1] : QString();
}

QString BuildHandedCommandLine(const QStringList& arguments, const QString& workingFolder)
{
    QStringList parts;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        if (arg.isEmpty())
            continue; // an empty parameter would end the list for the receiver
        // i > 0 leaves the program path as it is. Only NZB and MRV parameters are resolved, and
        // against the sender's working folder.
        if (i > 0 && CommandLineFileKind(arg) != TCommandLineFile::None &&
            QDir::isRelativePath(arg))
            arg = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(arg));
        parts << (NeedsQuotes(arg) ? Quoted(arg) : arg);
    }
    return parts.join(QLatin1Char(' '));
}

TCommandLineFile CommandLineFileKind(const QString& param)
{
    // right(3) of a shorter text is the whole text, which can then never equal a three-letter
    // tail.
    const QString tail = UpperAscii(param.right(3));
    if (tail == QLatin1String("NZB"))
        return TCommandLineFile::Nzb;
    if (tail == QLatin1String("MRV"))
        return TCommandLineFile::Mrv;
    return TCommandLineFile::None;
}

void TInstanceArguments::SetHandlers(TInstanceArgumentHandlers handlers)
{
    Handlers = std::move(handlers);
}

void TInstanceArguments::HandleCommandLineFiles(const QStringList& params) const
{
    for (const QString& param : params) {
        if (param.isEmpty())
            continue;
        switch (CommandLineFileKind(param)) {
        case TCommandLineFile::Nzb:
            if (Handlers.ImportNZBFiles)
                Handlers.ImportNZBFiles(param);
            break;
        case TCommandLineFile::Mrv:
            if (Handlers.OpenTransferListFile)
                Handlers.OpenTransferListFile(param);
            break;
        case TCommandLineFile::None:
            break;
        }
    }
}

void TInstanceArguments::HandleInstanceArguments(const QString& handedCommandLine) const
{
    HandleCommandLineFiles(HandedParams(handedCommandLine));
}

void TInstanceArguments::ReceiveHandedCommandLine(const QString& handedCommandLine)
{
    if (WindowShown)
        HandleInstanceArguments(handedCommandLine);
    else
        Queue.push_back(handedCommandLine);
}

void TInstanceArguments::SetMainWindowShown()
{
    WindowShown = true;
    // The import lets the event loop run, so a further hand-over may be handled inside this loop
    // (directly, the switch being on); the queue is taken from the front each time.
    while (!Queue.empty()) {
        const QString next = Queue.front();
        Queue.pop_front();
        HandleInstanceArguments(next);
    }
}
