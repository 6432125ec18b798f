// The MariaDB C client behind TMySQLDataset: one connection for one statement.
#include "platform/mysql/mysql_dataset.h"

#include <mysql.h>

namespace platform {

namespace {

// Owns the client handle, so it is closed on every way out of run(), including the exceptions
// thrown by fail().
struct Connection {
    MYSQL *handle = mysql_init(nullptr);
    ~Connection()
    {
        if (handle)
            mysql_close(handle);
    }
};

QString text(const char *bytes) { return bytes ? QString::fromUtf8(bytes) : QString(); }

// Copies the error text out of the handle before throwing, since unwinding closes the handle. When
// the client gives no text, the error number stands in.
[[noreturn]] void fail(MYSQL *handle)
{
    const QString message = text(mysql_error(handle));
    throw MySQLError(message.isEmpty() ? QStringLiteral("MySQL error %1").arg(mysql_errno(handle)) : message);
}

// Bytes that stay C strings: a NUL ends them, so it is refused before anything is sent.
QByteArray bytes(const QString &value, const char *what)
{
    if (value.contains(QChar(0)))
        throw MySQLError(QStringLiteral("The %1 holds a NUL character.").arg(QLatin1String(what)));
    return value.toUtf8();
}

}  // namespace

MySQLResult MariaDBConnector::run(const MySQLRequest &request)
{
    Connection c;
    if (!c.handle)
        throw MySQLError(QStringLiteral("The MySQL client library could not start."));
    // Zero or a negative value falls back to 10 seconds. These options only work when set before
    // connecting.
    const unsigned int timeout = request.timeoutSeconds > 0 ? unsigned(request.timeoutSeconds) : 10u;
    const unsigned int off = 0;
    mysql_optionsv(c.handle, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_optionsv(c.handle, MYSQL_OPT_READ_TIMEOUT, &timeout);
    mysql_optionsv(c.handle, MYSQL_OPT_WRITE_TIMEOUT, &timeout);
    // A server may ask for any local file in answer to a statement; none is ever sent.
    mysql_optionsv(c.handle, MYSQL_OPT_LOCAL_INFILE, &off);
    mysql_optionsv(c.handle, MYSQL_SET_CHARSET_NAME, "utf8mb4");

    const QByteArray host = bytes(request.host, "server name");
    const QByteArray user = bytes(request.user, "user name");
    const QByteArray database = bytes(request.database, "database name");
    QByteArray password = request.password.toUtf8();
    const QByteArray statement = request.statement.toUtf8();
    // A port outside 1 to 65535 becomes 0, the client's default: 70000 gives 0, 3307 stays.
    const int port = request.port > 0 && request.port <= 65535 ? request.port : 0;
    MYSQL *connected = mysql_real_connect(c.handle, host.isEmpty() ? nullptr : host.constData(), user.constData(),
                                          password.constData(), nullptr, unsigned(port), nullptr, 0);
    // Wiped before the result is checked, so this copy is gone even when fail() throws.
    password.fill('\0');
    if (!connected)
        fail(c.handle);
    // Selected apart from connecting, so an unknown database is reported with its own error after
    // a successful login.
    if (!database.isEmpty() && mysql_select_db(c.handle, database.constData()) != 0)
        fail(c.handle);
    // Sent with its length, so a NUL inside the statement does not cut it short, unlike the names
    // above.
    if (mysql_real_query(c.handle, statement.constData(), static_cast<unsigned long>(statement.size())) != 0)
        fail(c.handle);

    MySQLResult result;
    MYSQL_RES *rows = mysql_store_result(c.handle);
    // Null means either a statement without a result set, such as an UPDATE, or a failed fetch; a
    // nonzero field count tells that rows were due.
    if (!rows) {
        if (mysql_field_count(c.handle) != 0)
            fail(c.handle);
    } else {
        result.fieldCount = int(mysql_num_fields(rows));
        while (MYSQL_ROW row = mysql_fetch_row(rows)) {
            // Lengths belong to the current row and are needed because a value may contain NUL
            // bytes.
            const unsigned long *lengths = mysql_fetch_lengths(rows);
            QStringList fields;
            fields.reserve(result.fieldCount);
            for (int i = 0; i < result.fieldCount; ++i)
                fields << (row[i] ? QString::fromUtf8(row[i], qsizetype(lengths[i])) : QString());
            result.rows << fields;
        }
        // mysql_fetch_row returns null both at the end and on an error, so the error number
        // decides, read before the rows are freed.
        const bool broken = mysql_errno(c.handle) != 0;
        mysql_free_result(rows);
        if (broken)
            fail(c.handle);
    }
    result.serverInfo = text(mysql_get_server_info(c.handle));
    result.clientInfo = text(mysql_get_client_info());
    result.hostInfo = text(mysql_get_host_info(c.handle));
    return result;
}

}  // namespace platform
