// The program against a real Firebird server: the account of the
// configuration, a session that loses the server and gets it back, a company
// created through the server. Run by the server run of `make test`
// (tools/servidor-pruebas.sh); without a server every test is skipped.

#include "EmpresaPrueba.h"
#include "ScriptedDialogs.h"
#include "TestEnvironment.h"

#include "app/Configuracion.h"
#include "app/TmdlConexiones.h"
#include "app/TmdlEmpresas.h"
#include "framework/Operacion.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbError.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString kPerdida = QStringLiteral("Se ha perdido la conexión con los datos: el servidor no responde.\n"
                                        "Lo que no se ha guardado sigue pendiente. El programa vuelve a conectar "
                                        "solo en cuanto el servidor responda; entonces repita la orden.");

// Runs the server script's "parar" or "arrancar".
bool servidor(const QString &orden)
{
    const QString script = qEnvironmentVariable("VANTREL_PRUEBAS_CONTROL");
    if (script.isEmpty())
        return false;
    QProcess proceso;
    proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    proceso.start(QStringLiteral("bash"), {script, orden});
    return proceso.waitForFinished(60000) && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
}

// The server stopped for a while: started again however the test ends.
struct ServidorParado
{
    bool parado = servidor(QStringLiteral("parar"));
    ~ServidorParado() { arrancar(); }
    bool arrancar()
    {
        if (parado)
            parado = !servidor(QStringLiteral("arrancar"));
        return !parado;
    }
};

// The account of the environment replaced for one test.
struct CuentaEnEntorno
{
    QByteArray usuario = qgetenv("VANTREL_FB_USUARIO");
    QByteArray clave = qgetenv("VANTREL_FB_CLAVE");
    fb::ServerAccount cuenta = fb::ConnectionSettings::serverAccount();
    CuentaEnEntorno(const QByteArray &otroUsuario, const QByteArray &otraClave)
    {
        qputenv("VANTREL_FB_USUARIO", otroUsuario);
        qputenv("VANTREL_FB_CLAVE", otraClave);
    }
    ~CuentaEnEntorno()
    {
        qputenv("VANTREL_FB_USUARIO", usuario);
        qputenv("VANTREL_FB_CLAVE", clave);
        fb::ConnectionSettings::setServerAccount(cuenta);
    }
};

} // namespace

class TstServidor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cuentaRechazada_data();
    void cuentaRechazada();
    void servidorParadoYArrancado();
    void empresaCreadaPorElServidor();
};

void TstServidor::initTestCase()
{
    if (testsupport::testServer().isEmpty())
        QSKIP("Sin servidor de pruebas (VANTREL_PRUEBAS_SERVIDOR): se prueba en la pasada de servidor de make test");
    testsupport::initFirebird();
}

void TstServidor::cuentaRechazada_data()
{
    QTest::addColumn<QByteArray>("usuario");
    QTest::addColumn<QByteArray>("clave");
    QTest::newRow("contraseña equivocada") << QByteArray("SYSDBA") << QByteArray("no-es-esta");
    QTest::newRow("usuario que no existe") << QByteArray("NADIE") << qgetenv("VANTREL_FB_CLAVE");
}

// The start-up with an account the server refuses: one Spanish message that
// says what to configure, never the engine's English text.
void TstServidor::cuentaRechazada()
{
    QFETCH(QByteArray, usuario);
    QFETCH(QByteArray, clave);
    QTemporaryDir datos;
    const QString ruta = testsupport::freshDatabases(datos);
    QTemporaryDir programa;
    const Configuracion configuracion(programa.path() + u'/');
    QVERIFY(configuracion.escribirRutaDatos(ruta, nullptr));
    CuentaEnEntorno cuenta(usuario, clave);
    testsupport::ScriptedDialogs dialogs;

    TmdlConexiones mdl(configuracion.directorioPrograma());

    QVERIFY(!mdl.ConexionGeneral.isOpen());
    QCOMPARE(dialogs.shown,
             QStringList{QStringLiteral("err:El servidor de datos %1 no acepta el usuario «%2» con la contraseña "
                                        "configurada.\n%3")
                             .arg(testsupport::testServer(), QString::fromUtf8(usuario),
                                  configuracion.dondeConfigurarCuenta())});
}

