#pragma once

#include "FbTypes.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace fb {

// The account a Firebird server is reached with. The program never carries
// one of its own: it comes from the installation's configuration.
struct ServerAccount
{
    QString user;
    QString password;
    // Where the user sets the account, named in the message of a server that
    // refuses it (or of a missing one).
    QString whereToConfigure;
};

// Settings of every connection of the program. The server account is
// normally left empty here: a connection then uses the installation's account
// as it is when it connects, the one last given to setServerAccount() (at
// start, from the configuration) or, before that, the one in the environment
// variables VANTREL_FB_USUARIO and VANTREL_FB_CLAVE. The account goes to
// servers only: the embedded engine checks no password and always works as
// the administrator SYSDBA, the owner of every database the program makes.
struct ConnectionSettings
{
    QString user;     // empty: the installation's account
    QString password; // with `user`
    QString charset = QStringLiteral("WIN1252");
    int dialect = 3;

    static ServerAccount serverAccount();
    static void setServerAccount(const ServerAccount &account);

    // The user name and password to send for `database` ("host:/path" or a
    // local path). For a server with no account configured, throws fb::Error
    // saying what to configure.
    QByteArray userFor(const QString &database) const;
    QByteArray passwordFor(const QString &database) const;
    // The account name used for `database`, for messages.
    QString userNameFor(const QString &database) const;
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

    // Throws fb::Error; on failure the connection stays closed. A server
    // that refuses the account, or that cannot be reached, is reported in
    // Spanish with what to check.
    void open(const QString &database);
    void close();
    bool isOpen() const;
    // The connection to the server broke (fb::Error::connectionLost met by
    // a transaction on it). The next transaction started on it attaches
    // again to the same database first; until the server answers, each
    // attempt fails with the same Spanish message and changes nothing.
    bool isLost() const { return m_lost; }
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
    void markLost() { m_lost = true; }
    void reattach();

    ConnectionSettings m_settings;
    QString m_database;
    unsigned int m_handle = 0; // isc_db_handle
    bool m_lost = false;
    // Transactions still alive on this connection: the engine refuses to
    // detach while one is active, so close() rolls them back first.
    std::vector<Transaction *> m_transactions;
    std::unique_ptr<OperationState> m_operation;
};

} // namespace fb
