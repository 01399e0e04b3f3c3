#include "FbTransaction.h"

#include "FbConnection.h"
#include "FbStatus.h"

namespace fb {

namespace {

// How long a statement waits for a row that another transaction holds
// before it gives up with a lock time-out: long enough for any normal
// save of another user to end, short enough not to hang the program forever
// behind a transaction that was left open.
constexpr unsigned char LockTimeoutSeconds = 60;

// Read committed with record versions: a reader sees the last committed
// version of a row and never waits; a writer that meets a row changed by a
// transaction still running waits for it to end.
const char TransactionOptions[] = {
    isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
    isc_tpb_wait, isc_tpb_lock_timeout, 1, static_cast<char>(LockTimeoutSeconds),
};

// Nothing to report when the rollback is not asked for: a failed rollback
// (the connection is gone) leaves nothing that the engine does not undo.
// Returns whether it failed because the connection is gone.
bool rollBackQuietly(unsigned int &handle)
{
    ISC_STATUS_ARRAY status;
    if (handle && isc_rollback_transaction(status, &handle)) {
        // A dead attachment keeps the handle: it is given up all the same.
        handle = 0;
        return detail::connectionLost(status);
    }
    return false;
}

} // namespace

Transaction::Transaction(Connection &connection)
    : m_connection(connection), m_joined(connection.operationTransaction())
{
    if (!m_joined)
        start();
}

Transaction::Transaction(Connection &connection, Own)
    : m_connection(connection)
{
    start();
}

void Transaction::start()
{
    Connection &connection = m_connection;
    if (connection.isLost())
        connection.reattach();
    if (!connection.isOpen())
        throw Error(QStringLiteral("No hay ninguna conexión abierta con la base de datos."));
    ISC_STATUS_ARRAY status;
    auto *database = static_cast<isc_db_handle *>(connection.handle());
    if (isc_start_transaction(status, &m_handle, 1, database, short(sizeof TransactionOptions), TransactionOptions))
        fail(status);
    connection.m_transactions.push_back(this);
}

Transaction::~Transaction()
{
    if (m_joined)
        return;
    if (m_abandoned) {
        rollBackQuietly(m_handle);
        return;
    }
    std::erase(m_connection.m_transactions, this);
    if (rollBackQuietly(m_handle))
        m_connection.markLost();
}

// Every failed command of a connection ends here or in the rollback of its
// transaction, so this is where a broken connection is noticed.
void Transaction::fail(const std::intptr_t *status)
{
    if (detail::connectionLost(status))
        m_connection.markLost();
    detail::throwStatus(status);
}

void Transaction::abandon()
{
    rollBackQuietly(m_handle);
    m_abandoned = true;
}

void Transaction::commit()
{
    if (m_joined)
        return;
    ISC_STATUS_ARRAY status;
    if (isc_commit_transaction(status, &m_handle))
        fail(status);
}

void Transaction::rollback()
{
    if (m_joined) {
        m_connection.failOperation();
        return;
    }
    ISC_STATUS_ARRAY status;
    if (isc_rollback_transaction(status, &m_handle))
        fail(status);
}

bool Transaction::isActive() const
{
    return m_joined ? m_joined->isActive() : m_handle != 0;
}

void *Transaction::handle()
{
    return m_joined ? m_joined->handle() : &m_handle;
}

} // namespace fb
