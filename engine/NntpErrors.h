#pragma once
// The reply errors of the NNTP client (transport failures are ETransportError).
#include <QString>

#include <stdexcept>

// A reply code outside the codes a command accepts.
class ENntpReplyError : public std::runtime_error
{
public:
    ENntpReplyError(int code, const QString& text)
        : std::runtime_error(text.toStdString()), Code(code), Text(text)
    {
    }
    int Code;
    QString Text;
};

// The server's greeting was 502.
class ENntpConnectionRefused : public ENntpReplyError
{
public:
    using ENntpReplyError::ENntpReplyError;
};

// The text with which the client refuses a greeting of 502.
inline constexpr char ConnectionRefusedText[] = "Connection explicitly refused by NNTP server.";
