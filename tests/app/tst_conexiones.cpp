/*
 * Qt tests of the connections module and of its configuration. They cover reading and writing the
 * data path in config.dat, the server account from its file or from the environment, and composing
 * data paths. They also cover start-up with or without a reachable general database, switching
 * company databases, shutting down, and the rule of a single module. Each test runs with the
 * working directory in a fresh empty folder, and ScriptedDialogs collects what would be shown.
 * Helpers create empty databases, read back the engine's own error text and count the attachments
 * left open.
 */
#include "ScriptedDialogs.h"
#include "TestEnvironment.h"

#include "app/Configuracion.h"
#include "app/TmdlConexiones.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A fresh folder with its path ending in '/', as program and data directories are.
struct Carpeta
{
    // QTemporaryDir removes the folder and everything in it when the Carpeta is destroyed, so each
    // test's files go with it.
    QTemporaryDir dir;
    // For example, a folder at /tmp/x gives "/tmp/x/", so callers append file names such as
    // config.dat directly.
    QString ruta() const { return dir.path() + u'/'; }
};

void escribirFichero(const QString &ruta, const QByteArray &contenido)
{
    QFile file(ruta);
    // On failure, QVERIFY returns from this helper, not from the calling test, which goes on with
    // the failure recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contenido);
}

QByteArray leerFichero(const QString &ruta)
{
    QFile file(ruta);
    // A missing or unreadable file reads as an empty array, so a comparison against the expected
    // content then fails instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void crearBase(const QString &ruta)
{
    fb::Connection conexion;
    // Only the created file matters here; the connection exists just for this call.
    conexion.create(ruta);
}

void escribirConfig(const QString &directorio, const QString &rutaDatos)
{
    // Writes the file in the form the program writes. For example, "/d/" gives "[Ruta Datos]\nRuta
    // Datos=/d/\n", with the path in UTF-8.
    escribirFichero(directorio + QStringLiteral("config.dat"),
                    "[Ruta Datos]\nRuta Datos=" + rutaDatos.toUtf8() + '\n');
}

// The engine's own text for a database that cannot be opened: what the user
// must see in the error box.
QString errorAlAbrir(const QString &base)
{
    // Asking the engine lets tests compare against its real message without hard-coding text that
    // depends on the server. An empty result means the open succeeded, which callers rule out with
    // QVERIFY.
    try {
        fb::Connection conexion;
        conexion.open(base);
    } catch (const fb::Error &e) {
        return e.text();
    }
    return {};
}

// Attachments to a database other than the one made to count them.
int conexionesA(const QString &base)
{
    fb::Connection conexion;
    conexion.open(base);
    // CURRENT_CONNECTION leaves out this counting attachment, and MON$SYSTEM_FLAG = 0 keeps only
    // user attachments, so 0 means nothing else is attached.
    return conexion
        .query(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS "
                              "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0"))
        .scalar()
        .toInt();
}

// Stands for the data-path dialog: counts its calls and, when it "accepts",
// writes the data path as the dialog's OK does.
struct DialogoGuionado
{
    // Lets tests check whether start-up asked for the data path at all, and how often.
    int llamadas = 0;
    QString rutaAceptada; // empty: closed without OK

    TmdlConexiones::PedirRutaDatos callback()
    {
        // The callback captures this, so the DialogoGuionado must stay alive as long as the module
        // can call it.
        return [this](const Configuracion &configuracion) {
            ++llamadas;
            // An empty rutaAceptada writes nothing, as a dialog closed without OK would, so the
            // module continues with whatever config.dat holds.
            if (!rutaAceptada.isEmpty())
                QVERIFY(configuracion.escribirRutaDatos(rutaAceptada, nullptr));
        };
    }
};

