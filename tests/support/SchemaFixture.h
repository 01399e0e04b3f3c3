#pragma once

#include <QString>

class QTemporaryDir;

namespace testsupport {

// Databases for tests. The files are made from the real table description
// once per test program (in a temporary folder that lives until the program
// ends) and copied for each test, which is much faster than creating them:
//
//   QTemporaryDir dir;
//   const QString data = testsupport::freshDatabases(dir);
//   conn.open(data + "empresa01.gdb");
//
// The fresh folder holds:
//   general.gdb      EMPRESA and USUARIO with user "admin" (password
//                    "admin") and company "01", as a new installation has;
//   empresabase.gdb  the empty company template;
//   empresa01.gdb    an empty company database for company "01" (a copy of
//                    the template), so the folder is a complete data path.
// Prepares the embedded engine (initFirebird) when needed.
//
// With VANTREL_PRUEBAS_SERVIDOR set to a server's name (the server run of
// `make test`: "localhost"), every database is made and reached through that
// server: the path returned is "server:/folder/", and the folder is handed to
// the server's group (firebird) so that the server process can use it. The
// account is the one of VANTREL_FB_USUARIO and VANTREL_FB_CLAVE.
QString freshDatabases(const QTemporaryDir &dir);

// The folder (with its trailing '/') holding the pristine files; tests must
// not change them. A local path, also in the server run.
QString schemaDirectory();

// The server of the test run; empty when the tests use the embedded engine.
QString testServer();
// `path` as the tests' databases are reached: through the server of the run
// ("server:path"), or as it is.
QString throughTestServer(const QString &path);
// The folder of a data path on this machine: `path` without the server of
// the run. The program folder of a test (config.dat) must be a local one.
QString localFolder(const QString &path);
// Lets the server process of the run read and write in this folder (and the
// files already in it); nothing without a server.
void shareWithTestServer(const QString &folder);

} // namespace testsupport
