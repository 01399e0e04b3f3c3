// The client layer against the real embedded engine: WIN1252 text, exact
// NUMERIC values, conversions of bound values, BLOBs, error codes, two
// processes on one file, and backup and restore through the services.
#include "TestEnvironment.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbDatabaseName.h"
#include "platform/firebird/FbEnvironment.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbServices.h"
#include "platform/firebird/FbStatement.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/firebird/Win1252.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// This string has ten characters, each with a WIN1252 code: ñ at positions 3 and 10, € at 6, Œ at
// 7 and ™ at 8. textRoundTrip checks their stored bytes at those positions.
const QString Spanish = QStringLiteral("Peña €Œ™ ñ");

// There is one column per type under test, sixteen in all; nullsOfEveryType counts them. The table
// is created once in the template and copied for each test.
const char *const Schema =
    "CREATE TABLE PRUEBA (ID INTEGER NOT NULL PRIMARY KEY, C CHAR(20), C10 CHAR(10), V VARCHAR(20), "
    "T BLOB SUB_TYPE TEXT, B BLOB SUB_TYPE BINARY, N NUMERIC(15,2), P NUMERIC(4,2), S SMALLINT, "
    "I INTEGER, G BIGINT, D DOUBLE PRECISION, F DATE, H TIME, M TIMESTAMP, L BOOLEAN)";

// --- the second process -----------------------------------------------------
// The test program runs itself with "--ayudante <order> <database> ..." to
// play another copy of the program working on the same file.
const QString HelperFlag = QStringLiteral("--ayudante");
// The helper writes this line on stdout. Helper::waitUntilReady treats the first full line as
// ready only if it equals this.
const QByteArray Ready = "LISTO";

// Qt::endl flushes the stream, so the line reaches the pipe while the helper keeps running instead
// of when it exits.
void announceReady()
{
    QTextStream(stdout) << Ready << Qt::endl;
}

// "abrir <db>": holds a connection until its input is closed.
// "actualizar <db> <ms>": changes row 1 in a transaction, says it is ready,
// keeps the change uncommitted for <ms> milliseconds, then commits.
int runHelper(const QStringList &args)
{
    // The helper is a separate process, so it sets up the embedded engine itself before opening
    // the file the parent named.
    testsupport::initFirebird();
    fb::Connection connection;
    // args.at(0) is the order and args.at(1) the database path. "actualizar" also reads
    // args.at(2).
    connection.open(args.at(1));
    if (args.at(0) == QLatin1String("abrir")) {
        announceReady();
        QFile input;
        // Reading stdin to its end blocks until the parent closes its write channel, through
        // Helper::finish or the destructor. The connection stays attached all that time.
        input.open(stdin, QIODevice::ReadOnly);
        input.readAll();
        return 0;
    }
    fb::Transaction transaction(connection);
    fb::Statement update(transaction, QStringLiteral("UPDATE PRUEBA SET V = 'OTRO' WHERE ID = 1"));
    // The update holds row 1 locked until the commit further on.
    update.execute();
    // Readiness is announced only after the update has run, so any update the parent makes to row
    // 1 meets the held lock.
    announceReady();
    // This is the hold time in milliseconds, for example "1500" from
    // concurrentUpdateWaitsThenConflicts.
    QThread::msleep(args.at(2).toULong());
    // After the commit, a parent update that was waiting on row 1 fails with a conflict instead of
    // overwriting "OTRO".
    transaction.commit();
    return 0;
}

// Helper starts another copy of this test binary as the second process. Its lifetime bounds that
// process: the destructor ends it.
class Helper
{
public:
    explicit Helper(const QStringList &args)
    {
        // The same executable is rerun; main sees HelperFlag as the first argument and passes the
        // rest to runHelper.
        m_process.start(QCoreApplication::applicationFilePath(), QStringList{HelperFlag} + args);
    }
    // Closing stdin ends an "abrir" helper. The wait is up to 10 s, then a kill, so a stuck helper
    // never outlives its test.
    ~Helper()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    // This waits for one whole line, up to 15 s for each chunk of output. It returns false if
    // nothing more arrives, for example when the helper exits after failing to open the file.
    bool waitUntilReady()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(15000))
                return false;
        }
        // trimmed drops the newline; any other first line counts as not ready.
        return m_process.readLine().trimmed() == Ready;
    }
    // finish is used where the test needs the helper's commit done and the process gone before it
    // reads the rows.
    void finish() { m_process.closeWriteChannel(); m_process.waitForFinished(10000); }

private:
    QProcess m_process;
};

// Restores FIREBIRD and FIREBIRD_LOCK: the helper processes inherit them and
// must use the same lock directory as this process.
class EnvironmentGuard
{
public:
    // Both values captured at construction are put back even when a QFAIL or QVERIFY returns early
    // from the test.
    ~EnvironmentGuard()
    {
        qputenv("FIREBIRD", m_root);
        qputenv("FIREBIRD_LOCK", m_lock);
    }

private:
    QByteArray m_root = qgetenv("FIREBIRD");
    QByteArray m_lock = qgetenv("FIREBIRD_LOCK");
};

// Only the permission bits are kept, setuid, setgid and sticky included, so results compare
// directly with values like 02770. If stat fails, the zeroed struct gives 0.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// This returns a SHA-256 hex digest of the whole file. A file that cannot be opened gives an empty
// array, so two missing files compare equal.
QByteArray checksumOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// Runs gbak on the embedded engine (this process's Firebird root and lock
// directory reach it through the environment); its error output, empty
// when it went well.
QString runGbak(const QString &gbak, const QStringList &args)
{
    QProcess process;
    // The user option is put before the caller's arguments.
    process.start(gbak, QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA")} + args);
    // gbak gets two minutes before it counts as a failure.
    if (!process.waitForFinished(120000))
        return QStringLiteral("gbak did not finish");
    // Output from both channels is joined, so the message keeps whatever gbak printed.
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
    // An exit code of 0 gives an empty string, which callers compare against QString().
    return process.exitCode() == 0 ? QString() : errors + QStringLiteral(" (exit %1)").arg(process.exitCode());
}

// This returns "ID=V" pairs in ID order joined by commas. A NULL V leaves nothing after '=', as in
// "4=", and an empty table gives an empty string.
QString rowsOf(fb::Connection &connection)
{
    QStringList rows;
    for (const QVariantList &row : connection.query(QStringLiteral("SELECT ID, V FROM PRUEBA ORDER BY ID")).rows)
        rows << row.at(0).toString() + u'=' + row.at(1).toString();
    return rows.join(u',');
}

} // namespace

class TstFirebird : public QObject
{
    Q_OBJECT

    QTemporaryDir m_templateDir;
    // This is the database created once in initTestCase. Each test copies it instead of creating
    // its own.
    QString m_template;
    // It is held by pointer so that cleanup can delete the folder and its files after m_db closes,
    // and init can make a new one per test.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path; // this test's own database
    // m_db is opened in init on m_path and closed in cleanup.
    fb::Connection m_db;

