#include "FbOperation.h"

#include "FbError.h"
#include "FbOperationState.h"

namespace fb {

Operation::Operation(Connection &connection) : m_connection(connection)
{
    if (!connection.m_operation) {
        auto state = std::make_unique<Connection::OperationState>();
        state->transaction.reset(new Transaction(connection, Transaction::Own{}));
        connection.m_operation = std::move(state);
        m_outermost = true;
    }
    ++connection.m_operation->depth;
}

Operation::~Operation()
{
    auto &state = m_connection.m_operation;
    if (!state)
        return; // the connection was closed under the operation
    --state->depth;
    if (!m_outermost) {
        if (!m_done)
            state->failed = true;
        return;
    }
    if (!m_done)
        rollBack();
}

void Operation::commit()
{
    m_done = true;
    if (!m_outermost)
        return;
    auto &state = m_connection.m_operation;
    if (!state)
        throw Error(QStringLiteral("La conexión con la base de datos se cerró durante la operación."));
    if (state->failed) {
        m_done = false;
        throw Error(QStringLiteral("Un paso de la operación no se completó; no se ha guardado nada."));
    }
    try {
        for (const auto &action : state->beforeCommit)
            action();
        state->transaction->commit();
    } catch (...) {
        m_done = false;
        throw;
    }
    state.reset();
}

// The engine undoes the writes; the actions then put back what lives in
// memory. They run once the operation is over, so what they do joins nothing.
void Operation::rollBack()
{
    std::unique_ptr<Connection::OperationState> state = std::move(m_connection.m_operation);
    state->transaction.reset();
    for (auto action = state->rollbackActions.rbegin(); action != state->rollbackActions.rend(); ++action) {
        try {
            (*action)();
        } catch (...) {
            // Restoring memory does not fail in practice; one that did must
            // not keep the others from running.
        }
    }
}

} // namespace fb
