// The users' passwords: stored as salted hashes, checked at login, plain
// ones from before hashed at their next login, and an old general database
// widened to hold the hashes.
#include "ProgramaPrueba.h"
#include "SchemaFixture.h"
#include "TestEnvironment.h"

#include "app/TmdlConexiones.h"
#include "database/Contrasenas.h"
#include "platform/firebird/FbConnection.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using db::Comprobacion;

// Registers the enum with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// Comprobacion values through QVariant in the data-driven test below.
Q_DECLARE_METATYPE(Comprobacion)

class TstContrasenas : public QObject
{
    Q_OBJECT

    QString tipoContrasena(fb::Connection &general)
    {
        // Reads the type and length of USUARIO.CONTRASENA from the engine's system tables; front()
        // assumes the column exists, so the query must return a row.
        const QVariantList fila =
            general
                .query(QStringLiteral("SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                                      "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                      "WHERE R.RDB$RELATION_NAME = 'USUARIO' AND R.RDB$FIELD_NAME = 'CONTRASENA'"))
                .rows.front();
        // Builds a string such as "VARCHAR(128)" or "CHAR(10)". Type code 37 is reported as
        // VARCHAR and any other code as CHAR, so only those two names can come out.
        return QStringLiteral("%1(%2)")
            .arg(fila.at(0).toInt() == 37 ? QStringLiteral("VARCHAR") : QStringLiteral("CHAR"))
            .arg(fila.at(1).toInt());
    }

private slots:
    void initTestCase() { testsupport::initFirebird(); }

    void hashes()
    {
        const QString a = db::cifrarContrasena(QStringLiteral("Secreta1"));
        // Hashes the same password a second time, so that the comparison below can show that each
        // call uses its own salt.
        const QString b = db::cifrarContrasena(QStringLiteral("Secreta1"));
        QVERIFY2(a.startsWith(QLatin1String("$argon2id$")), qPrintable(a));
        // The hash must fit in db::LargoContrasenaCifrada characters.
        QVERIFY(a.size() <= db::LargoContrasenaCifrada);
        QVERIFY2(a != b, "the same password gave the same hash: no salt");
        QVERIFY(!a.contains(QLatin1String("Secreta1")));
        QVERIFY(db::esContrasenaCifrada(a));
        QVERIFY(!db::esContrasenaCifrada(QStringLiteral("Secreta1")));
        // A null QVariant, as read from a NULL column, is not a hash.
        QVERIFY(!db::esContrasenaCifrada(QVariant()));
    }

    void comprobar_data()
    {
        QTest::addColumn<QString>("tecleada");
        QTest::addColumn<QVariant>("guardada");
        QTest::addColumn<Comprobacion>("esperado");
        // One hash is shared by the hash rows, so only the typed text changes from row to row.
        const QVariant hash = db::cifrarContrasena(QStringLiteral("Peña1"));
        QTest::newRow("cifrada, la misma") << "Peña1" << hash << Comprobacion::Coincide;
        // Trailing blanks in the typed password are ignored even against a hash.
        QTest::newRow("cifrada, blancos detrás") << "Peña1   " << hash << Comprobacion::Coincide;
        QTest::newRow("cifrada, otras mayúsculas") << "peña1" << hash << Comprobacion::NoCoincide;
        QTest::newRow("cifrada, otra") << "Pena1" << hash << Comprobacion::NoCoincide;
        QTest::newRow("cifrada, vacía") << "" << hash << Comprobacion::NoCoincide;
        // Typing the stored hash itself must not match, so a hashed value is never compared as
        // plain text.
        QTest::newRow("cifrada, el propio hash") << hash.toString() << hash << Comprobacion::NoCoincide;
        // A plain password read from a CHAR(10) column comes back as "clave" plus five blanks. It
        // still matches, and the distinct result tells the caller that it is stored unhashed.
        QTest::newRow("sin cifrar, como CHAR(10)") << "clave" << QVariant(QStringLiteral("clave     "))
                                                   << Comprobacion::CoincideSinCifrar;
        QTest::newRow("sin cifrar, otra") << "clave2" << QVariant(QStringLiteral("clave     "))
                                          << Comprobacion::NoCoincide;
        // No prefix match: "clav" against "clave" fails.
        QTest::newRow("sin cifrar, más corta") << "clav" << QVariant(QStringLiteral("clave"))
                                               << Comprobacion::NoCoincide;
        // An empty typed password against an all-blank stored one counts as an unhashed match.
        QTest::newRow("sin cifrar, vacía y vacía") << "" << QVariant(QStringLiteral("          "))
                                                   << Comprobacion::CoincideSinCifrar;
        // A NULL stored password never matches, not even an empty one.
        QTest::newRow("ninguna guardada (NULL)") << "" << QVariant() << Comprobacion::NoCoincide;
    }

    void comprobar()
    {
        QFETCH(QString, tecleada);
        QFETCH(QVariant, guardada);
        QFETCH(Comprobacion, esperado);
        QCOMPARE(db::comprobarContrasena(tecleada, guardada), esperado);
    }

