#pragma once
// HTTP for the provider's account scripts and the partner request: event-driven, with a
// blocking form for the callers that wait for the answer (the event loop keeps the window
// painting, user input is held back so no handler re-enters the caller). Every request and name
// look-up is bounded in time, so an unreachable provider never holds the program longer than the
// time-outs below.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

// The time-outs of the account requests in milliseconds; tests shrink them.
struct THttpTimings {
    int ResolveMs = 5000;  // name look-up
    int ConnectMs = 10000; // from the first connection attempt until the server accepts
    int RequestMs = 20000; // the whole request
};

THttpTimings& HttpTimings();

// One POST with an empty form body ("application/x-www-form-urlencoded"); the parameters travel
// in the URL's query. True and the whole body for a 2xx answer; false on any failure (no
// connection, time-out, an HTTP error status).
bool HttpPostEmptyForm(const QUrl& url, QByteArray& body);

// The same without waiting: done runs later from the event loop (never inside the call) with
// whether the request succeeded and the body; nothing runs once context is gone.
using THttpDone = std::function<void(bool ok, const QByteArray& body)>;
void HttpPostEmptyFormAsync(const QUrl& url, QObject* context, THttpDone done);
