#pragma once
// What the article worker does with the reply code its line's client received.
#include <QString>
#include <QStringList>

constexpr int ReplyClassUnknown = 0;   // unrecognised reply: the run stops
constexpr int ReplyClassLineError = 3; // line error: reconnect, segment back
constexpr int ReplyClassLineFault = 4; // line fault: reconnect, segment back
constexpr int ReplyClassMissing = 5;   // the server says the article is missing
constexpr int ReplyClassReceived = 10; // the article is there / was received
constexpr int ReplyClassLimit = 99;    // the account's download limit is used up

// code: the reply code text (three digits, or empty after the reply was cleared). A "502" from
// one of limitHosts (compared exactly, letter case included) is a line error, from any other
// host the download limit. Pure; safe on any thread.
int ClassifyReply(const QString& code, const QString& newsHost, const QStringList& limitHosts);
