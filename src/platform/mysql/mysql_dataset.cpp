/*
 * Copies the dataset's settings into a request, runs it through the replaceable connector and
 * keeps the returned rows for a cursor, m_row, to walk over.
 */
#include "platform/mysql/mysql_dataset.h"

#include "platform/services/service_slot.h"

namespace platform {

namespace {
ServiceSlot<MySQLConnector, MariaDBConnector> g_connector;
}

MySQLConnector &mysqlConnector() { return g_connector.get(); }

std::shared_ptr<MySQLConnector> setMySQLConnector(std::shared_ptr<MySQLConnector> connector)
{
    return g_connector.set(std::move(connector));
}

void TMySQLDataset::Open()
{
    // Closing first means a failed run leaves the dataset inactive and without old rows.
    Close();
    MySQLRequest request;
    request.host = Host;
    request.port = Port;
    request.user = User;
    request.password = Password;
    request.database = Database;
    request.statement = SQL;
    request.timeoutSeconds = TimeoutSeconds;
    try {
        m_result = mysqlConnector().run(request);
    } catch (...) {
        request.password.fill(QChar(0));
        throw;
    }
    request.password.fill(QChar(0));
    m_row = 0;
    m_active = true;
}

void TMySQLDataset::Close()
{
    // The server, client and host descriptions survive closing.
    m_result.rows.clear();
    m_result.fieldCount = 0;
    m_row = 0;
    m_active = false;
}

// The Eof() test keeps at() within range, also when there are no rows.
QStringList TMySQLDataset::Fields() const { return Eof() ? QStringList() : m_result.rows.at(m_row); }

}  // namespace platform
