/*
 * Builds the search index's connection keywords from the deployment settings and runs one query
 * over a shared connection. IndexDatabaseSettings fills the keyword list in a fixed order and
 * gives the server the same statement time-out that the client waits for. TIndexQuery keeps the
 * connection, the query text and the time-out from its construction. Open runs them, keeps the
 * result, and on failure keeps the connection's error text before it throws.
 */
#include "features/TIndexQuery.h"

#include "core/DeploymentSettings.h"

#include <stdexcept>

TIndexDatabaseSettings IndexDatabaseSettings()
{
    TIndexDatabaseSettings s;
    bool ok = false;
    // A missing, non-numeric, zero or negative QueryTimeout keeps the default of 120000 ms; "45"
    // gives 45000.
    const int seconds = DeploymentValue(QStringLiteral("SearchDatabase/QueryTimeout")).toInt(&ok);
    if (ok && seconds > 0)
        s.QueryTimeoutMs = seconds * 1000;
    const QString port = DeploymentValue(QStringLiteral("SearchDatabase/Port"));
    const QString sslMode = DeploymentValue(QStringLiteral("SearchDatabase/SslMode"));
    auto add = [&s](const char* name, const QString& value) {
        s.Keywords.emplace_back(name, value.toStdString());
    };
    add("host", DeploymentValue(QStringLiteral("SearchDatabase/Host")));
    add("port", port.isEmpty() ? QStringLiteral("5432") : port);
    add("dbname", DeploymentValue(QStringLiteral("SearchDatabase/Database")));
    add("user", DeploymentValue(QStringLiteral("SearchDatabase/User")));
    add("password", DeploymentValue(QStringLiteral("SearchDatabase/Password")));
    add("client_encoding", QStringLiteral("SQL_ASCII"));
    // TLS where the server offers it; a server without it is still reached.
    add("sslmode", sslMode.isEmpty() ? QStringLiteral("prefer") : sslMode);
    const QString rootCert = DeploymentValue(QStringLiteral("SearchDatabase/SslRootCert"));
    if (!rootCert.isEmpty())
        add("sslrootcert", rootCert);
    // This uses the milliseconds chosen above, so the server ends a statement at the client's
    // limit: with QueryTimeout 45 the option reads "statement_timeout=45000".
    add("options", QStringLiteral("-c default_transaction_read_only=on -c statement_timeout=%1")
                       .arg(s.QueryTimeoutMs));
    return s;
}

TIndexQuery::TIndexQuery(std::shared_ptr<TPgConnection> connection, TPgQuery query, int timeoutMs)
    : Connection(std::move(connection)), Text(std::move(query)), TimeoutMs(timeoutMs)
{
}

void TIndexQuery::Open()
{
    if (!Connection)
        throw std::runtime_error("no connection");
    // Result is assigned before the check, so after a failure it holds the failed result.
    Result = Connection->Execute(Text, TimeoutMs);
    if (!Result.IsOk()) {
        // The text is stored before the throw so that a caller can still read it after catching.
        ErrorMessage = Connection->ErrorMessage();
        throw std::runtime_error(ErrorMessage.toStdString());
    }
}