// Clears the server account of the environment for one test, and puts it
// back afterwards (the server run of the tests sets it).
struct SinCuentaEnEntorno
{
    // qgetenv gives a null array when a variable is unset. That is why the destructor tests
    // isNull(): a variable that was set, even to an empty value, is put back.
    QByteArray usuario = qgetenv("VANTREL_FB_USUARIO");
    QByteArray clave = qgetenv("VANTREL_FB_CLAVE");
    // The account is process-wide, so it is saved here and restored at the end, because a test
    // that applies an account changes it for every later test.
    fb::ServerAccount cuenta = fb::ConnectionSettings::serverAccount();
    SinCuentaEnEntorno()
    {
        qunsetenv("VANTREL_FB_USUARIO");
        qunsetenv("VANTREL_FB_CLAVE");
    }
    ~SinCuentaEnEntorno()
    {
        if (!usuario.isNull())
            qputenv("VANTREL_FB_USUARIO", usuario);
        if (!clave.isNull())
            qputenv("VANTREL_FB_CLAVE", clave);
        fb::ConnectionSettings::setServerAccount(cuenta);
    }
};

} // namespace

class TstConexiones : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Each _data slot supplies rows that QFETCH reads in the slot of the same name; the test body
    // runs once per row.
    void leerRutaDatos_data();
    void leerRutaDatos();
    void escribirRutaDatos_data();
    void escribirRutaDatos();
    void escribirRutaDatosEnCarpetaInexistente();
    void componerRutaDatos_data();
    void componerRutaDatos();
    void cuentaServidor_data();
    void cuentaServidor();
    void escribirCuentaServidor();
    void cuentaServidorDelEntorno();
    void servidorSinCuenta();
    void generalQueNoAbrioSeReintentaAlEntrar();

    // Start-up scenarios: where general.gdb is found and whether the data-path dialog is asked.
    void primerArranqueConGeneralJuntoAlPrograma();
    void primerArranqueSinGeneral_data();
    void primerArranqueSinGeneral();
    void generalQueNoSePuedeAbrir_data();
    void generalQueNoSePuedeAbrir();

    // Company connections, shutdown and the single-module rule.
    void conectarEmpresaCambiaDeFichero();
    void conectarEmpresaInexistenteLaDejaCerrada();
    void dataModuleDestroy_data();
    void dataModuleDestroy();
    void unSoloModuloDeConexiones();

private:
    // The relative name "general.gdb" (empty data path) is resolved against
    // the working directory: keep it in an empty folder of the test's own.
    std::unique_ptr<Carpeta> m_trabajo;
    // Saved once in initTestCase so that cleanup can step out of each test's folder before that
    // folder is deleted.
    QString m_directorioAnterior;
};

void TstConexiones::initTestCase()
{
    // Done once, before any test creates or opens a database.
    testsupport::initFirebird();
    m_directorioAnterior = QDir::currentPath();
}

void TstConexiones::init()
{
    m_trabajo = std::make_unique<Carpeta>();
    // With an empty data path, "general.gdb" is resolved against the working directory, so each
    // test starts in an empty folder of its own where no other test's database can be found.
    QVERIFY(QDir::setCurrent(m_trabajo->dir.path()));
}

void TstConexiones::cleanup()
{
    // The working directory is left first, because reset() deletes the folder and the process must
    // not stay inside a removed directory.
    QDir::setCurrent(m_directorioAnterior);
    m_trabajo.reset();
}

