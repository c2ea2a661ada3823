#pragma once
// Blocking HTTP for the provider's account scripts: the caller waits, the event loop keeps the
// window painting (user input is held back so no handler re-enters the caller). Every request and
// name look-up is bounded in time, so an unreachable provider never holds the program longer than
// the time-outs below.
#include <QByteArray>
#include <QString>
#include <QUrl>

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
