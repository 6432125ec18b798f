// TMySQLDataset: one statement run on a MySQL or MariaDB server. Opening connects, selects the
// database when one is set, runs the statement and keeps every row; closing forgets them. No
// connection is held between two openings. The server work goes through a connector that
// tests replace.
#pragma once

#include "platform/services/errors.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// What one opening sends.
struct MySQLRequest {
    QString host;  // empty: the local server through its socket
    int port = 0;  // 0: the client's default port
    QString user;
    QString password;
    QString database;  // selected before the statement when not empty
    QString statement;  // one statement, never several
    int timeoutSeconds = 10;  // connecting, and each read or write after it
};

// What came back: the rows with their fields as text (NULL as an empty text), and the
// server's, the client library's and the connection's descriptions.
struct MySQLResult {
    QList<QStringList> rows;
    int fieldCount = 0;
    QString serverInfo;
    QString clientInfo;
    QString hostInfo;
};

// A failed connect, database selection or statement, with the server's or client's text.
class MySQLError : public Error {
public:
    using Error::Error;
};

class MySQLConnector {
public:
    virtual ~MySQLConnector() = default;
    // Throws MySQLError.
    virtual MySQLResult run(const MySQLRequest &request) = 0;
};

// The connector in use (the MariaDB client library unless replaced).
MySQLConnector &mysqlConnector();
// Replaces the connector; nullptr goes back to the client library. Returns the previous one.
std::shared_ptr<MySQLConnector> setMySQLConnector(std::shared_ptr<MySQLConnector> connector);

// The MariaDB C client: utf8mb4 text, no multiple statements, no local files for the server.
class MariaDBConnector : public MySQLConnector {
public:
    MySQLResult run(const MySQLRequest &request) override;
};

class TMySQLDataset {
public:
    QString Host = QStringLiteral("127.0.0.1");
    int Port = 0;
    QString User = QStringLiteral("root");
    QString Password;
    QString Database;
    QString SQL;
    int TimeoutSeconds = 10;

    // Runs SQL through the connector in use; throws MySQLError and stays closed then.
    void Open();
    void Close();
    bool Active() const { return m_active; }

    int RecordCount() const { return static_cast<int>(m_result.rows.size()); }
    int FieldCount() const { return m_result.fieldCount; }
    void First() { m_row = 0; }
    void Next() { ++m_row; }
    bool Eof() const { return m_row >= RecordCount(); }
    // The fields of the current row; empty past the last one.
    QStringList Fields() const;

    QString ServerInfo() const { return m_result.serverInfo; }
    QString ClientInfo() const { return m_result.clientInfo; }
    QString HostInfo() const { return m_result.hostInfo; }

private:
    MySQLResult m_result;
    int m_row = 0;
    bool m_active = false;
};

}  // namespace platform