void TstConexiones::leerRutaDatos_data()
{
    QTest::addColumn<QByteArray>("contenido"); // null: there is no config.dat
    QTest::addColumn<QString>("esperada");

    const QString datos = QStringLiteral("/datos/");
    QTest::newRow("escrito por el programa") << QByteArray("[Ruta Datos]\nRuta Datos=/datos/\n") << datos;
    QTest::newRow("fin de línea de Windows") << QByteArray("[Ruta Datos]\r\nRuta Datos=/datos/\r\n") << datos;
    QTest::newRow("blancos alrededor de =") << QByteArray("[Ruta Datos]\n  Ruta Datos = /datos/ \n") << datos;
    // Section and key names match regardless of case; this row also has no final newline, so the
    // last line is read without one.
    QTest::newRow("sin distinguir mayúsculas") << QByteArray("[RUTA DATOS]\nruta datos=/datos/") << datos;
    // The UTF-8 byte order mark before the first section must not keep the section header from
    // matching.
    QTest::newRow("marca de orden de bytes") << QByteArray("\xEF\xBB\xBF[Ruta Datos]\nRuta Datos=/datos/\n")
                                             << datos;
    // Only the key inside [Ruta Datos] counts: the same key in [Otra] before it and in [Fin] after
    // it is ignored, as is another key inside the section.
    QTest::newRow("otras secciones y claves")
        << QByteArray("[Otra]\nRuta Datos=/no/\n\n[Ruta Datos]\nOtra=/no/\nRuta Datos=/datos/\n[Fin]\nRuta Datos=/no/\n")
        << datos;
    // The surrounding double quotes are removed, and the blank inside the path is kept.
    QTest::newRow("valor entre comillas") << QByteArray("[Ruta Datos]\nRuta Datos=\"/mis datos/\"\n")
                                          << QStringLiteral("/mis datos/");
    // Only the first = separates key and value, so "SRV:/a=b/" keeps its second =.
    QTest::newRow("servidor y = en el valor") << QByteArray("[Ruta Datos]\nRuta Datos=SRV:/a=b/\n")
                                              << QStringLiteral("SRV:/a=b/");
    QTest::newRow("acentos") << QByteArray("[Ruta Datos]\nRuta Datos=/datos/compañía/\n")
                             << QStringLiteral("/datos/compañía/");
    // These last four rows all give no data path, but only "sin fichero" also makes existe()
    // false.
    QTest::newRow("valor vacío") << QByteArray("[Ruta Datos]\nRuta Datos=\n") << QString();
    QTest::newRow("sin la clave") << QByteArray("[Ruta Datos]\n") << QString();
    QTest::newRow("clave fuera de la sección") << QByteArray("Ruta Datos=/datos/\n[Ruta Datos]\n") << QString();
    QTest::newRow("sin fichero") << QByteArray() << QString();
}

void TstConexiones::leerRutaDatos()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QString, esperada);
    Carpeta programa;
    const Configuracion configuracion(programa.ruta());
    // A null array ("sin fichero") writes nothing; an empty but non-null one would still create
    // the file.
    if (!contenido.isNull())
        escribirFichero(configuracion.fichero(), contenido);

    // existe() depends only on the file being there: "valor vacío" and "sin la clave" still count
    // as existing.
    QCOMPARE(configuracion.existe(), !contenido.isNull());
    QCOMPARE(configuracion.rutaDatos(), esperada);
}

void TstConexiones::escribirRutaDatos_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QByteArray>("fichero");

    QTest::newRow("local") << QStringLiteral("/srv/datos/") << QByteArray("[Ruta Datos]\nRuta Datos=/srv/datos/\n");
    QTest::newRow("servidor") << QStringLiteral("SRV:/datos/") << QByteArray("[Ruta Datos]\nRuta Datos=SRV:/datos/\n");
    // The expected bytes are UTF-8. The literal is split after the escapes so that the following
    // "a" is not read as one more hex digit of the last \x escape.
    QTest::newRow("acentos") << QStringLiteral("/datos/compañía/")
                             << QByteArray("[Ruta Datos]\nRuta Datos=/datos/compa\xC3\xB1\xC3\xAD" "a/\n");
}

void TstConexiones::escribirRutaDatos()
{
    QFETCH(QString, ruta);
    QFETCH(QByteArray, fichero);
    Carpeta programa;
    const Configuracion configuracion(programa.ruta());

    QString error;
    QVERIFY(configuracion.escribirRutaDatos(ruta, &error));
    // Checks the exact bytes on disk and that the same Configuracion reads the path back, so
    // writer and reader agree.
    QCOMPARE(leerFichero(programa.ruta() + QStringLiteral("config.dat")), fichero);
    QCOMPARE(configuracion.rutaDatos(), ruta);
}

void TstConexiones::escribirRutaDatosEnCarpetaInexistente()
{
    Carpeta base;
    // The program folder names a subfolder that does not exist, so config.dat cannot be created
    // there.
    const Configuracion configuracion(base.ruta() + QStringLiteral("no-existe/"));

    QString error;
    QVERIFY(!configuracion.escribirRutaDatos(QStringLiteral("/datos/"), &error));
    // The error must name the file it could not write, so the user knows which path failed.
    QVERIFY2(error.contains(configuracion.fichero()), qPrintable(error));
    QVERIFY(!configuracion.existe());
}

