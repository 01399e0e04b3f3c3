#pragma once

namespace fb {

class Connection;

// One user operation on a connection: a scope in which every transaction
// started on the connection (ad-hoc queries and statements, a record set's
// open, refresh and apply) joins one transaction, so later steps read what
// earlier steps wrote and everything is stored together or not at all.
//
// The outermost scope starts the transaction and commits it once, in
// commit(). Scopes opened inside it join it: their commit() does nothing,
// and leaving one without commit() (an exception passing through) dooms the
// whole operation. Leaving the outermost scope without commit() rolls the
// transaction back and then runs the rollback actions registered meanwhile
// (Connection::onRollback), newest first: record sets restore themselves
// there to what they held before the operation touched them.
class Operation
{
public:
    explicit Operation(Connection &connection);
    ~Operation();
    Operation(const Operation &) = delete;
    Operation &operator=(const Operation &) = delete;

    // Outermost: commits (throws fb::Error when the engine refuses, or when a
    // step inside doomed the operation; the destructor then rolls back).
    // Nested: marks the scope as ended well.
    void commit();
    bool isOutermost() const { return m_outermost; }

private:
    void rollBack();

    Connection &m_connection;
    bool m_outermost = false;
    bool m_done = false;
};

} // namespace fb
