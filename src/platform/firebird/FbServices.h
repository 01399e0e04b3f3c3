#pragma once

#include "FbConnection.h"

#include <QString>
#include <functional>

namespace fb {

// Backup and restore through the services manager ("service_mgr"), embedded
// for local paths, on the server for "host:/path" names.
class Services
{
public:
    // Called now and then while a service runs: with each line of its verbose
    // output, and with an empty text after every second without output. Lets
    // a window keep painting and show progress.
    using Progress = std::function<void(const QString &line)>;

    // Both attach to the services manager with the account of `account`
    // (the one the connections use). Both may run on a thread of their own,
    // `progress` being called on that thread.

    // Writes a backup of `database` to `backupFile` (the server's own format,
    // the one gbak reads and writes). For a database on a server the file is
    // written by the server, on its own disk. A local backup is written
    // beside and renamed at the end, readable by owner and group only.
    // Throws fb::Error with the service's text on failure.
    static void backup(const QString &database, const QString &backupFile, const Progress &progress = {},
                       const ConnectionSettings &account = {});

    // Restores `backupFile` into `database`. Refused at once, writing
    // nothing, when any connection (this process or another) uses the
    // target; from then until the end nobody can attach to it. The backup is
    // restored into a new file beside the target and checked by opening it
    // and reading every table; only then does it replace the target
    // (rename). On every failure the target stays untouched, byte for byte,
    // and the new file is removed. Local databases only: a file on a server
    // cannot be swapped from here.
    static void restore(const QString &backupFile, const QString &database, const Progress &progress = {},
                        const ConnectionSettings &account = {});
};

} // namespace fb