void TstConexiones::componerRutaDatos_data()
{
    QTest::addColumn<QString>("equipo");
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("esperada");

    // The result is equipo, ":" and ruta, then "/", with both parts trimmed. The colon appears
    // only when equipo is not blank, and a path already ending in "/" gets a second one ("/datos/"
    // gives "/datos//").
    QTest::newRow("servidor y ruta") << "SRV" << "/datos" << "SRV:/datos/";
    QTest::newRow("sin servidor") << "" << "D:/F" << "D:/F/";
    QTest::newRow("ruta acabada en /") << "" << "/datos/" << "/datos//";
    QTest::newRow("servidor y ruta acabada en /") << "SRV" << "/datos/" << "SRV:/datos//";
    QTest::newRow("blancos alrededor") << " SRV " << "  /datos  " << "SRV:/datos/";
    QTest::newRow("servidor en blanco") << "   " << "/datos" << "/datos/";
}

void TstConexiones::componerRutaDatos()
{
    QFETCH(QString, equipo);
    QFETCH(QString, ruta);
    QFETCH(QString, esperada);
    QCOMPARE(Configuracion::componerRutaDatos(equipo, ruta), esperada);
}

void TstConexiones::cuentaServidor_data()
{
    QTest::addColumn<QByteArray>("contenido"); // null: no servidor.dat
    QTest::addColumn<int>("permisos");
    QTest::addColumn<bool>("usada");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("clave");

    // Mixes a CRLF line ending, a lower-case key with blanks around =, and a quoted password whose
    // ';' must stay part of the value.
    const QByteArray cuenta("[Servidor]\r\nusuario = VANTREL\nClave=\"s3cr;eto\"\n");
    // With no file, the call still succeeds and clears both fields, replacing the "antes" values.
    QTest::newRow("sin fichero") << QByteArray() << 0 << true << QString() << QString();
    QTest::newRow("dueño y grupo") << cuenta << 0640 << true << "VANTREL" << "s3cr;eto";
    QTest::newRow("sólo el dueño") << cuenta << 0600 << true << "VANTREL" << "s3cr;eto";
    // 0644 lets others read the file and 0662 lets others write it. Both are refused, and the
    // fields are cleared, not left holding "antes".
    QTest::newRow("legible por todos") << cuenta << 0644 << false << QString() << QString();
    QTest::newRow("escribible por todos") << cuenta << 0662 << false << QString() << QString();
    // An account written under another section is ignored, and the call still counts as success
    // with empty fields.
    QTest::newRow("otra sección") << QByteArray("[Ruta Datos]\nUsuario=X\nClave=Y\n") << 0640 << true << QString()
                                  << QString();
}

// The password file is only used while users outside its group cannot
// read it; one that they can is reported, and nothing of it is taken.
void TstConexiones::cuentaServidor()
{
    QFETCH(QByteArray, contenido);
    QFETCH(int, permisos);
    QFETCH(bool, usada);
    QFETCH(QString, usuario);
    QFETCH(QString, clave);
    SinCuentaEnEntorno entorno;
    Carpeta programa;
    Configuracion configuracion(programa.ruta());
    if (!contenido.isNull()) {
        escribirFichero(configuracion.ficheroServidor(), contenido);
        // The mode is set after writing, which overrides whatever the umask gave. The ints are
        // octal, so 0640 means the owner reads and writes and the group only reads.
        QVERIFY(::chmod(QFile::encodeName(configuracion.ficheroServidor()).constData(), mode_t(permisos)) == 0);
    }

    // Starting from non-empty values shows the call overwrites both fields in every row, including
    // when it returns false.
    Configuracion::CuentaServidor cuenta{QStringLiteral("antes"), QStringLiteral("antes")};
    QString error;
    QCOMPARE(configuracion.cuentaServidor(&cuenta, &error), usada);

    QCOMPARE(cuenta.usuario, usuario);
    QCOMPARE(cuenta.clave, clave);
    if (usada)
        QCOMPARE(error, QString());
    else
        QVERIFY2(error.contains(QStringLiteral("chmod 640 ") + configuracion.ficheroServidor()), qPrintable(error));
}

