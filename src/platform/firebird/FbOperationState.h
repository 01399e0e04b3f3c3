#pragma once

#include "FbConnection.h"
#include "FbTransaction.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace fb {

// What a connection keeps while an operation is open on it.
struct Connection::OperationState
{
    std::unique_ptr<Transaction> transaction;
    int depth = 0;
    bool failed = false;
    std::unordered_set<const void *> keys;
    std::vector<std::function<void()>> rollbackActions;
    std::vector<std::function<void()>> beforeCommit;
};

} // namespace fb
