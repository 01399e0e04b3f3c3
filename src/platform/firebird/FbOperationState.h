#pragma once

#include "FbConnection.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <unordered_map>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace fb {

// What a connection keeps while an operation is open on it.
struct Connection::OperationState
{
    // Statements are freed before the transaction ends (declared after it).
    std::unique_ptr<Transaction> transaction;
    std::unordered_map<QString, std::unique_ptr<Statement>> statements;
    int depth = 0;
    bool failed = false;
    std::unordered_set<const void *> keys;
    std::vector<std::function<void()>> rollbackActions;
    std::vector<std::function<void()>> beforeCommit;
};

} // namespace fb