// Written for owner and group only from the start, read back as written,
// and replaced whole the second time.
void TstConexiones::escribirCuentaServidor()
{
    SinCuentaEnEntorno entorno;
    Carpeta programa;
    Configuracion configuracion(programa.ruta());
    // A zero umask ensures the 0640 check proves that the code sets the mode itself. The old mask
    // is restored before QVERIFY2, which could otherwise return early and leave the mask at zero.
    const mode_t mascara = ::umask(0);
    QString error;
    const bool escrita = configuracion.escribirCuentaServidor({QStringLiteral("SYSDBA"), QStringLiteral("uno")}, &error)
                         && configuracion.escribirCuentaServidor({QStringLiteral(" VANTREL "), QStringLiteral("dos=2")},
                                                                 &error);
    ::umask(mascara);
    QVERIFY2(escrita, qPrintable(error));

    struct stat datos {};
    QCOMPARE(::stat(QFile::encodeName(configuracion.ficheroServidor()).constData(), &datos), 0);
    // Only the permission bits are compared; the file-type bits of st_mode are masked off.
    QCOMPARE(datos.st_mode & 0777, mode_t(0640));
    // The first account leaves nothing behind, the user is written trimmed, and the = in the
    // password is written as is.
    QCOMPARE(leerFichero(configuracion.ficheroServidor()), QByteArray("[Servidor]\nUsuario=VANTREL\nClave=dos=2\n"));
    Configuracion::CuentaServidor cuenta;
    // Reading back splits "Clave=dos=2" only at its first =, which gives "dos=2".
    QVERIFY(configuracion.cuentaServidor(&cuenta, &error));
    QCOMPARE(cuenta.usuario, QStringLiteral("VANTREL"));
    QCOMPARE(cuenta.clave, QStringLiteral("dos=2"));
}

// Tests and CI name the account in the environment, over any file.
void TstConexiones::cuentaServidorDelEntorno()
{
    SinCuentaEnEntorno entorno;
    Carpeta programa;
    Configuracion configuracion(programa.ruta());
    // An account is written to the file first, so the check below proves the environment wins over
    // it.
    QVERIFY(configuracion.escribirCuentaServidor({QStringLiteral("FICHERO"), QStringLiteral("f")}, nullptr));
    qputenv("VANTREL_FB_USUARIO", "ENTORNO");
    qputenv("VANTREL_FB_CLAVE", "e");

    QVERIFY(configuracion.aplicarCuentaServidor(nullptr));

    // The applied account lands in the process-wide fb::ConnectionSettings; SinCuentaEnEntorno
    // puts the previous one back.
    QCOMPARE(fb::ConnectionSettings::serverAccount().user, QStringLiteral("ENTORNO"));
    QCOMPARE(fb::ConnectionSettings::serverAccount().password, QStringLiteral("e"));
}

// A data path naming a server with no account anywhere: the start-up says
// in Spanish what to configure, before anything is sent to the server.
void TstConexiones::servidorSinCuenta()
{
    SinCuentaEnEntorno entorno;
    Carpeta programa;
    // A host name followed by ':' makes the data path a server path, as in componerRutaDatos.
    escribirConfig(programa.ruta(), QStringLiteral("servidor-que-no-existe:/datos/"));
    // Collects the messages that would be shown; errors are recorded with the prefix "err:".
    testsupport::ScriptedDialogs dialogs;

    TmdlConexiones mdl(programa.ruta());

    // Start-up stops before connecting: the general database stays closed and exactly one message
    // is shown.
    QVERIFY(!mdl.ConexionGeneral.isOpen());
    QCOMPARE(dialogs.shown.size(), 1);
    const QString mensaje = dialogs.shown.front();
    QVERIFY2(mensaje.startsWith(QStringLiteral("err:No hay configurada ninguna cuenta (usuario y contraseña) para el "
                                               "servidor de datos servidor-que-no-existe.")),
             qPrintable(mensaje));
    // The message names the account file so that the user knows where to write the account.
    QVERIFY2(mensaje.contains(Configuracion(programa.ruta()).ficheroServidor()), qPrintable(mensaje));
}

