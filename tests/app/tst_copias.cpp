// The backup and restore dialogs on the program's own connections: from the
// main window's commands, choosing the file, a backup and a restore of the
// current company, and a restore refused while another copy of the program
// uses the company.
#include "ProgramaPrueba.h"
#include "TestEnvironment.h"

#include "app/TfrmCopiaSeguridad.h"
#include "app/TfrmPrincipal.h"
#include "app/TfrmRecuperarCopia.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbError.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// The test program runs itself with "--abrir <database>" to play another
// copy of the program with the company open, until its input is closed.
const char *const kAbrir = "--abrir";

int abrirYEsperar(const QString &base)
{
    testsupport::initFirebird();
    fb::Connection conexion;
    conexion.open(base);
    std::printf("ABIERTA\n");
    std::fflush(stdout);
    QFile entrada;
    entrada.open(stdin, QIODevice::ReadOnly);
    entrada.readAll();
    return 0;
}

} // namespace

class TstCopias : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    QString empresa01() const { return carpeta() + QStringLiteral("empresa01.gdb"); }
    void cliente(const char *codigo)
    {
        ejecutar(QStringLiteral("INSERT INTO CLIENTE (CODIGO, NOMBRE) VALUES (?, 'Cliente')"),
                 {QString::fromLatin1(codigo)});
    }
    QString clientes()
    {
        QStringList codigos;
        for (const QVariantList &fila : empresa().query(QStringLiteral("SELECT CODIGO FROM CLIENTE ORDER BY CODIGO")).rows)
            codigos << fila.front().toString().trimmed();
        return codigos.join(u',');
    }

    // Runs a dialog on `fichero` as the user does: the name in the box, Aceptar.
    // Counts the turns of the event loop while the service works, and
    // whether the dialog let itself be closed meanwhile.
    struct Ejecucion
    {
        int vueltas = 0;
        bool cerrable = false;
        bool aceptarActivo = false;
    };
    Ejecucion ejecutarDialogo(TfrmCopia &dialogo, const QString &fichero)
    {
        Ejecucion e;
        dialogo.show();
        dialogo.txtFichero->setText(fichero); // keyClicks types ASCII only
        QTimer reloj;
        connect(&reloj, &QTimer::timeout, &dialogo, [&] {
            if (!dialogo.enMarcha())
                return;
            ++e.vueltas;
            e.aceptarActivo = e.aceptarActivo || dialogo.btnAceptar->isEnabled();
            dialogo.reject();
            e.cerrable = e.cerrable || !dialogo.isVisible();
        });
        reloj.start(5);
        QTest::mouseClick(dialogo.btnAceptar, Qt::LeftButton);
        return e;
    }

