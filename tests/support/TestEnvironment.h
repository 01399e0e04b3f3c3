#pragma once

#include <QString>

namespace testsupport {

// Prepares the embedded engine for a test program (the Firebird root that
// the build makes beside the executable; ctest passes its path in
// VANTREL_FIREBIRD_ROOT). Call from initTestCase(); safe to call twice.
void initFirebird();

// The lock directory of the test programs: every test database lives in a
// temporary folder of its own, so they all share one directory of the user
// running them (VANTREL_FIREBIRD_LOCK, when set, names another). The copies a
// test starts find the same one.
QString lockDirectory();

// Directory of the Firebird root the tests use, with its trailing '/'.
QString firebirdRoot();

} // namespace testsupport