// The login tries the general database again, and each failure says why
// (not "no connection open"); once the cause is mended it opens.
void TstConexiones::generalQueNoAbrioSeReintentaAlEntrar()
{
    SinCuentaEnEntorno entorno;
    Carpeta programa;
    Carpeta datos;
    // The data folder exists but holds no general.gdb yet, so the first open fails.
    escribirConfig(programa.ruta(), datos.ruta());
    testsupport::ScriptedDialogs dialogs;

    // The constructor reports the failure in a dialog instead of throwing, and leaves the general
    // connection closed.
    TmdlConexiones mdl(programa.ruta());
    QVERIFY(!mdl.ConexionGeneral.isOpen());
    QCOMPARE(dialogs.shown.size(), 1);

    QVERIFY(!mdl.AbrirGeneral());
    QCOMPARE(dialogs.shown.size(), 2);
    // The retry shows the same engine message as start-up, not a generic one.
    QCOMPARE(dialogs.shown.at(1), dialogs.shown.at(0));
    QVERIFY(!dialogs.shown.at(1).contains(QStringLiteral("No hay ninguna conexión abierta")));

    // Once the database exists in the data folder, the retry opens it and adds no new message: the
    // count stays at 2.
    crearBase(datos.ruta() + QStringLiteral("general.gdb"));
    QVERIFY(mdl.AbrirGeneral());
    QVERIFY(mdl.ConexionGeneral.isOpen());
    QCOMPARE(mdl.ConexionGeneral.database(), datos.ruta() + QStringLiteral("general.gdb"));
    QCOMPARE(dialogs.shown.size(), 2);
}

void TstConexiones::primerArranqueConGeneralJuntoAlPrograma()
{
    Carpeta programa;
    // The database sits beside the program and there is no config.dat.
    crearBase(programa.ruta() + QStringLiteral("general.gdb"));
    testsupport::ScriptedDialogs dialogs;
    DialogoGuionado dialogo;

    // The module takes the program folder as the data path and writes it to config.dat, without
    // asking: llamadas stays 0.
    TmdlConexiones mdl(programa.ruta(), dialogo.callback());

    QCOMPARE(dialogo.llamadas, 0);
    QCOMPARE(leerFichero(programa.ruta() + QStringLiteral("config.dat")),
             "[Ruta Datos]\nRuta Datos=" + programa.ruta().toUtf8() + '\n');
    QCOMPARE(mdl.RutaDatos(), programa.ruta());
    QVERIFY(mdl.ConexionGeneral.isOpen());
    QCOMPARE(mdl.ConexionGeneral.database(), programa.ruta() + QStringLiteral("general.gdb"));
    // Start-up opens only the general database; a company database waits for ConectarEmpresa.
    QVERIFY(!mdl.ConexionEmpresa.isOpen());
    QCOMPARE(dialogs.shown, QStringList());
}

void TstConexiones::primerArranqueSinGeneral_data()
{
    QTest::addColumn<bool>("aceptado");
    QTest::newRow("diálogo cerrado sin OK") << false;
    QTest::newRow("OK con la ruta de los datos") << true;
}

void TstConexiones::primerArranqueSinGeneral()
{
    QFETCH(bool, aceptado);
    Carpeta programa;
    Carpeta datos;
    // The database is in a separate folder that the program folder cannot find, so the data-path
    // dialog must be asked exactly once.
    crearBase(datos.ruta() + QStringLiteral("general.gdb"));
    testsupport::ScriptedDialogs dialogs;
    DialogoGuionado dialogo;
    if (aceptado)
        dialogo.rutaAceptada = datos.ruta();
    // Without OK the path stays empty and the module tries the relative "general.gdb" in the empty
    // working directory, so the expected error is taken from that same name.
    const QString rutaEsperada = aceptado ? datos.ruta() : QString();
    const QString general = rutaEsperada + QStringLiteral("general.gdb");
    const QString errorEsperado = aceptado ? QString() : errorAlAbrir(general);

    TmdlConexiones mdl(programa.ruta(), dialogo.callback());

    QCOMPARE(dialogo.llamadas, 1);
    QCOMPARE(mdl.RutaDatos(), rutaEsperada);
    QCOMPARE(mdl.ConexionGeneral.isOpen(), aceptado);
    if (aceptado) {
        QCOMPARE(mdl.ConexionGeneral.database(), general);
        QCOMPARE(dialogs.shown, QStringList());
    } else {
        QVERIFY(!errorEsperado.isEmpty());
        // The single message is the engine's own error with the "err:" prefix.
        QCOMPARE(dialogs.shown, QStringList{QStringLiteral("err:") + errorEsperado});
    }
}

