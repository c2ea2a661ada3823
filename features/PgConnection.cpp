#include "features/PgConnection.h"

#include <libpq-fe.h>

#include <QElapsedTimer>

#include <algorithm>
#include <poll.h>

namespace {

// Waits up to ms for the socket to become readable or writable; false on a poll error.
bool WaitSocket(int socket, bool forWrite, int ms)
{
    pollfd fd{};
    fd.fd = socket;
    fd.events = forWrite ? POLLOUT : POLLIN;
    const int ready = ::poll(&fd, 1, std::max(0, ms));
    return ready >= 0;
}

QString ConnectionError(pg_conn* conn)
{
    return QString::fromLocal8Bit(PQerrorMessage(conn)).trimmed();
}

} // namespace

TPgResult::~TPgResult()
{
    if (Result != nullptr)
        PQclear(Result);
}

TPgResult& TPgResult::operator=(TPgResult&& other) noexcept
{
    if (this != &other) {
        if (Result != nullptr)
            PQclear(Result);
        Result = std::exchange(other.Result, nullptr);
    }
    return *this;
}

bool TPgResult::IsOk() const
{
    if (Result == nullptr)
        return false;
    const ExecStatusType status = PQresultStatus(Result);
    return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
}

QString TPgResult::ErrorMessage() const
{
    return Result == nullptr ? QString()
                             : QString::fromLocal8Bit(PQresultErrorMessage(Result)).trimmed();
}

int TPgResult::Rows() const
{
    return Result == nullptr ? 0 : PQntuples(Result);
}

int TPgResult::Columns() const
{
    return Result == nullptr ? 0 : PQnfields(Result);
}

int TPgResult::Column(const char* name) const
{
    return Result == nullptr ? -1 : PQfnumber(Result, name);
}

bool TPgResult::IsNull(int row, int column) const
{
    return Result == nullptr || column < 0 || PQgetisnull(Result, row, column) != 0;
}

QByteArray TPgResult::Value(int row, int column) const
{
    if (IsNull(row, column))
        return {};
    return QByteArray(PQgetvalue(Result, row, column), PQgetlength(Result, row, column));
}

QByteArray TPgResult::Bytes(int row, int column) const
{
    if (IsNull(row, column))
        return {};
    size_t length = 0;
    unsigned char* raw = PQunescapeBytea(
        reinterpret_cast<const unsigned char*>(PQgetvalue(Result, row, column)), &length);
    if (raw == nullptr)
        return {};
    QByteArray bytes(reinterpret_cast<const char*>(raw), qsizetype(length));
    PQfreemem(raw);
    return bytes;
}

TPgConnection::~TPgConnection()
{
    Close();
}

bool TPgConnection::Connect(const TPgKeywords& keywords, int timeoutMs,
                            const std::function<void()>& wait)
{
    Close();
    std::vector<const char*> names;
    std::vector<const char*> values;
    for (const auto& [name, value] : keywords) {
        names.push_back(name.c_str());
        values.push_back(value.c_str());
    }
    names.push_back(nullptr);
    values.push_back(nullptr);
    Conn = PQconnectStartParams(names.data(), values.data(), 0);
    if (Conn == nullptr) {
        Error = QStringLiteral("out of memory");
        return false;
    }
    if (PQstatus(Conn) == CONNECTION_BAD) {
        Error = ConnectionError(Conn);
        Close();
        return false;
    }
    // libpq ignores connect_timeout in this mode, so the limit is kept here.
    QElapsedTimer clock;
    clock.start();
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (true) {
        if (state == PGRES_POLLING_OK)
            break;
        if (state == PGRES_POLLING_FAILED) {
            Error = ConnectionError(Conn);
            Close();
            return false;
        }
        if (clock.elapsed() >= timeoutMs) {
            Error = QStringLiteral("timeout expired");
            Close();
            return false;
        }
        WaitSocket(PQsocket(Conn), state == PGRES_POLLING_WRITING, 10);
        if (wait)
            wait();
        state = PQconnectPoll(Conn);
    }
    Broken = false;
    Error.clear();
    return true;
}

bool TPgConnection::IsConnected() const
{
    return Conn != nullptr && !Broken && PQstatus(Conn) == CONNECTION_OK;
}

void TPgConnection::Close()
{
    if (Conn != nullptr)
        PQfinish(Conn);
    Conn = nullptr;
    Broken = false;
}

TPgResult TPgConnection::Execute(const TPgQuery& query, int timeoutMs)
{
    if (!IsConnected()) {
        Error = QStringLiteral("not connected");
        return {};
    }
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<unsigned> types;
    for (const TPgParam& p : query.Params) {
        values.push_back(p.IsNull ? nullptr : p.Value.constData());
        lengths.push_back(int(p.Value.size()));
        formats.push_back(0);
        types.push_back(p.Oid);
    }
    if (PQsendQueryParams(Conn, query.Text.constData(), int(query.Params.size()),
                          types.empty() ? nullptr : types.data(), values.data(), lengths.data(),
                          formats.data(), 0) == 0) {
        Error = ConnectionError(Conn);
        Broken = true;
        return {};
    }
    QElapsedTimer clock;
    clock.start();
    while (PQflush(Conn) == 1) {
        if (clock.elapsed() >= timeoutMs) {
            Error = QStringLiteral("timeout expired");
            Broken = true;
            return {};
        }
        WaitSocket(PQsocket(Conn), true, 50);
    }
    TPgResult last;
    while (true) {
        while (PQisBusy(Conn) != 0) {
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0) {
                Error = QStringLiteral("timeout expired");
                Broken = true;
                return {};
            }
            WaitSocket(PQsocket(Conn), false, int(std::min<qint64>(left, 200)));
            if (PQconsumeInput(Conn) == 0) {
                Error = ConnectionError(Conn);
                Broken = true;
                return {};
            }
        }
        pg_result* next = PQgetResult(Conn);
        if (next == nullptr)
            break;
        // A first error names the outcome; otherwise the last result does.
        if (!last.IsValid() || last.IsOk())
            last = TPgResult(next);
        else
            PQclear(next);
    }
    if (!last.IsOk())
        Error = last.IsValid() ? last.ErrorMessage() : ConnectionError(Conn);
    if (PQstatus(Conn) != CONNECTION_OK)
        Broken = true;
    return last;
}