    // Stores one value in one column of a new row and reads it back.
    QVariant storeAndRead(const QString &column, const QVariant &value)
    {
        // The ID is always 1, so this works once per fresh copy; a second call in one test would
        // violate the key. The value is bound as a parameter, so the client layer does the
        // conversion.
        m_db.execute(QStringLiteral("INSERT INTO PRUEBA (ID, %1) VALUES (1, ?)").arg(column), {value});
        return m_db.query(QStringLiteral("SELECT %1 FROM PRUEBA WHERE ID = 1").arg(column)).scalar();
    }

    // IDs run from 1 to n in list order, with V set from each value.
    void addRows(const QStringList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            m_db.execute(QStringLiteral("INSERT INTO PRUEBA (ID, V) VALUES (?, ?)"), {i + 1, values.at(i)});
    }

private slots:
    void initTestCase()
    {
        testsupport::initFirebird();
        // The template lives in its own temporary folder for the whole test case.
        m_template = m_templateDir.filePath(QStringLiteral("plantilla.fdb"));
        fb::Connection connection;
        // create gives the settings that createdDatabaseSettings checks: WIN1252, 8192-byte pages,
        // dialect 3.
        connection.create(m_template);
        connection.execute(QString::fromLatin1(Schema));
    }

    void init()
    {
        // Every test gets a new temporary folder, removed in cleanup.
        m_dir = std::make_unique<QTemporaryDir>();
        // A folder name outside ASCII, as Spanish users have, on every path.
        QDir(m_dir->path()).mkdir(QStringLiteral("Datos España"));
        m_path = m_dir->filePath(QStringLiteral("Datos España/prueba.fdb"));
        // QFile::copy fails if the target exists; the new folder ensures it does not.
        QVERIFY(QFile::copy(m_template, m_path));
        m_db.open(m_path);
    }

    void cleanup()
    {
        // The file is closed before its folder is deleted.
        m_db.close();
        m_dir.reset();
    }

    // --- environment and names ----------------------------------------------

