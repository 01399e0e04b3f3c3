// Two users of the machine who share the data through its folder's group
// store delivery notes on one company at the same moment, each with a copy
// of the program of their own. Needs root (to make the users); skipped
// otherwise.
#include "SchemaFixture.h"
#include "TestEnvironment.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Grupo = QStringLiteral("vantrel-oficina");
const QStringList Usuarios{QStringLiteral("vantrel-ana"), QStringLiteral("vantrel-luis")};

// Runs a system command; its output when it fails.
QString orden(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000))
        return programa + QStringLiteral(": no termina");
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return programa + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll());
    return {};
}

bool existeUsuario(const QString &nombre)
{
    return orden(QStringLiteral("id"), {nombre}).isEmpty();
}

} // namespace

class TstUsuariosGrupo : public QObject
{
    Q_OBJECT

    QStringList m_creados;
    bool m_grupoCreado = false;

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("Making the users of the test needs root");
        testsupport::initFirebird();
        if (!::getgrnam(qPrintable(Grupo))) {
            const QString fallo = orden(QStringLiteral("groupadd"), {Grupo});
            QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
            m_grupoCreado = true;
        }
        // Each user with a group of their own: only the data folder's group
        // is common to both.
        for (const QString &usuario : Usuarios) {
            if (existeUsuario(usuario))
                continue;
            const QString fallo = orden(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-U"),
                                                                    QStringLiteral("-G"), Grupo,
                                                                    QStringLiteral("-s"), QStringLiteral("/bin/false"),
                                                                    usuario});
            QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
            m_creados << usuario;
        }
    }

    void cleanupTestCase()
    {
        for (const QString &usuario : m_creados)
            orden(QStringLiteral("userdel"), {usuario});
        if (m_grupoCreado)
            orden(QStringLiteral("groupdel"), {Grupo});
    }

    // Each copy stores ten notes of twenty lines of the same articles. All
    // twenty are stored with distinct numbers, the stock goes down by what
    // was delivered, and the lock directory and its files belong to the
    // folder's group and to nobody else.
    void dosUsuariosDelGrupoALaVez()
    {
        QTemporaryDir dir;
        const QString carpeta = testsupport::freshDatabases(dir);
        const QString base = carpeta + QStringLiteral("empresa01.gdb");
        {
            fb::Connection empresa;
            empresa.open(base);
            for (const char *sql :
                 {"INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Central')",
                  "INSERT INTO VENDEDOR (CODIGO, NOMBRE) VALUES ('V1', 'Ana')",
                  "INSERT INTO FORMA_PAGO (CODIGO, DESCRIPCION, NUMERO_VENCIMIENTOS) VALUES ('G30', '30 dias', 1)",
                  "INSERT INTO CLIENTE (CODIGO, NOMBRE, VENDEDOR, FORMA_PAGO, REGIMEN_IVA, RECARGO_EQUIVALENCIA, SALDO)"
                  " VALUES ('C1', 'Uno', 'V1', 'G30', 1, 'S', 0)",
                  "INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE, STOCK)"
                  " VALUES ('A1', 'Tornillo', 10, 16, 4, 20)",
                  "INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE, STOCK)"
                  " VALUES ('A7', 'Libro', 5, 7, 1, 0)",
                  "INSERT INTO STOCK (CODIGO, ALMACEN, ARTICULO, STOCK) VALUES (1, 'W1', 'A1', 20)"})
                empresa.execute(QString::fromLatin1(sql));
            empresa.close();
        }
        // The office's folder: the group's, set-group-ID, nothing for others;
        // the databases read and written by the group.
        const gid_t gid = ::getgrnam(qPrintable(Grupo))->gr_gid;
        QCOMPARE(::chown(QFile::encodeName(dir.path()).constData(), 0, gid), 0);
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 02770), 0);
        for (const QString &fichero : QDir(carpeta).entryList(QDir::Files)) {
            const QByteArray ruta = QFile::encodeName(carpeta + fichero);
            QCOMPARE(::chown(ruta.constData(), 0, gid), 0);
            QCOMPARE(::chmod(ruta.constData(), 0660), 0);
        }

        // The lock directory the program takes for this data path; neither
        // copy finds it made: both start at once and one of them makes it.
        qunsetenv("VANTREL_FIREBIRD_LOCK");
        const QString bloqueos = fb::lockDirectoryFor(carpeta);
        qputenv("VANTREL_FIREBIRD_LOCK", QFile::encodeName(testsupport::lockDirectory()));
        QVERIFY(!QFileInfo::exists(bloqueos));

        const QString escritor = QCoreApplication::applicationDirPath() + QStringLiteral("/vantrel-escritor");
        std::vector<std::unique_ptr<QProcess>> copias;
        for (const QString &usuario : Usuarios) {
            QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
            entorno.insert(QStringLiteral("VANTREL_FIREBIRD_LOCK"), bloqueos);
            entorno.insert(QStringLiteral("HOME"), QDir::tempPath());
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(entorno);
            p->setProcessChannelMode(QProcess::MergedChannels);
            p->start(QStringLiteral("setpriv"),
                     {QStringLiteral("--reuid=") + usuario, QStringLiteral("--regid=") + usuario,
                      QStringLiteral("--init-groups"), QStringLiteral("--"), escritor, QStringLiteral("albaranes"),
                      base, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("A1"), QStringLiteral("A7")});
            copias.push_back(std::move(p));
        }
        QSet<QString> claves;
        for (auto &p : copias) {
            QVERIFY(p->waitForFinished(300000));
            const QString dicho = QString::fromLocal8Bit(p->readAll());
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, qPrintable(dicho));
            for (const QString &linea : dicho.split(u'\n'))
                if (linea.startsWith(QStringLiteral("GUARDADO ")))
                    claves.insert(linea.mid(9));
            qInfo("%s", qPrintable(dicho.section(u'\n', -2, -2)));
        }
        QCOMPARE(claves.size(), 20);

        fb::Connection empresa;
        empresa.open(base);
        const auto contar = [&](const char *sql) { return empresa.query(QString::fromLatin1(sql)).scalar().toInt(); };
        QCOMPARE(contar("SELECT COUNT(*) FROM ALBARAN_VENTA"), 20);
        QCOMPARE(contar("SELECT COUNT(DISTINCT NUMERO) FROM ALBARAN_VENTA"), 20);
        QCOMPARE(contar("SELECT COUNT(*) FROM LINEA_ALBARAN_VENTA"), 400);
        QCOMPARE(contar("SELECT SUM(STOCK) FROM ARTICULO"), 20 - 400);
        QCOMPARE(contar("SELECT STOCK FROM ARTICULO WHERE CODIGO = 'A1'"), 20 - 200);
        empresa.close();

        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(bloqueos).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(02770));
        QCOMPARE(info.st_gid, gid);
        const QStringList ficheros = QDir(bloqueos).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!ficheros.isEmpty());
        for (const QString &fichero : ficheros) {
            QCOMPARE(::lstat(QFile::encodeName(bloqueos + u'/' + fichero).constData(), &info), 0);
            QVERIFY2(info.st_gid == gid, qPrintable(fichero));
            QVERIFY2((info.st_mode & S_IRWXO) == 0, qPrintable(fichero));
        }
    }
};

QTEST_MAIN(TstUsuariosGrupo)
#include "tst_usuarios_grupo.moc"