    // A password kept as typed opens the session once and is stored hashed
    // then; a wrong one opens nothing and changes nothing.
    void contrasenaAntiguaSeCifraAlEntrar()
    {
        QTemporaryDir dir;
        fb::Connection general;
        general.open(testsupport::freshDatabases(dir) + QStringLiteral("general.gdb"));
        // Both rows are named 'ana' with different passwords, so the login must choose the row by
        // password as well as by name.
        general.execute(QStringLiteral("INSERT INTO USUARIO (CODIGO, NOMBRE, CONTRASENA) VALUES (2, 'ana', 'clave')"));
        general.execute(QStringLiteral("INSERT INTO USUARIO (CODIGO, NOMBRE, CONTRASENA) VALUES (3, 'ana', 'otra')"));
        const auto guardada = [&](int codigo) {
            return general.query(QStringLiteral("SELECT CONTRASENA FROM USUARIO WHERE CODIGO = ?"), {codigo}).scalar();
        };

        // A wrong password gives no user.
        QCOMPARE(db::entrarUsuario(general, QStringLiteral("ana"), QStringLiteral("mala")), std::nullopt);
        // A name in different case also gives no user.
        QCOMPARE(db::entrarUsuario(general, QStringLiteral("ANA"), QStringLiteral("clave")), std::nullopt);
        // Failed attempts leave the plain password as it was.
        QCOMPARE(guardada(2).toString(), QStringLiteral("clave"));

        // Two users named alike: the one whose password it is enters.
        QCOMPARE(db::entrarUsuario(general, QStringLiteral("ana"), QStringLiteral("otra")), std::optional<int>(3));
        // This successful login with the plain password rewrites row 2 as a hash.
        QCOMPARE(db::entrarUsuario(general, QStringLiteral("ana"), QStringLiteral("clave")), std::optional<int>(2));
        const QVariant hash = guardada(2);
        QVERIFY2(db::esContrasenaCifrada(hash), qPrintable(hash.toString()));
        QCOMPARE(db::comprobarContrasena(QStringLiteral("clave"), hash), Comprobacion::Coincide);
        // The earlier login as user 3 hashed that row too.
        QVERIFY(db::esContrasenaCifrada(guardada(3)));

        // Next time through the hash, which stays as it is.
        QCOMPARE(db::entrarUsuario(general, QStringLiteral("ana"), QStringLiteral("clave")), std::optional<int>(2));
        // A login through the hash leaves the stored value untouched; the comparison would fail if
        // it were hashed again with a new salt.
        QCOMPARE(guardada(2), hash);
        // A prefix of the password still fails after hashing.
        QCOMPARE(db::entrarUsuario(general, QStringLiteral("ana"), QStringLiteral("clav")), std::nullopt);
    }

    // A general database from before: USUARIO.CONTRASENA a CHAR(10). Opening
    // it widens the column keeping every value, and its users enter as
    // before, their passwords then stored hashed.
    void baseAntiguaSeEnsancha()
    {
        QTemporaryDir dir;
        const QString carpeta = testsupport::freshDatabases(dir);
        const QString ruta = carpeta + QStringLiteral("general.gdb");
        // The general.gdb made by freshDatabases is deleted so that an old-layout one can be
        // created at the same path.
        QVERIFY(QFile::remove(ruta));
        {
            fb::Connection vieja;
            vieja.create(ruta);
            vieja.execute(QStringLiteral("CREATE TABLE USUARIO (CODIGO INTEGER NOT NULL PRIMARY KEY, NOMBRE CHAR(10),"
                                         " CONTRASENA CHAR(10), GRUPO INTEGER)"));
            vieja.execute(QStringLiteral("CREATE TABLE EMPRESA (CODIGO CHAR(2) NOT NULL PRIMARY KEY, NOMBRE CHAR(40))"));
            vieja.execute(QStringLiteral("INSERT INTO USUARIO (CODIGO, NOMBRE, CONTRASENA) VALUES (1, 'admin', 'admin')"));
            // A ten-character password fills CHAR(10) exactly, which shows that widening keeps
            // whole values.
            vieja.execute(
                QStringLiteral("INSERT INTO USUARIO (CODIGO, NOMBRE, CONTRASENA) VALUES (2, 'luis', '1234567890')"));
            QCOMPARE(tipoContrasena(vieja), QStringLiteral("CHAR(10)"));
            // Closed before TmdlConexiones opens the same file.
            vieja.close();
        }
        {
            testsupport::ScriptedDialogs dialogos;
            // Building the connections over the folder opens the general database; the checks that
            // follow show the column already widened.
            TmdlConexiones conexiones(carpeta);
            fb::Connection &general = conexiones.ConexionGeneral;
            QVERIFY(general.isOpen());
            // ScriptedDialogs collects error messages instead of showing them, so an empty list
            // means the opening raised none.
            QVERIFY2(dialogos.errors.isEmpty(), qPrintable(dialogos.errors.join(u'\n')));
            QCOMPARE(tipoContrasena(general), QStringLiteral("VARCHAR(128)"));
            QCOMPARE(general.query(QStringLiteral("SELECT CONTRASENA FROM USUARIO WHERE CODIGO = 2")).scalar(),
                     QVariant(QStringLiteral("1234567890")));
            QCOMPARE(db::entrarUsuario(general, QStringLiteral("luis"), QStringLiteral("1234567890")),
                     std::optional<int>(2));
            QCOMPARE(db::entrarUsuario(general, QStringLiteral("admin"), QStringLiteral("admin")),
                     std::optional<int>(1));
            // Both users have logged in by now, so every row must hold a hash.
            for (const QVariantList &fila : general.query(QStringLiteral("SELECT CONTRASENA FROM USUARIO")).rows)
                QVERIFY2(db::esContrasenaCifrada(fila.at(0)), qPrintable(fila.at(0).toString()));
            // Opened again, nothing more to do.
            db::ensancharContrasenas(general);
            // A second widening keeps the type as VARCHAR(128).
            QCOMPARE(tipoContrasena(general), QStringLiteral("VARCHAR(128)"));
        }
    }
};

// Generates main() for this test class.
QTEST_MAIN(TstContrasenas)
#include "tst_contrasenas.moc"