void TstConexiones::generalQueNoSePuedeAbrir_data()
{
    QTest::addColumn<QString>("ruta");          // "%1" stands for a data folder
    QTest::addColumn<QByteArray>("contenido"); // of its general.gdb; null: no such file

    // An empty path leads to the relative general.gdb in the empty working directory.
    QTest::newRow("ruta vacía") << QString() << QByteArray();
    QTest::newRow("carpeta inexistente") << QStringLiteral("%1no-existe/") << QByteArray();
    // A file with that name exists, but its content is not a database.
    QTest::newRow("no es una base de datos") << QStringLiteral("%1") << QByteArray("esto no es una base de datos");
}

// A config.dat that leads nowhere is reported and left as it is, even with a
// good general.gdb beside the program: start-up goes on without the general
// database.
void TstConexiones::generalQueNoSePuedeAbrir()
{
    QFETCH(QString, ruta);
    QFETCH(QByteArray, contenido);
    Carpeta programa;
    Carpeta datos;
    // For example, "%1no-existe/" becomes "/tmp/x/no-existe/" when the data folder is /tmp/x/.
    if (ruta.contains(QStringLiteral("%1")))
        ruta = ruta.arg(datos.ruta());
    if (!contenido.isNull())
        escribirFichero(datos.ruta() + QStringLiteral("general.gdb"), contenido);
    // This good database beside the program must not be opened instead of the path that config.dat
    // names.
    crearBase(programa.ruta() + QStringLiteral("general.gdb"));
    escribirConfig(programa.ruta(), ruta);
    // Kept so the end of the test can prove start-up left config.dat byte for byte as it was.
    const QByteArray config = leerFichero(programa.ruta() + QStringLiteral("config.dat"));
    const QString errorEsperado = errorAlAbrir(ruta + QStringLiteral("general.gdb"));
    QVERIFY(!errorEsperado.isEmpty());
    testsupport::ScriptedDialogs dialogs;
    DialogoGuionado dialogo;

    TmdlConexiones mdl(programa.ruta(), dialogo.callback());

    // Because config.dat exists, a path that fails is reported rather than asked for again.
    QCOMPARE(dialogo.llamadas, 0);
    QCOMPARE(mdl.RutaDatos(), ruta);
    QVERIFY(!mdl.ConexionGeneral.isOpen());
    QCOMPARE(dialogs.shown, QStringList{QStringLiteral("err:") + errorEsperado});
    QCOMPARE(leerFichero(programa.ruta() + QStringLiteral("config.dat")), config);
}

void TstConexiones::conectarEmpresaCambiaDeFichero()
{
    Carpeta programa;
    Carpeta datos;
    // Company databases are named after their code, so ConectarEmpresa("01") opens empresa01.gdb
    // in the data folder.
    for (const char *base : {"general.gdb", "empresa01.gdb", "empresa02.gdb"})
        crearBase(datos.ruta() + QLatin1String(base));
    escribirConfig(programa.ruta(), datos.ruta());
    const QString empresa01 = datos.ruta() + QStringLiteral("empresa01.gdb");
    const QString empresa02 = datos.ruta() + QStringLiteral("empresa02.gdb");
    testsupport::ScriptedDialogs dialogs;
    TmdlConexiones mdl(programa.ruta());

    mdl.ConectarEmpresa(QStringLiteral("01"));
    QVERIFY(mdl.ConexionEmpresa.isOpen());
    QCOMPARE(mdl.ConexionEmpresa.database(), empresa01);
    // Exactly one attachment: the module's own.
    QCOMPARE(conexionesA(empresa01), 1);

    // Codes are CHAR(2): the blanks they come with are not part of the file name.
    mdl.ConectarEmpresa(QStringLiteral(" 02 "));
    QVERIFY(mdl.ConexionEmpresa.isOpen());
    QCOMPARE(mdl.ConexionEmpresa.database(), empresa02);
    // Switching detaches from the previous company, whose count drops to 0.
    QCOMPARE(conexionesA(empresa01), 0);
    QCOMPARE(conexionesA(empresa02), 1);
    QVERIFY(mdl.ConexionGeneral.isOpen());
    QCOMPARE(dialogs.shown, QStringList());
}

