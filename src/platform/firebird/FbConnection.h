#pragma once

#include "FbTypes.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace fb {

// Fixed settings of every connection of the program.
struct ConnectionSettings
{
    QString user = QStringLiteral("SYSDBA");
    QString password = QStringLiteral("plovertan");
    QString charset = QStringLiteral("WIN1252");
    int dialect = 3;
};

// Rows of a query read whole, for the small ad-hoc queries of the rules.
struct QueryResult
{
    std::vector<ColumnInfo> columns;
    std::vector<QVariantList> rows;

    bool isEmpty() const { return rows.empty(); }
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar() const;
};

class Statement;
class Transaction;

// One attachment to one database file. The database name is a local path
// (opened by the embedded engine) or "host:/path" (a Firebird server).
// Not copyable; closing is done by the destructor as well.
class Connection
{
public:
    explicit Connection(ConnectionSettings settings = {});
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Throws fb::Error; on failure the connection stays closed.
    void open(const QString &database);
    void close();
    bool isOpen() const;
    const QString &database() const { return m_database; }
    const ConnectionSettings &settings() const { return m_settings; }

    // Creates a new database file (dialect 3, default character set WIN1252,
    // page size 8192) and leaves this connection open on it. New local files
    // are made readable and writable by owner and group only (0660).
    void create(const QString &database);

    // Deletes the database this connection is open on, through the engine
    // (the server's for "host:/path"). The engine refuses while any other
    // connection, of this process or another, uses the database: fb::Error,
    // and this connection stays open. Transactions still running on it are
    // rolled back first. On success the connection is closed.
    void drop();

    // Ad-hoc query in a read-committed transaction of its own, committed at once.
    // Parameters are '?' markers bound in order.
    QueryResult query(const QString &sql, const QVariantList &params = {});
    // Ad-hoc statement in a transaction of its own, committed when it ends.
    // Returns the number of rows it changed.
    long long execute(const QString &sql, const QVariantList &params = {});

    // Native handle (isc_db_handle*) for the transaction and statement classes.
    void *handle();

    // A prepared statement of `sql` to run in `transaction`. Inside an
    // operation it is the one prepared for the same text earlier in the
    // operation (the same few statements run once per line of a document);
    // otherwise a new one, which `own` keeps for the caller.
    Statement &statement(Transaction &transaction, const QString &sql, std::unique_ptr<Statement> &own);

    // Operations (fb::Operation): whether one is open on this connection,
    // and its transaction, which every Transaction started meanwhile joins.
    bool inOperation() const { return m_operation != nullptr; }
    Transaction *operationTransaction() const;
    // Registers what to do should the open operation roll back, once per
    // key: `make` is called (and its action kept) only the first time a key
    // is given in an operation. Actions run in the reverse order of their
    // registration, after the transaction has been rolled back. Outside an
    // operation nothing happens.
    void onRollback(const void *key, const std::function<std::function<void()>()> &make);
    // Dooms the open operation: it will roll back instead of committing.
    void failOperation();
    // Runs `action` as the last step of the open operation, right before its
    // commit (what cannot be undone, such as removing a file, goes last, so
    // that nothing after it can fail but the commit itself); what it throws
    // refuses the operation. Outside an operation it runs at once.
    void beforeCommit(const std::function<void()> &action);

private:
    friend class Transaction;
    friend class Operation;
    struct OperationState;
    void rollBackTransactions();

    ConnectionSettings m_settings;
    QString m_database;
    unsigned int m_handle = 0; // isc_db_handle
    // Transactions still alive on this connection: the engine refuses to
    // detach while one is active, so close() rolls them back first.
    std::vector<Transaction *> m_transactions;
    std::unique_ptr<OperationState> m_operation;
};

} // namespace fb
