#pragma once
// The search index's connection (DBMain) and query (qrMain). The connection is opened and the
// query run on the search's own thread, which waits for the whole result within the query
// time-out; the result is read on the main thread once that thread has told the search that it
// ended.
#include "features/PgConnection.h"

#include <memory>

struct TIndexDatabaseSettings {
    TPgKeywords Keywords;
    int ConnectTimeoutMs = 30000;
    int QueryTimeoutMs = 120000;
};

// From provider.ini [SearchDatabase]: Host, Port (5432), Database, User, Password, SslMode
// ("prefer"), SslRootCert, QueryTimeout (seconds, 120). The session is read-only, speaks
// SQL_ASCII and ends a statement on the server after the query time-out too.
TIndexDatabaseSettings IndexDatabaseSettings();

class TIndexQuery
{
public:
    TIndexQuery(std::shared_ptr<TPgConnection> connection, TPgQuery query, int timeoutMs);

    // Throws std::runtime_error when the query fails or times out.
    void Open();

    const TPgQuery& Query() const { return Text; }
    TPgResult Result;
    QString ErrorMessage;

private:
    std::shared_ptr<TPgConnection> Connection;
    TPgQuery Text;
    int TimeoutMs;
};
