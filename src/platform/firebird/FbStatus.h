#pragma once

#include "FbError.h"

#include <ibase.h>

namespace fb::detail {

// Throws a failed client call's status vector as an fb::Error: every line of
// the interpreted text, every ISC code in order and the SQL code.
// A broken connection to a server is reported with connectionLostText().
[[noreturn]] void throwStatus(const ISC_STATUS *status);

// Whether a failed call's status says the connection to the server is gone.
bool connectionLost(const ISC_STATUS *status);

// What the user is told when the connection to the server broke.
QString connectionLostText();

// Text that comes from the engine (messages, service output): UTF-8 when it
// is valid UTF-8 (file names, system texts), otherwise WIN1252 (the
// connection's character set, in which the engine quotes our values).
QString serverText(const char *text, qsizetype size = -1);

} // namespace fb::detail
