#pragma once

#include <cstdint>

namespace fb {

class Connection;

// A read-committed, record_version, wait transaction (the settings every
// connection uses). RAII: rolled back by the destructor unless committed.
//
// While an operation is open on the connection (fb::Operation), a new
// Transaction joins the operation's transaction instead of starting one:
// its commit does nothing (the operation commits once, at its end), its
// rollback dooms the whole operation, and its destructor leaves the shared
// transaction alone.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();   // ends the transaction (no retaining)
    void rollback();
    bool isActive() const;
    // Whether this transaction joined an open operation.
    bool isJoined() const { return m_joined != nullptr; }

    Connection &connection() { return m_connection; }
    void *handle(); // isc_tr_handle*

private:
    friend class Connection;
    friend class Operation;
    // The operation's own transaction, which never joins.
    struct Own {};
    Transaction(Connection &connection, Own);
    void start();
    [[noreturn]] void fail(const std::intptr_t *status);

    // Called when the connection closes under this transaction: rolls it
    // back and stops referring to the connection, which may be destroyed.
    void abandon();

    Connection &m_connection;
    unsigned int m_handle = 0; // isc_tr_handle
    bool m_abandoned = false;
    Transaction *m_joined = nullptr; // the operation's transaction this one joined
};

} // namespace fb