private slots:
    void init() { arrancar(); }
    void cleanup() { parar(); }

    void dialogosDesdeElMenu_data()
    {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("cabecera");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("copia") << "accNuevaCopia" << "TfrmCopiaSeguridad" << "Copia de Seguridad"
                               << "HACER COPIA DE SEGURIDAD" << "BuscarFichero" << "Introduzca un fichero para la copia";
        QTest::newRow("recuperar") << "accRecuperarCopia" << "TfrmRecuperarCopia" << "RECUPERAR COPIA"
                                   << "RECUPERAR COPIA DE SEGURIDAD" << "BsucarFichero"
                                   << "Introduzca un nombre para la copia";
    }

    // Each command shows its dialog modally; Aceptar with an empty box only
    // tells what is missing, and Cancelar closes without doing anything.
    void dialogosDesdeElMenu()
    {
        QFETCH(QString, orden);
        QFETCH(QString, nombre);
        QFETCH(QString, titulo);
        QFETCH(QString, cabecera);
        QFETCH(QString, boton);
        QFETCH(QString, mensaje);
        TfrmPrincipal principal;
        QString visto;
        alAbrirse<QDialog>([&](QDialog &d) {
            visto = d.objectName() + u'|' + d.windowTitle() + u'|' + d.findChild<QLabel *>(QStringLiteral("lblTitulo"))->text();
            QVERIFY(d.findChild<QPushButton *>(boton));
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnAceptar")), Qt::LeftButton);
            QVERIFY(d.isVisible());
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnCancelar")), Qt::LeftButton);
        });
        principal.findChild<QAction *>(orden)->trigger();
        QCOMPARE(visto, nombre + u'|' + titulo + u'|' + cabecera);
        QCOMPARE(dialogos().shown, QStringList{QStringLiteral("msg:") + mensaje});
        QVERIFY(empresa().isOpen());
    }

    void nombreElegido_data()
    {
        QTest::addColumn<QString>("elegido");
        QTest::addColumn<QString>("enLaCaja");
        QTest::newRow("sin extensión") << "copia" << "copia.bck";
        QTest::newRow("con extensión") << "copia.bck" << "copia.bck.bck";
    }

    // The name chosen for a backup always gets ".bck".
    void nombreElegido()
    {
        QFETCH(QString, elegido);
        QFETCH(QString, enLaCaja);
        QCOMPARE(TfrmCopiaSeguridad::nombreCopia(elegido), enLaCaja);
    }

    void dialogoDeFichero_data()
    {
        QTest::addColumn<bool>("recuperar");
        QTest::addColumn<int>("modo");
        QTest::newRow("copia") << false << int(QFileDialog::AcceptSave);
        QTest::newRow("recuperar") << true << int(QFileDialog::AcceptOpen);
    }

    // "..." opens the file dialog on backup files; cancelling it leaves the
    // box as it was.
    void dialogoDeFichero()
    {
        QFETCH(bool, recuperar);
        QFETCH(int, modo);
        std::unique_ptr<TfrmCopia> dialogo;
        if (recuperar)
            dialogo = std::make_unique<TfrmRecuperarCopia>(conexiones());
        else
            dialogo = std::make_unique<TfrmCopiaSeguridad>(conexiones());
        dialogo->txtFichero->setText(QStringLiteral("anterior.bck"));
        QString visto;
        alAbrirse<QFileDialog>([&](QFileDialog &d) {
            visto = d.nameFilters().join(u';') + u'|' + QString::number(int(d.acceptMode()));
            if (recuperar)
                visto += d.fileMode() == QFileDialog::ExistingFile ? QStringLiteral("|existente") : QString();
            static_cast<QDialog &>(d).reject();
        });
        dialogo->show();
        QTest::mouseClick(dialogo->btnBuscar, Qt::LeftButton);
        QCOMPARE(visto, QStringLiteral("Ficheros de Copia (*.bck)|") + QString::number(modo)
                            + (recuperar ? QStringLiteral("|existente") : QString()));
        QCOMPARE(dialogo->txtFichero->text(), QStringLiteral("anterior.bck"));
    }

    // A backup, a change, the restore: the change is gone, what the general
    // database got meanwhile stays, and the company is open and writable
    // after each step. Both services run while the dialog keeps handling
    // events and refuses to close.
    void copiaYRecuperacion()
    {
        cliente("C1");
        const QString copia = carpeta() + QStringLiteral("Copias España/empresa 01.bck");
        QVERIFY(QDir().mkpath(QFileInfo(copia).path()));
        {
            TfrmCopiaSeguridad dialogo(conexiones());
            const Ejecucion e = ejecutarDialogo(dialogo, copia);
            QVERIFY(e.vueltas > 0);
            QVERIFY(!e.cerrable);
            QVERIFY(!e.aceptarActivo);
            QVERIFY(!dialogo.isVisible());
            QVERIFY(!dialogo.txtProgreso->toPlainText().isEmpty()); // the service's lines
        }
        QCOMPARE(dialogos().shown, QStringList());
        QVERIFY(QFileInfo(copia).size() > 0);
        QVERIFY(empresa().isOpen());

        cliente("C2");
        general().execute(QStringLiteral("INSERT INTO EMPRESA (CODIGO, NOMBRE) VALUES ('02', 'Segunda')"));
        {
            TfrmRecuperarCopia dialogo(conexiones());
            const Ejecucion e = ejecutarDialogo(dialogo, copia);
            QVERIFY(e.vueltas > 0);
            QVERIFY(!e.cerrable);
            QVERIFY(!dialogo.isVisible());
        }
        QCOMPARE(dialogos().shown, QStringList());
        QVERIFY(empresa().isOpen());
        QCOMPARE(clientes(), QStringLiteral("C1"));
        QCOMPARE(general().query(QStringLiteral("SELECT COUNT(*) FROM EMPRESA")).scalar().toInt(), 2);
        cliente("C3");
        QCOMPARE(clientes(), QStringLiteral("C1,C3"));
    }

    // Another copy of the program with the company open: the restore is
    // refused with a message that says so, the company keeps what it had
    // after the backup, and this copy has the company open again. (That the
    // refusal writes nothing to the file is measured byte for byte on the
    // services themselves: here closing and reopening this copy's own
    // connection updates the file's header.)
    void recuperacionRechazadaEnUso()
    {
        cliente("C1");
        const QString copia = carpeta() + QStringLiteral("copia.bck");
        fb::Services::backup(empresa01(), copia);
        cliente("C2");
        QProcess otra;
        otra.start(QCoreApplication::applicationFilePath(), {QLatin1String(kAbrir), empresa01()});
        QVERIFY(otra.waitForReadyRead(20000));
        QCOMPARE(otra.readLine().trimmed(), QByteArray("ABIERTA"));

        {
            TfrmRecuperarCopia dialogo(conexiones());
            ejecutarDialogo(dialogo, copia);
            QVERIFY(!dialogo.isVisible());
        }

        QCOMPARE(dialogos().errors.size(), 1);
        QVERIFY2(dialogos().errors.front().startsWith(QStringLiteral("La base de datos está en uso")),
                 qPrintable(dialogos().errors.front()));
        otra.closeWriteChannel();
        QVERIFY(otra.waitForFinished(20000));
        QVERIFY(!QFile::exists(empresa01() + QStringLiteral(".restaurando")));
        QVERIFY(empresa().isOpen());
        QCOMPARE(clientes(), QStringLiteral("C1,C2"));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kAbrir) == 0) {
        QCoreApplication app(argc, argv);
        return abrirYEsperar(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TstCopias prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_copias.moc"
