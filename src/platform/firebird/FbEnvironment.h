#pragma once

#include <QString>

namespace fb {

// Name of the lock directory inside a data folder.
inline constexpr char LockDirectoryName[] = ".bloqueos";

// True for a data path served by a Firebird server ("host:/folder/"): it
// does not start with '/' and names a server before a ':'.
bool isServerPath(const QString &dataPath);

// The lock directory for a data path. VANTREL_FIREBIRD_LOCK, when set, wins;
// otherwise a local data folder keeps its lock directory inside itself
// ("<folder>/.bloqueos"), so every copy of the program that opens its
// databases, whoever runs it and by whatever path, uses the same one. A
// server path, or none, gets the user's private directory under the cache
// folder: the server keeps the locks of its databases, and the embedded
// engine then has nothing to share.
QString lockDirectoryFor(const QString &dataPath);

// Checks the lock directory, creating it when missing, and throws fb::Error
// with a Spanish text saying what is wrong and what to do. Accepted:
//  - a real directory, not a link (checked on the open directory itself, so
//    it cannot be swapped between the check and its use);
//  - with no rights at all for other users;
//  - owned by the user running the program, or else whose group is the
//    group of the folder that holds it, with all the rights for that group,
//    and the user belongs to that group (users of one group share it).
// A missing directory is created (with the folders above it) mode 2770: the
// group of the folder that holds it, which the engine's lock files then
// take too (set-group-ID), read and write for that group, nothing for others.
void prepareLockDirectory(const QString &lockDir);

// Prepares the process for the embedded engine. Must run before the first
// client call of the process (libfbclient reads FIREBIRD / FIREBIRD_LOCK once).
//
// firebirdRoot: the program's own Firebird root (firebird.conf with
//   ServerMode = SuperClassic, plugins, firebird.msg, intl/ with real copies);
//   normally the program directory + "firebird/".
// lockDir: the lock directory shared by every process that opens the same
//   databases (lockDirectoryFor), checked by prepareLockDirectory.
//
// Throws fb::Error with a Spanish text when the root is incomplete or the
// lock directory is refused or cannot be created or written.
void initEmbedded(const QString &firebirdRoot, const QString &lockDir);

// True once initEmbedded succeeded in this process.
bool embeddedInitialised();

// The lock directory initEmbedded set for this process (for the engine's
// tools started from it); empty before.
QString currentLockDirectory();

} // namespace fb