    void environmentRefusesBadSetup_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("lockBelowFile");
        QTest::addColumn<QString>("expected");
        // Each missing-file row expects "falta: " followed by that file's name.
        QTest::newRow("sin mensajes") << "firebird.msg" << false << "falta: firebird.msg";
        QTest::newRow("sin juegos de caracteres") << "intl/libfbintl.so" << false << "falta: intl/libfbintl.so";
        // The "plugins" row leaves out the whole link, so the message names the engine library
        // inside it.
        QTest::newRow("sin motor") << "plugins" << false << "falta: plugins/libEngine12.so";
        // This row leaves out no file; only the lock directory fails. Just the shown prefix of the
        // message is checked.
        QTest::newRow("bloqueos sin permiso") << QString() << true
                                              << "No se puede escribir en el directorio de bloqueos de la base de datos: ";
    }

    void environmentRefusesBadSetup()
    {
        QFETCH(QString, missing);
        QFETCH(bool, lockBelowFile);
        QFETCH(QString, expected);
        // initEmbedded gets the fake root and lock paths here; the guard restores this process's
        // variables for the tests and helpers that follow.
        EnvironmentGuard guard;
        const QDir real(testsupport::firebirdRoot());
        // The fake root sits in the test's own folder and receives copies of the real files.
        const QDir root(m_dir->filePath(QStringLiteral("raiz")));
        root.mkpath(QStringLiteral("intl"));
        // All four files are copied except the one the row leaves out.
        for (const char *name : {"firebird.conf", "firebird.msg", "intl/libfbintl.so", "intl/fbintl.conf"}) {
            const QString file = QString::fromLatin1(name);
            if (file != missing)
                QVERIFY(QFile::copy(real.filePath(file), root.filePath(file)));
        }
        // plugins is linked rather than copied, pointing at the real directory.
        if (missing != QLatin1String("plugins"))
            QVERIFY(QFile::link(real.canonicalPath() + QStringLiteral("/plugins"), root.filePath(QStringLiteral("plugins"))));
        // root ignores permissions, so the unwritable place is below a plain file.
        QString lockDir = m_dir->filePath(QStringLiteral("bloqueos"));
        if (lockBelowFile) {
            // No one, root included, can make a directory below a plain file, so the lock
            // directory under it cannot be created.
            QFile(m_dir->filePath(QStringLiteral("fichero"))).open(QIODevice::WriteOnly);
            lockDir = m_dir->filePath(QStringLiteral("fichero/bloqueos"));
        }
        try {
            // Every row must make this throw.
            fb::initEmbedded(root.path(), lockDir);
            QFAIL("the setup was accepted");
        } catch (const fb::Error &error) {
            QVERIFY2(error.text().contains(expected), qPrintable(error.text()));
        }
    }

    // The lock directory of a data folder, as each case leaves it before the
    // program starts; empty `refused`: accepted.
    void lockDirectoryRules_data()
    {
        // The columns are: how the lock directory is set up, whether that needs root, and a part
        // of the expected refusal, where empty means accepted.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("needsRoot");
        QTest::addColumn<QString>("refused");
        const QString others = QStringLiteral("da permisos a cualquier usuario del equipo");
        const QString link = QStringLiteral("es un enlace a otro sitio");
        const QString owner = QStringLiteral("es de otro usuario (número 4242)");
        // A missing directory is created.
        QTest::newRow("falta: se crea") << "falta" << false << QString();
        // Here the data folder is moved to another group, and the created directory must take that
        // group.
        QTest::newRow("falta, carpeta de otro grupo: se crea con su grupo") << "falta-grupo" << true << QString();
        // A setup starting with a digit is an octal mode for a directory owned by this user and
        // group.
        QTest::newRow("propio 0700") << "0700" << false << QString();
        QTest::newRow("propio 2770") << "2770" << false << QString();
        QTest::newRow("0777 sin sticky") << "0777" << false << others;
        QTest::newRow("1777 como /tmp") << "1777" << false << others;
        QTest::newRow("0755, legible por todos") << "0755" << false << others;
        QTest::newRow("enlace a un directorio correcto") << "enlace" << false << link;
        QTest::newRow("enlace roto") << "enlace-roto" << false << link;
        QTest::newRow("un fichero") << "fichero" << false << QStringLiteral("no es un directorio");
        QTest::newRow("de otro usuario y otro grupo") << "otro-usuario" << true << owner;
        // Another user's directory is accepted when it has the folder's group and mode 02770.
        QTest::newRow("de otro usuario, del grupo de la carpeta") << "otro-usuario-grupo" << true << QString();
        // The same directory with mode 02750, with no group write, is refused.
        QTest::newRow("de otro usuario, del grupo sin escritura") << "otro-usuario-grupo-2750" << true << owner;
        QTest::newRow("de otro usuario, grupo que no es el de la carpeta") << "otro-usuario-otro-grupo" << true << owner;
    }

    void lockDirectoryRules()
    {
        QFETCH(QString, setup);
        QFETCH(bool, needsRoot);
        QFETCH(QString, refused);
        // These rows need an effective uid of 0; otherwise they are skipped, not failed.
        if (needsRoot && ::geteuid() != 0)
            QSKIP("Only root can give a directory to another user or group");
        const QString folder = m_dir->filePath(QStringLiteral("datos-") + setup);
        QVERIFY(QDir().mkpath(folder));
        const QByteArray folderPath = QFile::encodeName(folder);
        // The trailing slash is accepted, and the result is the folder followed by "/.bloqueos".
        const QString lockDir = fb::lockDirectoryFor(folder + u'/');
        QCOMPARE(lockDir, folder + QStringLiteral("/.bloqueos"));
        const QByteArray path = QFile::encodeName(lockDir);
        // This is an arbitrary group number standing for another group.
        const gid_t otherGroup = 4243;
        struct stat parent {};
        // The folder's group is read so that a created lock directory can be checked against it.
        QCOMPARE(::stat(folderPath.constData(), &parent), 0);

        // chmod runs last so that the directory ends with exactly the requested mode, setgid
        // included, whatever the umask left after mkdir.
        const auto makeDir = [&](mode_t mode, uid_t uid, gid_t gid) {
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
            QCOMPARE(::chown(path.constData(), uid, gid), 0);
            QCOMPARE(::chmod(path.constData(), mode), 0);
        };
        if (setup == QLatin1String("falta-grupo")) {
            // uid_t(-1) keeps the owner and changes only the group. parent.st_gid follows so the
            // later check expects that group.
            QCOMPARE(::chown(folderPath.constData(), uid_t(-1), otherGroup), 0);
            parent.st_gid = otherGroup;
        } else if (setup.front().isDigit()) {
            // The setup text is read as octal, so "2770" becomes 02770.
            makeDir(setup.toUInt(nullptr, 8), ::geteuid(), ::getegid());
        } else if (setup == QLatin1String("enlace")) {
            const QString target = m_dir->filePath(QStringLiteral("destino-") + setup);
            QVERIFY(QDir().mkpath(target));
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0700), 0);
            // Even a link to a valid 0700 directory is refused.
            QVERIFY(QFile::link(target, lockDir));
        } else if (setup == QLatin1String("enlace-roto")) {
            // This link points at nothing.
            QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("no-existe")), lockDir));
        } else if (setup == QLatin1String("fichero")) {
            // A plain file stands where the directory should be.
            QVERIFY(QFile(lockDir).open(QIODevice::WriteOnly));
        } else if (setup == QLatin1String("otro-usuario")) {
            // Owner 4242 and group 4243, so neither is the folder's.
            makeDir(0770, 4242, otherGroup);
        } else if (setup == QLatin1String("otro-usuario-grupo")) {
            makeDir(02770, 4242, parent.st_gid);
        } else if (setup == QLatin1String("otro-usuario-grupo-2750")) {
            makeDir(02750, 4242, parent.st_gid);
        } else if (setup == QLatin1String("otro-usuario-otro-grupo")) {
            // Root is a member of group 0, but the folder is not of that group.
            QCOMPARE(::chown(folderPath.constData(), uid_t(-1), otherGroup), 0);
            // The directory is owned by group 0 while the folder is now in group 4243.
            makeDir(02770, 4242, 0);
        }
        struct stat before {};
        // lstat examines a link itself, not its target. existed decides which checks run after an
        // acceptance.
        const bool existed = ::lstat(path.constData(), &before) == 0;

        try {
            fb::prepareLockDirectory(lockDir);
            // Reaching this line means the directory was accepted, which is right only for rows
            // with an empty refused.
            QVERIFY2(refused.isEmpty(), "the lock directory was accepted");
        } catch (const fb::Error &error) {
            QVERIFY2(!refused.isEmpty(), qPrintable(error.text()));
            QVERIFY2(error.text().contains(refused), qPrintable(error.text()));
            // The message must also name the directory it refused.
            QVERIFY2(error.text().contains(lockDir), qPrintable(error.text()));
            // A refused directory is left as it was.
            struct stat after {};
            QCOMPARE(::lstat(path.constData(), &after), 0);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_uid, before.st_uid);
            // A refused row ends here; the checks below are for accepted directories.
            return;
        }
        struct stat made {};
        QCOMPARE(::lstat(path.constData(), &made), 0);
        QVERIFY(S_ISDIR(made.st_mode));
        if (!existed) {
            // A directory made by the check has mode 02770, belongs to the effective user and has
            // the folder's group.
            QCOMPARE(made.st_mode & 07777, mode_t(02770));
            QCOMPARE(made.st_uid, ::geteuid());
            QCOMPARE(made.st_gid, parent.st_gid);
            // Made under a passing name and renamed: nothing else is left in the folder.
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral(".bloqueos")});
        } else {
            QCOMPARE(made.st_mode, before.st_mode); // an accepted directory is not changed
        }
        // Nothing of the check is left behind inside it.
        QCOMPARE(QDir(lockDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void lockDirectoryOfADataPath()
    {
        // The variable is put back even when a check fails: the copies the
        // later tests start must find the lock directory of this process.
        struct VariableGuard
        {
            // The value in place before the test is captured; empty is treated as unset when
            // restoring.
            QByteArray configured = qgetenv("VANTREL_FIREBIRD_LOCK");
            ~VariableGuard()
            {
                if (configured.isEmpty())
                    qunsetenv("VANTREL_FIREBIRD_LOCK");
                else
                    qputenv("VANTREL_FIREBIRD_LOCK", configured);
            }
        } guard;
        // This process's FIREBIRD_LOCK must be the lock directory the layer reports as current.
        QCOMPARE(qgetenv("FIREBIRD_LOCK"), QFile::encodeName(fb::currentLockDirectory()));
        // With the variable unset, the data path alone decides.
        qunsetenv("VANTREL_FIREBIRD_LOCK");
        QCOMPARE(fb::lockDirectoryFor(QStringLiteral("/srv/datos/")), QStringLiteral("/srv/datos/.bloqueos"));
        // With or without a trailing slash, the result is the same.
        QCOMPARE(fb::lockDirectoryFor(QStringLiteral("/srv/datos")), QStringLiteral("/srv/datos/.bloqueos"));
        // A colon after a slash does not make a server path.
        QVERIFY(!fb::isServerPath(QStringLiteral("/srv/a:b/")));
        // Server paths and an empty path share one fallback directory. Its prefix depends on the
        // environment, so only its end and its absolute start are checked.
        for (const QString &path : {QStringLiteral("servidor:/datos/"), QStringLiteral("10.0.0.2:/srv/datos/"),
                                    QString()}) {
            const QString dir = fb::lockDirectoryFor(path);
            QVERIFY2(dir.endsWith(QStringLiteral("/vantrel/bloqueos")) && dir.startsWith(u'/'), qPrintable(dir));
        }
        QVERIFY(fb::isServerPath(QStringLiteral("servidor:/datos/")));
        // The variable wins over any data path, and is checked the same way.
        const QString chosen = m_dir->filePath(QStringLiteral("elegido"));
        // Set to a folder, the variable overrides the local data path given below.
        qputenv("VANTREL_FIREBIRD_LOCK", QFile::encodeName(chosen));
        QCOMPARE(fb::lockDirectoryFor(QStringLiteral("/srv/datos/")), chosen);
        // Preparing the chosen folder creates it with mode 02770, as modeOf confirms.
        fb::prepareLockDirectory(fb::lockDirectoryFor(QStringLiteral("/srv/datos/")));
        QCOMPARE(modeOf(chosen), mode_t(02770));
    }

    void win1252Table()
    {
        // Every byte from 0 to 255 must survive decoding and encoding, including bytes with no
        // defined character; 0x81 decodes to U+0081.
        QByteArray every(256, Qt::Uninitialized);
        for (int byte = 0; byte < 256; ++byte)
            every[byte] = char(byte);
        QCOMPARE(fb::toWin1252(fb::fromWin1252(every)), every);

        QCOMPARE(fb::fromWin1252(QByteArray("\x80\x8C\x99\x93\x94\xF1\xD1\x81")), QString::fromUtf8("€Œ™“”ñÑ\u0081"));
        // Each encoded character takes one byte, for example ñ as 0xF1 and € as 0x80.
        QCOMPARE(fb::toWin1252(QString::fromUtf8("Peña €Œ™ ñ")), QByteArray("Pe\xF1" "a \x80\x8C\x99 \xF1"));
        // No 1252 code: one '?' per character, even outside the BMP.
        QCOMPARE(fb::toWin1252(QString::fromUtf8("łΩ😀")), QByteArray("???"));
        QVERIFY(fb::representableInWin1252(Spanish));
        // Ł has no WIN1252 code, so the text is not representable.
        QVERIFY(!fb::representableInWin1252(QString::fromUtf8("Łódź")));
    }

    void databaseNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        // A local path has an empty host.
        QTest::newRow("local") << "/datos/general.gdb" << "" << "/datos/general.gdb";
        QTest::newRow("servidor") << "srv:/datos/general.gdb" << "srv" << "/datos/general.gdb";
        QTest::newRow("servidor windows") << "SRV:C:\\DATOS\\general.gdb" << "SRV" << "C:\\DATOS\\general.gdb";
        // A single letter before the colon is a drive letter, not a host.
        QTest::newRow("letra de unidad") << "C:\\DATOS\\general.gdb" << "" << "C:\\DATOS\\general.gdb";
        // A colon after a slash stays part of the path.
        QTest::newRow("dos puntos en la ruta") << "/datos/a:b.gdb" << "" << "/datos/a:b.gdb";
    }

    void databaseNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, host);
        QFETCH(QString, path);
        // Each row parses a name into host and path, and both are compared.
        const auto parsed = fb::detail::DatabaseName::parse(name);
        QCOMPARE(parsed.host, host);
        QCOMPARE(parsed.path, path);
    }

    // --- values ---------------------------------------------------------------

    void createdDatabaseSettings()
    {
        // The new database is created in the non-ASCII folder that init makes.
        const QString path = m_dir->filePath(QStringLiteral("Datos España/nueva.fdb"));
        fb::Connection connection;
        connection.create(path);
        QVERIFY(connection.isOpen());
        // The new file gets mode 0660.
        QCOMPARE(modeOf(path), mode_t(0660));
        const QVariantList settings = connection.query(QStringLiteral(
            "SELECT TRIM(D.RDB$CHARACTER_SET_NAME), M.MON$PAGE_SIZE, M.MON$SQL_DIALECT, TRIM(A.MON$REMOTE_PROTOCOL) "
            "FROM RDB$DATABASE D CROSS JOIN MON$DATABASE M CROSS JOIN MON$ATTACHMENTS A "
            "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION")).rows.front();
        QCOMPARE(settings.at(0).toString(), QStringLiteral("WIN1252"));
        // The page size is 8192 and the SQL dialect is 3.
        QCOMPARE(settings.at(1).toInt(), 8192);
        QCOMPARE(settings.at(2).toInt(), 3);
        QVERIFY(!settings.at(3).isValid()); // embedded: no network protocol
    }

    void textRoundTrip_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("asText"); // the column as a string expression in SQL
        // CHAR(20) pads the ten-character string with ten trailing blanks.
        QTest::newRow("CHAR(20)") << "C" << Spanish + QString(10, u' ') << "C";
        QTest::newRow("VARCHAR(20)") << "V" << Spanish << "V";
        // A text BLOB is cast to VARCHAR so the string functions below can read it.
        QTest::newRow("BLOB de texto") << "T" << Spanish << "CAST(T AS VARCHAR(20))";
    }

    void textRoundTrip()
    {
        QFETCH(QString, column);
        QFETCH(QString, expected);
        QFETCH(QString, asText);
        QCOMPARE(storeAndRead(column, Spanish).toString(), expected);
        // Stored as real WIN1252 bytes, one per character: € is 0x80, ™ 0x99.
        const QVariantList codes = m_db.query(QStringLiteral(
            "SELECT OCTET_LENGTH(TRIM(%1)), ASCII_VAL(SUBSTRING(%1 FROM 3 FOR 1)), ASCII_VAL(SUBSTRING(%1 FROM 6 FOR 1)), "
            "ASCII_VAL(SUBSTRING(%1 FROM 7 FOR 1)), ASCII_VAL(SUBSTRING(%1 FROM 8 FOR 1)) FROM PRUEBA").arg(asText)).rows.front();
        QStringList found;
        for (const QVariant &code : codes)
            found << code.toString();
        // The trimmed length, 10, means one byte per character. The codes 241, 128, 140 and 153
        // are ñ, €, Œ and ™ at positions 3, 6, 7 and 8.
        QCOMPARE(found.join(u' '), QStringLiteral("10 241 128 140 153"));
    }

    void charKeepsTrailingBlanks()
    {
        // CHAR(10) reads "AB" back padded to ten characters.
        QCOMPARE(storeAndRead(QStringLiteral("C10"), QStringLiteral("AB")).toString(), QStringLiteral("AB        "));
        const QString find = QStringLiteral("SELECT COUNT(*) FROM PRUEBA WHERE C10 = ?");
        // The unpadded parameter finds the row, so CHAR comparison ignores trailing blanks.
        QCOMPARE(m_db.query(find, {QStringLiteral("AB")}).scalar().toInt(), 1);
        // Blanks beyond the length are no reason to refuse the value.
        QCOMPARE(m_db.query(find, {QStringLiteral("AB") + QString(14, u' ')}).scalar().toInt(), 1);
    }

    void numericRounding_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        // The double nearest 2.675 lies just below it, yet the stored value is 2.68, so rounding
        // does not work on the raw binary value. Halves go away from zero.
        QTest::newRow("2.675") << QVariant(2.675) << "2.68";
        QTest::newRow("-2.675") << QVariant(-2.675) << "-2.68";
        QTest::newRow("0.005") << QVariant(0.005) << "0.01";
        QTest::newRow("1.005") << QVariant(1.005) << "1.01";
        // -0.004 rounds to zero and is stored with no sign.
        QTest::newRow("-0.004") << QVariant(-0.004) << "0.00";
        // Text with a dot or a comma as decimal separator, and text with an exponent, are accepted
        // for NUMERIC.
        QTest::newRow("texto 2.675") << QVariant(QStringLiteral("2.675")) << "2.68";
        QTest::newRow("texto -2,675") << QVariant(QStringLiteral("-2,675")) << "-2.68";
        QTest::newRow("texto 1e3") << QVariant(QStringLiteral("1e3")) << "1000.00";
        QTest::newRow("entero") << QVariant(7) << "7.00";
        // A thirteen-digit integer still fits NUMERIC(15,2).
        QTest::newRow("grande") << QVariant(qlonglong(9999999999999)) << "9999999999999.00";
    }

    void numericRounding()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        const QVariant read = storeAndRead(QStringLiteral("N"), value);
        // The cast to text shows the exact stored decimal.
        QCOMPARE(m_db.query(QStringLiteral("SELECT CAST(N AS VARCHAR(30)) FROM PRUEBA")).scalar().toString(), stored);
        // A NUMERIC comes back as a double.
        QCOMPARE(read.typeId(), QMetaType::Double);
        QCOMPARE(read.toDouble(), stored.toDouble());
    }

    void valueConversions_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // Text is trimmed before conversion. The double 2.5 becomes 3 in an INTEGER.
        QTest::newRow("texto a INTEGER") << "I" << QVariant(QStringLiteral(" 12 ")) << QVariant(12);
        QTest::newRow("double a INTEGER") << "I" << QVariant(2.5) << QVariant(3);
        QTest::newRow("texto a SMALLINT") << "S" << QVariant(QStringLiteral("-7")) << QVariant(-7);
        QTest::newRow("BIGINT") << "G" << QVariant(qlonglong(1) << 40) << QVariant(qlonglong(1) << 40);
        // NUMERIC(4,2) rounds 12.345 to 12.35.
        QTest::newRow("NUMERIC(4,2)") << "P" << QVariant(QStringLiteral("12.345")) << QVariant(12.35);
        QTest::newRow("entero a VARCHAR") << "V" << QVariant(42) << QVariant(QStringLiteral("42"));
        // 0.1 is written into VARCHAR in its shortest form.
        QTest::newRow("double a VARCHAR") << "V" << QVariant(0.1) << QVariant(QStringLiteral("0.1"));
        QTest::newRow("DOUBLE") << "D" << QVariant(0.1) << QVariant(0.1);
        QTest::newRow("texto con coma a DOUBLE") << "D" << QVariant(QStringLiteral("2,5")) << QVariant(2.5);
        // ISO and day/month/year text give the same date, 11 December 2026.
        QTest::newRow("fecha ISO") << "F" << QVariant(QStringLiteral("2026-12-11")) << QVariant(QDate(2026, 12, 11));
        QTest::newRow("fecha española") << "F" << QVariant(QStringLiteral("11/12/2026")) << QVariant(QDate(2026, 12, 11));
        QTest::newRow("QDate") << "F" << QVariant(QDate(1900, 2, 28)) << QVariant(QDate(1900, 2, 28));
        QTest::newRow("hora") << "H" << QVariant(QStringLiteral("10:30")) << QVariant(QTime(10, 30));
        // Milliseconds survive the round trip.
        QTest::newRow("QTime") << "H" << QVariant(QTime(23, 59, 58, 123)) << QVariant(QTime(23, 59, 58, 123));
        const QDateTime moment(QDate(2026, 12, 11), QTime(9, 5, 7, 250));
        QTest::newRow("QDateTime") << "M" << QVariant(moment) << QVariant(moment);
        // A QDate stored into TIMESTAMP reads back at midnight.
        QTest::newRow("QDate a TIMESTAMP") << "M" << QVariant(QDate(2026, 1, 2))
                                           << QVariant(QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
        QTest::newRow("texto a TIMESTAMP") << "M" << QVariant(QStringLiteral("2026-12-11 09:05:07"))
                                           << QVariant(QDateTime(QDate(2026, 12, 11), QTime(9, 5, 7)));
        QTest::newRow("BOOLEAN") << "L" << QVariant(true) << QVariant(true);
        QTest::newRow("QVariant() es NULL") << "V" << QVariant() << QVariant();
        // Empty text becomes NULL in an INTEGER, but stays an empty string in a VARCHAR.
        QTest::newRow("texto vacío a INTEGER es NULL") << "I" << QVariant(QStringLiteral("")) << QVariant();
        QTest::newRow("texto vacío a VARCHAR") << "V" << QVariant(QStringLiteral("")) << QVariant(QStringLiteral(""));
    }

    void valueConversions()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        const QVariant read = storeAndRead(column, value);
        // The type is compared first, so 12 against 12.0, or "" against NULL, fails.
        QCOMPARE(read.typeId(), expected.typeId());
        QCOMPARE(read, expected);
    }

    void badParametersRefused_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        // 21 characters are one too many for VARCHAR(20).
        QTest::newRow("texto largo") << "V" << QVariant(QString(21, u'x')) << "es demasiado largo";
        // Eleven non-blank characters overflow CHAR(10); blanks beyond the length, unlike these,
        // are accepted in charKeepsTrailingBlanks.
        QTest::newRow("CHAR largo") << "C10" << QVariant(QStringLiteral("ABCDEFGHIJK")) << "es demasiado largo";
        QTest::newRow("no es un número") << "I" << QVariant(QStringLiteral("12a")) << "no es un número válido";
        // 40000 is above the SMALLINT maximum of 32767.
        QTest::newRow("SMALLINT desbordado") << "S" << QVariant(40000) << "fuera del rango";
        // NUMERIC(4,2) holds at most 99.99.
        QTest::newRow("NUMERIC(4,2) desbordado") << "P" << QVariant(400.0) << "fuera del rango";
        QTest::newRow("BIGINT desbordado") << "G" << QVariant(1e30) << "fuera del rango";
        // 31 February does not exist.
        QTest::newRow("fecha imposible") << "F" << QVariant(QStringLiteral("31/02/2026")) << "no es una fecha válida";
    }

    void badParametersRefused()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        try {
            storeAndRead(column, value);
            QFAIL("the value was accepted");
        } catch (const fb::Error &error) {
            QVERIFY2(error.text().contains(expected), qPrintable(error.text()));
        }
        // A refused value leaves no row behind.
        QCOMPARE(m_db.query(QStringLiteral("SELECT COUNT(*) FROM PRUEBA")).scalar().toInt(), 0);
    }

    void nullsOfEveryType()
    {
        m_db.execute(QStringLiteral("INSERT INTO PRUEBA (ID) VALUES (1)"));
        const fb::QueryResult result = m_db.query(QStringLiteral("SELECT * FROM PRUEBA"));
        const QVariantList &row = result.rows.front();
        // All sixteen columns come back. Index 0 is ID, which is NOT NULL, so the loop starts at
        // 1.
        QCOMPARE(row.size(), qsizetype(16));
        for (qsizetype i = 1; i < row.size(); ++i)
            QVERIFY2(!row.at(i).isValid(), qPrintable(result.columns.at(i).name));
        // MAX over no rows is NULL, read as an invalid QVariant.
        QVERIFY(!m_db.query(QStringLiteral("SELECT MAX(ID) FROM PRUEBA WHERE ID < 0")).scalar().isValid());
    }

    void binaryBlobRoundTrip()
    {
        // Larger than one segment, with every byte value (zeros included).
        QByteArray picture(200000, Qt::Uninitialized);
        // The bytes are random, so each run stores different contents.
        for (char &byte : picture)
            byte = char(QRandomGenerator::global()->bounded(256));
        QCOMPARE(storeAndRead(QStringLiteral("B"), picture).toByteArray(), picture);
        // An empty byte array is stored as an empty BLOB, not as NULL.
        m_db.execute(QStringLiteral("UPDATE PRUEBA SET B = ?"), {QByteArray("")});
        const QVariant empty = m_db.query(QStringLiteral("SELECT B FROM PRUEBA")).scalar();
        QVERIFY(empty.isValid());
        // It reads back as a valid, empty value.
        QCOMPARE(empty.toByteArray(), QByteArray());
    }

    void columnDescriptions()
    {
        fb::Transaction transaction(m_db);
        // The statement is only prepared, never executed; its columns and parameters are described
        // from that.
        fb::Statement statement(transaction, QStringLiteral(
            "SELECT ID, C AS NOMBRE, V, N, P, I + 1 AS SIGUIENTE, T, B FROM PRUEBA WHERE V = ? AND N > ?"));
        const std::vector<fb::ColumnInfo> &columns = statement.columns();
        QCOMPARE(columns.size(), std::size_t(8));
        QCOMPARE(columns[0].name, QStringLiteral("ID"));
        QVERIFY(!columns[0].nullable);
        QCOMPARE(columns[1].name, QStringLiteral("NOMBRE"));
        // The alias NOMBRE keeps its source table and column C.
        QCOMPARE(columns[1].relation, QStringLiteral("PRUEBA"));
        QCOMPARE(columns[1].column, QStringLiteral("C"));
        QCOMPARE(columns[1].type, fb::SqlType::Char);
        // The length is 20 characters, one byte each in WIN1252.
        QCOMPARE(columns[1].length, 20);
        QVERIFY(columns[1].nullable);
        QCOMPARE(columns[2].type, fb::SqlType::Varchar);
        QCOMPARE(columns[3].type, fb::SqlType::Numeric);
        QCOMPARE(columns[3].scale, 2);
        QCOMPARE(columns[4].type, fb::SqlType::Numeric);
        QCOMPARE(columns[5].name, QStringLiteral("SIGUIENTE"));
        // A computed column has no source table.
        QCOMPARE(columns[5].relation, QString());
        QCOMPARE(columns[6].type, fb::SqlType::TextBlob);
        QCOMPARE(columns[7].type, fb::SqlType::Blob);
        QVERIFY(statement.isSelect());
        // The two parameter markers take their types from the columns they are compared with.
        QCOMPARE(statement.parameters().size(), std::size_t(2));
        QCOMPARE(statement.parameters()[0].type, fb::SqlType::Varchar);
        QCOMPARE(statement.parameters()[1].type, fb::SqlType::Numeric);
    }

    // --- statements and transactions -----------------------------------------

    void statementReuse()
    {
        fb::Transaction transaction(m_db);
        fb::Statement insert(transaction, QStringLiteral("INSERT INTO PRUEBA (ID, V) VALUES (?, ?)"));
        for (int id = 1; id <= 3; ++id) {
            insert.execute({id, QStringLiteral("V%1").arg(id)});
            QCOMPARE(insert.rowsAffected(), 1LL);
        }
        fb::Statement update(transaction, QStringLiteral("UPDATE PRUEBA SET N = 1 WHERE ID >= ?"));
        update.execute({2});
        // The update changes IDs 2 and 3.
        QCOMPARE(update.rowsAffected(), 2LL);

        // Executed again before the rows ran out: the cursor starts over.
        fb::Statement select(transaction, QStringLiteral("SELECT V FROM PRUEBA WHERE ID >= ? ORDER BY ID"));
        QVariantList row;
        select.execute({1});
        QVERIFY(select.fetch(row));
        // Executing again restarts the cursor, so the next fetch gives V2 instead of continuing
        // from V1.
        select.execute({2});
        QVERIFY(select.fetch(row));
        QCOMPARE(row, QVariantList{QStringLiteral("V2")});
        // V3 follows, and then the rows end.
        QVERIFY(select.fetch(row));
        QVERIFY(!select.fetch(row));

        fb::Statement returning(transaction, QStringLiteral("INSERT INTO PRUEBA (ID) VALUES (?) RETURNING ID * 10"));
        returning.execute({4});
        // RETURNING yields one row through fetch: 4 × 10 = 40.
        QVERIFY(returning.fetch(row));
        QCOMPARE(row.front().toInt(), 40);
        QVERIFY(!returning.fetch(row));

        // One value for two markers makes execute throw. The transaction still commits its earlier
        // rows afterwards.
        QVERIFY_THROWS_EXCEPTION(fb::Error, insert.execute({5}));
        transaction.commit();
        // Row 4 was inserted without V, so it shows "4=".
        QCOMPARE(rowsOf(m_db), QStringLiteral("1=V1,2=V2,3=V3,4="));
    }

    void transactionsEndProperly()
    {
        fb::Connection other;
        // A second connection on the same file reads through its own transaction.
        other.open(m_path);
        fb::Transaction reader(other);
        fb::Statement count(reader, QStringLiteral("SELECT COUNT(*) FROM PRUEBA"));
        // Each call executes the count again in the reader's running transaction.
        auto rowsSeen = [&] {
            QVariantList row;
            count.execute();
            count.fetch(row);
            return row.front().toInt();
        };
        {
            fb::Transaction forgotten(m_db);
            // forgotten is destroyed without a commit, so its row 1 never shows up.
            fb::Statement(forgotten, QStringLiteral("INSERT INTO PRUEBA (ID) VALUES (1)")).execute();
        }
        fb::Transaction writer(m_db);
        fb::Statement(writer, QStringLiteral("INSERT INTO PRUEBA (ID) VALUES (2)")).execute();
        // The writer has not committed yet, so the reader sees no rows.
        QCOMPARE(rowsSeen(), 0);
        writer.commit();
        QVERIFY(!writer.isActive());
        // Read committed: the running reader sees the commit at once.
        QCOMPARE(rowsSeen(), 1);
        // Only row 2 exists, so the forgotten transaction was rolled back.
        QCOMPARE(rowsOf(m_db), QStringLiteral("2="));

        // After close, even starting a transaction throws, with this message.
        m_db.close();
        try {
            fb::Transaction none(m_db);
            QFAIL("a transaction started on a closed connection");
        } catch (const fb::Error &error) {
            QCOMPARE(error.text(), QStringLiteral("No hay ninguna conexión abierta con la base de datos."));
        }
    }

    void closingEndsOpenTransactions()
    {
        // The transaction is left open with an uncommitted insert when the connection closes.
        fb::Transaction open(m_db);
        fb::Statement(open, QStringLiteral("INSERT INTO PRUEBA (ID) VALUES (1)")).execute();
        m_db.close();
        QVERIFY(!m_db.isOpen());
        QVERIFY(!open.isActive());
        // Nothing of this process is left on the file: a restore may replace it.
        const QString backup = m_dir->filePath(QStringLiteral("copia.fbk"));
        // Restoring over the same file works only when no attachment is left on it.
        fb::Services::backup(m_path, backup);
        fb::Services::restore(backup, m_path);
        m_db.open(m_path);
        // The insert was rolled back, so the table is empty.
        QCOMPARE(rowsOf(m_db), QString());
    }

    void errorsKeepServerCodes()
    {
        // Row 1 is added here; the second call inserts ID 1 again.
        addRows({QStringLiteral("A")});
        try {
            addRows({QStringLiteral("B")});
            QFAIL("duplicate key accepted");
        } catch (const fb::Error &error) {
            QVERIFY(error.hasCode(fb::codes::UniqueKeyViolation));
            QVERIFY2(error.text().contains(QStringLiteral("PRUEBA")), qPrintable(error.text()));
            // The duplicate key gives SQLCODE -803, and the unknown table below gives -204.
            QCOMPARE(error.sqlCode(), -803);
        }
        try {
            m_db.query(QStringLiteral("SELECT * FROM NO_EXISTE"));
            QFAIL("unknown table accepted");
        } catch (const fb::Error &error) {
            QVERIFY2(error.text().contains(QStringLiteral("Table unknown\nNO_EXISTE")), qPrintable(error.text()));
            QCOMPARE(error.sqlCode(), -204);
            // The error carries more than one status code.
            QVERIFY(error.codes().size() > 1);
        }
    }

    void notADatabaseIsAnError_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // One row writes a thousand lines of text; the other leaves the file empty.
        QTest::newRow("texto") << QByteArray("esto no es una base de datos\n").repeated(1000);
        QTest::newRow("vacío") << QByteArray();
    }

    void notADatabaseIsAnError()
    {
        QFETCH(QByteArray, contents);
        const QString path = m_dir->filePath(QStringLiteral("falsa.fdb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        fb::Connection connection;
        QVERIFY_THROWS_EXCEPTION(fb::Error, connection.open(path));
        QVERIFY(!connection.isOpen());
        // A missing file also throws.
        QVERIFY_THROWS_EXCEPTION(fb::Error, connection.open(m_dir->filePath(QStringLiteral("no-existe.fdb"))));
        // The failed open leaves the fake file exactly as long as it was written.
        QCOMPARE(file.size(), contents.size());
    }

    // --- two processes ----------------------------------------------------------

    void concurrentUpdateWaitsThenConflicts()
    {
        addRows({QStringLiteral("INICIAL")});
        // The other process keeps its change uncommitted for 1.5 s.
        Helper other({QStringLiteral("actualizar"), m_path, QStringLiteral("1500")});
        // The helper is ready only after its update holds row 1.
        QVERIFY2(other.waitUntilReady(), "the second process could not open the same file");
        QElapsedTimer waited;
        waited.start();
        try {
            // This update waits on the helper's lock, then fails once the helper commits.
            m_db.execute(QStringLiteral("UPDATE PRUEBA SET V = 'MIO' WHERE ID = 1"));
            QFAIL("the update went through without a conflict");
        } catch (const fb::Error &error) {
            // Either code is accepted as the conflict.
            QVERIFY2(error.hasCode(fb::codes::UpdateConflict) || error.hasCode(fb::codes::LockConflict),
                     qPrintable(error.text()));
        }
        // At least 1000 ms of the helper's 1500 ms hold must pass, which proves the update waited
        // instead of failing at once.
        QVERIFY2(waited.elapsed() >= 1000, "the update did not wait for the other transaction");
        // The helper is finished before the rows are read.
        other.finish();
        // The helper's committed value stands.
        QCOMPARE(rowsOf(m_db), QStringLiteral("1=OTRO"));
    }

    // --- backup and restore ---------------------------------------------------

    void backupAndRestore()
    {
        addRows({QStringLiteral("UNO"), Spanish});
        const QString backup = m_dir->filePath(QStringLiteral("Datos España/copia.bck"));
        QStringList lines;
        // The callback collects the progress lines the backup reports.
        fb::Services::backup(m_path, backup, [&](const QString &line) { lines << line; });
        QVERIFY(QFileInfo(backup).size() > 0);
        QVERIFY(!lines.isEmpty());

        // The rows are deleted so that only a working restore can bring them back.
        m_db.execute(QStringLiteral("DELETE FROM PRUEBA"));
        m_db.close();
        ::chmod(QFile::encodeName(m_path).constData(), 0640);
        lines.clear();
        fb::Services::restore(backup, m_path, [&](const QString &line) { lines << line; });
        QVERIFY(!lines.isEmpty());
        // No file with the restore's temporary suffix is left next to the target.
        QVERIFY(!QFile::exists(m_path + QStringLiteral(".restaurando")));
        QCOMPARE(modeOf(m_path), mode_t(0640)); // kept from the file it replaces

        m_db.open(m_path);
        // The restored rows include the WIN1252 text unchanged.
        QCOMPARE(rowsOf(m_db), QStringLiteral("1=UNO,2=") + Spanish);
        m_db.execute(QStringLiteral("INSERT INTO PRUEBA (ID) VALUES (3)")); // online and writable
    }

    void restoreIntoNewFile()
    {
        addRows({QStringLiteral("UNO")});
        const QString backup = m_dir->filePath(QStringLiteral("copia.bck"));
        fb::Services::backup(m_path, backup);
        const QString fresh = m_dir->filePath(QStringLiteral("nueva.fdb"));
        // The target does not exist yet, and restore creates it.
        fb::Services::restore(backup, fresh);
        fb::Connection connection;
        connection.open(fresh);
        QCOMPARE(rowsOf(connection), QStringLiteral("1=UNO"));
    }

    void failedRestoreLeavesTarget_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("expected");
        // A database in use, whether by this process or another, is refused with the same message.
        const QString inUse = QStringLiteral("La base de datos está en uso; cierre las demás conexiones antes de restaurar");
        QTest::newRow("en uso en este proceso") << "propia" << inUse;
        QTest::newRow("en uso en otro proceso") << "otro proceso" << inUse;
        // An empty expected message lets any text pass startsWith; only the length check after the
        // failed restore applies.
        QTest::newRow("copia cortada") << "copia cortada" << QString();
        QTest::newRow("fichero que no es una copia") << "texto" << QString();
        QTest::newRow("copia que no existe") << "no existe" << QStringLiteral("No se puede leer la copia de seguridad");
    }

    // The target is compared byte for byte: a refused or failed restore
    // writes nothing to it, not even the header of a shutdown.
    void failedRestoreLeavesTarget()
    {
        QFETCH(QString, situation);
        QFETCH(QString, expected);
        addRows({QStringLiteral("UNO")});
        const QString backup = m_dir->filePath(QStringLiteral("copia.bck"));
        fb::Services::backup(m_path, backup);
        // The database changes after the backup, so the "DOS" value read back later proves the
        // target was never replaced.
        m_db.execute(QStringLiteral("UPDATE PRUEBA SET V = 'DOS'"));
        if (situation == QLatin1String("copia cortada"))
            QFile(backup).resize(QFileInfo(backup).size() / 2);
        if (situation == QLatin1String("texto")) {
            QFile text(backup);
            QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
            text.write(QByteArray("esto no es una copia de seguridad\n").repeated(2000));
        }
        if (situation == QLatin1String("no existe"))
            QFile::remove(backup);
        std::unique_ptr<Helper> other;
        // Only the "propia" row keeps this process's connection open during the restore.
        if (situation != QLatin1String("propia"))
            m_db.close();
        if (situation == QLatin1String("otro proceso")) {
            other = std::make_unique<Helper>(QStringList{QStringLiteral("abrir"), m_path});
            QVERIFY(other->waitUntilReady());
        }
        // The checksum is taken after every setup step, just before the restore.
        const QByteArray before = checksumOf(m_path);

        try {
            fb::Services::restore(backup, m_path);
            QFAIL("the restore went ahead");
        } catch (const fb::Error &error) {
            QVERIFY2(error.text().startsWith(expected), qPrintable(error.text()));
            // The message is longer than the expected prefix, so it carries more than that prefix.
            QVERIFY(error.text().size() > expected.size()); // the server's own words, or the file's name
        }

        QCOMPARE(checksumOf(m_path), before);
        // The helper is stopped before the listing, which must then show only the database file.
        other.reset();
        QCOMPARE(QDir(QFileInfo(m_path).path()).entryList(QDir::Files), QStringList{QFileInfo(m_path).fileName()});
        m_db.open(m_path);
        QCOMPARE(rowsOf(m_db), QStringLiteral("1=DOS"));
        // The database is still online and writable after the refused restore.
        m_db.execute(QStringLiteral("INSERT INTO PRUEBA (ID) VALUES (2)")); // still online
    }

    // A folder that fills up while the restore writes: the target, in the
    // same folder, stays as it was. The folder is a small file system of
    // its own, which only root can mount.
    void fullFolderLeavesTarget()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QStringList rows;
        // 3000 rows make the backup large. The deletion afterwards does not shrink the file, so
        // the copy below fills most of the small file system.
        for (int i = 1; i <= 3000; ++i)
            rows << QStringLiteral("FILA %1").arg(i);
        addRows(rows);
        const QString backup = m_dir->filePath(QStringLiteral("copia.bck"));
        fb::Services::backup(m_path, backup);
        m_db.execute(QStringLiteral("DELETE FROM PRUEBA WHERE ID > 1"));
        m_db.close();

        const QString folder = m_dir->filePath(QStringLiteral("llena"));
        QVERIFY(QDir().mkpath(folder));
        // After the copy only about 256 KiB remain, too little for a restore of the 3000 rows.
        const qint64 room = QFileInfo(m_path).size() + 256 * 1024;
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                       QStringLiteral("size=%1").arg(room), QStringLiteral("tmpfs"), folder})
            != 0)
            QSKIP("no small file system could be mounted here");
        // The scope guard unmounts on every return, including a failed check.
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {folder}); });
        const QString target = folder + QStringLiteral("/empresa.fdb");
        QVERIFY(QFile::copy(m_path, target));
        const QByteArray before = checksumOf(target);

        try {
            fb::Services::restore(backup, target);
            QFAIL("the restore filled the folder and went ahead");
        } catch (const fb::Error &error) {
            // The error must report the full device, in either English or Spanish wording.
            QVERIFY2(error.text().contains(QStringLiteral("No space left on device"))
                         || error.text().contains(QStringLiteral("No queda espacio")),
                     qPrintable(error.text()));
        }

        QCOMPARE(checksumOf(target), before);
        // No partial or temporary file is left in the full folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("empresa.fdb")});
        fb::Connection connection;
        connection.open(target);
        // The target still holds the single row it had.
        QCOMPARE(rowsOf(connection), QStringLiteral("1=FILA 1"));
    }

    // Backups are the server's own format both ways: what the program writes
    // gbak restores, and what gbak writes the program restores.
    void gbakReadsAndWritesOurBackups()
    {
        const QString gbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
        // A missing gbak fails the test rather than skipping it.
        QVERIFY2(!gbak.isEmpty(), "gbak (firebird3.0-utils) is not installed");
        addRows({QStringLiteral("UNO"), Spanish});
        const QString ours = m_dir->filePath(QStringLiteral("nuestra.bck"));
        fb::Services::backup(m_path, ours);
        const QString byGbak = m_dir->filePath(QStringLiteral("de gbak.fdb"));
        // -c creates a database from the program's backup.
        QCOMPARE(runGbak(gbak, {QStringLiteral("-c"), ours, byGbak}), QString());
        fb::Connection restored;
        restored.open(byGbak);
        QCOMPARE(rowsOf(restored), QStringLiteral("1=UNO,2=") + Spanish);
        restored.close();

        const QString theirs = m_dir->filePath(QStringLiteral("de gbak.bck"));
        // -b backs up m_path while m_db is still open on it.
        QCOMPARE(runGbak(gbak, {QStringLiteral("-b"), m_path, theirs}), QString());
        // Deleting row 1 means the restore below must bring it back.
        m_db.execute(QStringLiteral("DELETE FROM PRUEBA WHERE ID = 1"));
        m_db.close();
        fb::Services::restore(theirs, m_path);
        m_db.open(m_path);
        QCOMPARE(rowsOf(m_db), QStringLiteral("1=UNO,2=") + Spanish);
    }

    void failedBackupLeavesNoFile()
    {
        const QString backup = m_dir->filePath(QStringLiteral("copia.bck"));
        QFile earlier(backup);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // These are the earlier contents, which the failed backup must leave in place.
        earlier.write("copia anterior");
        earlier.close();
        try {
            fb::Services::backup(m_dir->filePath(QStringLiteral("no-existe.fdb")), backup);
            QFAIL("backup of a missing database reported success");
        } catch (const fb::Error &error) {
            QVERIFY2(error.text().contains(QStringLiteral("no-existe.fdb")), qPrintable(error.text()));
        }
        // No other file starting with "copia" appears; only the earlier backup remains.
        QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("copia*")}), QStringList{QStringLiteral("copia.bck")});
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // The earlier backup is left byte for byte.
        QCOMPARE(earlier.readAll(), QByteArray("copia anterior"));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A helper run leaves through runHelper before QTest starts, so it never runs the tests.
    if (args.size() > 1 && args.at(1) == HelperFlag)
        return runHelper(args.mid(2));
    TstFirebird test;
    // This records the source path that QFINDTESTDATA uses before qExec runs the test slots.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firebird.moc"