// A change saved while the server is stopped is refused with one message
// and stays pending, on every try (the record set's own apply and a
// command run as an operation); once the server is back the next command
// attaches again by itself and stores it, through the same connection
// object the record set holds.
void TstServidor::servidorParadoYArrancado()
{
    testsupport::EmpresaPrueba e;
    ds::RecordSet familias(QStringLiteral("Familias"));
    familias.setConnection(&e.conexion);
    familias.setCommandText(QStringLiteral("SELECT * FROM FAMILIA"));
    familias.open();
    familias.append();
    familias.setValue(QStringLiteral("CODIGO"), QStringLiteral("F1"));
    familias.setValue(QStringLiteral("DESCRIPCION"), QStringLiteral("antes"));
    familias.post();
    QCOMPARE(familias.applyUpdates(), 0);

    ServidorParado parada;
    QVERIFY(parada.parado);
    familias.edit();
    familias.setValue(QStringLiteral("DESCRIPCION"), QStringLiteral("después"));
    familias.post();
    // A record set's own apply, then a command run as an operation.
    const std::function<bool()> guardar[] = {
        [&] { return familias.applyUpdates() == 0; },
        [&] { return fw::operacion(e.conexion, [&] { familias.applyUpdates(); }); },
    };
    for (const auto &intento : guardar) {
        e.dialogos.shown.clear();
        QVERIFY(!intento());
        QCOMPARE(e.dialogos.shown, QStringList{QStringLiteral("err:No se han podido guardar los cambios.\n") + kPerdida});
        QCOMPARE(familias.pendingCount(), 1);
        QCOMPARE(familias.value(QStringLiteral("DESCRIPCION")).toString().trimmed(), QStringLiteral("después"));
    }

    QVERIFY(parada.arrancar());
    e.dialogos.shown.clear();
    QVERIFY2(guardar[1](), qPrintable(e.dialogos.shown.join(u'|')));
    QCOMPARE(e.dialogos.shown, QStringList());
    QCOMPARE(familias.pendingCount(), 0);
    QVERIFY(!e.conexion.isLost());
    fb::Connection otra;
    otra.open(e.ruta + QStringLiteral("empresa01.gdb"));
    QCOMPARE(otra.query(QStringLiteral("SELECT DESCRIPCION FROM FAMILIA WHERE CODIGO = 'F1'")).scalar().toString().trimmed(),
             QStringLiteral("después"));
    familias.refresh();
    QCOMPARE(familias.rowCount(), 1);
}

// A new company on a server is created by the server, in the data folder on
// the server's machine, with the empty tables of the template.
void TstServidor::empresaCreadaPorElServidor()
{
    QTemporaryDir datos;
    const QString ruta = testsupport::freshDatabases(datos);
    QVERIFY(ruta.startsWith(testsupport::testServer() + u':'));
    fb::Connection general;
    general.open(ruta + QStringLiteral("general.gdb"));
    testsupport::ScriptedDialogs dialogs;
    TmdlEmpresas empresas(general, ruta, datos.path() + u'/');
    empresas.Empresas.open();

    empresas.Empresas.append();
    empresas.Empresas.setValue(QStringLiteral("CODIGO"), QStringLiteral("07"));
    empresas.Empresas.setValue(QStringLiteral("NOMBRE"), QStringLiteral("Por el servidor"));
    empresas.Empresas.post();
    QCOMPARE(empresas.Empresas.applyUpdates(), 0);

    QCOMPARE(empresas.nombreBaseEmpresa(QStringLiteral("07")), ruta + QStringLiteral("empresa07.gdb"));
    const QString fichero = datos.path() + QStringLiteral("/empresa07.gdb");
    QVERIFY(QFileInfo::exists(fichero));
    QCOMPARE(QFileInfo(fichero).owner(), QStringLiteral("firebird"));
    fb::Connection empresa;
    empresa.open(ruta + QStringLiteral("empresa07.gdb"));
    QCOMPARE(empresa.query(QStringLiteral("SELECT COUNT(*) FROM FAMILIA")).scalar().toInt(), 0);
    QCOMPARE(general.query(QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE CODIGO = '07'")).scalar().toInt(), 1);
    QCOMPARE(dialogs.shown, QStringList());
}

QTEST_GUILESS_MAIN(TstServidor)
#include "tst_servidor.moc"