void TstConexiones::conectarEmpresaInexistenteLaDejaCerrada()
{
    Carpeta programa;
    // With no config.dat, the program folder serves as the data path, as in
    // primerArranqueConGeneralJuntoAlPrograma.
    crearBase(programa.ruta() + QStringLiteral("general.gdb"));
    crearBase(programa.ruta() + QStringLiteral("empresa01.gdb"));
    testsupport::ScriptedDialogs dialogs;
    TmdlConexiones mdl(programa.ruta());
    mdl.ConectarEmpresa(QStringLiteral("01"));

    // Company 03 has no file, so the engine's fb::Error reaches the caller.
    QVERIFY_THROWS_EXCEPTION(fb::Error, mdl.ConectarEmpresa(QStringLiteral("03")));

    // The failed switch still closes the company that was open: the connection is not left on 01,
    // and empresa01.gdb has no attachment.
    QVERIFY(!mdl.ConexionEmpresa.isOpen());
    QCOMPARE(conexionesA(programa.ruta() + QStringLiteral("empresa01.gdb")), 0);
    QVERIFY(mdl.ConexionGeneral.isOpen());
    // The caller reports the error, not the module.
    QCOMPARE(dialogs.shown, QStringList());
}

void TstConexiones::dataModuleDestroy_data()
{
    QTest::addColumn<bool>("conEmpresa");
    QTest::newRow("sin empresa abierta") << false;
    QTest::newRow("con empresa abierta") << true;
}

void TstConexiones::dataModuleDestroy()
{
    QFETCH(bool, conEmpresa);
    Carpeta programa;
    crearBase(programa.ruta() + QStringLiteral("general.gdb"));
    crearBase(programa.ruta() + QStringLiteral("empresa01.gdb"));
    testsupport::ScriptedDialogs dialogs;
    {
        TmdlConexiones mdl(programa.ruta());
        if (conEmpresa)
            mdl.ConectarEmpresa(QStringLiteral("01"));

        // Closes both connections whether or not a company was open.
        mdl.DataModuleDestroy();

        QVERIFY(!mdl.ConexionEmpresa.isOpen());
        QVERIFY(!mdl.ConexionGeneral.isOpen());
    } // the destructor finds both closed and has nothing more to do
    // Counted after the module is gone, from fresh connections: none of the module's attachments
    // remain.
    QCOMPARE(conexionesA(programa.ruta() + QStringLiteral("general.gdb")), 0);
    QCOMPARE(conexionesA(programa.ruta() + QStringLiteral("empresa01.gdb")), 0);
    QCOMPARE(dialogs.shown, QStringList());
}

void TstConexiones::unSoloModuloDeConexiones()
{
    Carpeta programa;
    crearBase(programa.ruta() + QStringLiteral("general.gdb"));
    testsupport::ScriptedDialogs dialogs;
    {
        TmdlConexiones mdl(programa.ruta());
        // The constructor makes this instance the one that mdlConexiones() returns.
        QCOMPARE(&mdlConexiones(), &mdl);
        // A second module while one exists throws std::logic_error and leaves the first one
        // registered.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, TmdlConexiones otro(programa.ruta()));
        QCOMPARE(&mdlConexiones(), &mdl);
    }
    // With no module alive, mdlConexiones() throws std::logic_error.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, mdlConexiones());
}

// Runs the tests under a QCoreApplication with no GUI; dialogs are scripted, so no widget is
// needed.
QTEST_GUILESS_MAIN(TstConexiones)
#include "tst_conexiones.moc"
