// Sending sales documents by e-mail, with a recorder in place of the mail
// program: what the command is handed (subject, attachment, recipient), the
// attachment's own text read back from the PDF, where the attachment lives
// and that it outlives the hand-off, sends that overlap, and the failures
// the user is told about.
#include "ProgramaPrueba.h"
#include "TestEnvironment.h"
#include "TextoPdf.h"
#include "app/Sesion.h"
#include "framework/Correo.h"
#include "platform/dataset/RecordSet.h"
#include "sales/ModeloDocumento.h"
#include "sales/TfrmGestionFacturasVenta.h"
#include "sales/TfrmMailingFacturaVenta.h"
#include "sales/TfrmMailingPedidoVenta.h"
#include "sales/TfrmMailingPresupuestoVenta.h"
#include "sales/TmdlFacturasVenta.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QtTest>
#include <memory>
#include <sys/time.h>

namespace {

const QString kFactura = doc::clave(QStringLiteral("A"), 27);
const QString kFacturaSinCorreo = doc::clave(QStringLiteral("A"), 28);
const QString kPedido = doc::clave(QStringLiteral("B"), 5);
const QString kCorreo = QStringLiteral("compras@ferreterialopez.es");

// What the recorder was handed in one run: its arguments and the text of
// the file given after --attach, as it read it before returning.
struct Entrega
{
    QStringList argumentos;
    QString texto;

    QString tras(const QString &opcion) const
    {
        const qsizetype i = argumentos.indexOf(opcion);
        return i >= 0 && i + 1 < argumentos.size() ? argumentos.at(i + 1) : QString();
    }
};

// Stands in for xdg-email: keeps its arguments and the attachment's text in
// a folder of its own under REGISTRO_CORREO, after waiting ESPERA_CORREO
// seconds (so that sends overlap), and ends with SALIDA_CORREO.
const char *const kRegistrador = R"(#!/bin/sh
destino="$REGISTRO_CORREO/$$"
mkdir "$destino.tmp"
adjunto=""
anterior=""
for a in "$@"; do
    printf '%s\n' "$a" >> "$destino.tmp/argumentos"
    [ "$anterior" = "--attach" ] && adjunto="$a"
    anterior="$a"
done
sleep "${ESPERA_CORREO:-0}"
pdftotext -layout "$adjunto" "$destino.tmp/texto"
mv "$destino.tmp" "$destino"
printf 'probado firefox\nsin programa de correo\n' >&2
exit "${SALIDA_CORREO:-0}"
)";

// A PDF whose only text is `texto`.
void escribirPdf(const QString &fichero, const QString &texto)
{
    QPdfWriter pdf(fichero);
    QPainter pintor(&pdf);
    pintor.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    pintor.drawText(QPointF(500, 1000), texto);
}

} // namespace

class TstCorreo : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    std::unique_ptr<Sesion> m_sesion;
    QString m_registro;

    // What the recorder has been handed so far, oldest first.
    QList<Entrega> entregas() const
    {
        QList<Entrega> lista;
        QDir dir(m_registro);
        for (const QString &nombre : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed)) {
            if (nombre.endsWith(QStringLiteral(".tmp")))
                continue;
            QFile argumentos(dir.filePath(nombre + QStringLiteral("/argumentos")));
            QFile texto(dir.filePath(nombre + QStringLiteral("/texto")));
            if (!argumentos.open(QIODevice::ReadOnly) || !texto.open(QIODevice::ReadOnly))
                continue;
            lista << Entrega{QString::fromUtf8(argumentos.readAll()).split(u'\n', Qt::SkipEmptyParts),
                             QString::fromUtf8(texto.readAll()).simplified()};
        }
        return lista;
    }

    void datos()
    {
        for (const char *sql : {
                 "INSERT INTO FORMA_PAGO (CODIGO, DESCRIPCION, NUMERO_VENCIMIENTOS, DIAS_ENTRE_VENCIMIENTOS) "
                 "VALUES ('F30', 'Recibo a 30 días', 1, 30)",
                 "INSERT INTO CLIENTE (CODIGO, NOMBRE, REGIMEN_IVA, FORMA_PAGO, N_COPIAS, SALDO, EMAIL) VALUES "
                 "('C1', 'Ferretería López', 1, 'F30', 1, 0, ' compras@ferreterialopez.es ')",
                 "INSERT INTO CLIENTE (CODIGO, NOMBRE, REGIMEN_IVA, FORMA_PAGO, N_COPIAS, SALDO) VALUES "
                 "('C2', 'Bar Pepe', 1, 'F30', 1, 0)",
                 "INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Almacén central')",
             })
            ejecutar(QString::fromUtf8(sql));
        // 10 × 1,50 at 16 %: base 15,00, VAT 2,40, total 17,40.
        const QString cabecera = QStringLiteral(
            "INSERT INTO %1 (SERIE, NUMERO, ESTADO, FECHA, CLIENTE, ALMACEN, FORMA_PAGO, DESCUENTO, DESCUENTO_PP, "
            "BASE1, BASE2, BASE3, BASE4, PIVA1, PIVA2, PIVA3, PIVA4, PRE1, PRE2, PRE3, PRE4) "
            "VALUES (?, ?, 'PENDIENTE', '2026-03-10', ?, 'W1', 'F30', 0, 0, 15, 0, 0, 0, 16, 7, 4, 0, 0, 0, 0, 0)");
        ejecutar(cabecera.arg(QStringLiteral("FACTURA_VENTA")), {QStringLiteral("A"), 27, QStringLiteral("C1")});
        ejecutar(cabecera.arg(QStringLiteral("FACTURA_VENTA")), {QStringLiteral("A"), 28, QStringLiteral("C2")});
        ejecutar(cabecera.arg(QStringLiteral("PEDIDO_VENTA")), {QStringLiteral("B"), 5, QStringLiteral("C1")});
        ejecutar(QStringLiteral("INSERT INTO PRESUPUESTO_VENTA (NUMERO, ESTADO, FECHA, CLIENTE, DESCUENTO, BASE1, BASE2, "
                                "BASE3, BASE4, PIVA1, PIVA2, PIVA3, PIVA4, PRE1, PRE2, PRE3, PRE4) VALUES (12, "
                                "'PENDIENTE', '2026-03-02', 'C1', 0, 15, 0, 0, 0, 16, 7, 4, 0, 0, 0, 0, 0)"));
        const QString linea = QStringLiteral("INSERT INTO %1 (CODIGO, %2, ARTICULO, %3, CANTIDAD, PRECIO, DESCUENTO, "
                                             "%4, %5) VALUES (?, ?, 'ART1', 'Tornillo hexagonal M8', 10, 1.5, 0, 16, 0)");
        ejecutar(linea.arg("LINEA_FACTURA_VENTA", "FACTURA", "DESCRIPCION", "P_IVA", "P_RE"), {1, kFactura});
        ejecutar(linea.arg("LINEA_FACTURA_VENTA", "FACTURA", "DESCRIPCION", "P_IVA", "P_RE"), {2, kFacturaSinCorreo});
        ejecutar(linea.arg("LINEA_PEDIDO_VENTA", "PEDIDO", "DESCRIPCION", "PIVA", "PRE"), {1, kPedido});
        ejecutar(linea.arg("LINEA_PRESUPUESTO_VENTA", "PRESUPUESTO", "CONCEPTO", "P_IVA", "P_RE"), {1, 12});
    }

private slots:
    void initTestCase() { testsupport::initFirebird(); }

    void init()
    {
        arrancar();
        QVERIFY(QFile::copy(QFINDTESTDATA("../../reports/ListadosDrelmo.rav"),
                            carpeta() + QStringLiteral("ListadosDrelmo.rav")));
        // The system's temporary folder of this test, to see what is left in it.
        QVERIFY(QDir().mkpath(carpeta() + QStringLiteral("tmp")));
        qputenv("TMPDIR", (carpeta() + QStringLiteral("tmp")).toLocal8Bit());
        m_registro = carpeta() + QStringLiteral("registro");
        QVERIFY(QDir().mkpath(m_registro));
        const QString registrador = carpeta() + QStringLiteral("registrador.sh");
        QFile script(registrador);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(kRegistrador);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("VANTREL_CORREO", registrador.toLocal8Bit());
        qputenv("REGISTRO_CORREO", m_registro.toLocal8Bit());
        qunsetenv("ESPERA_CORREO");
        qunsetenv("SALIDA_CORREO");
        m_sesion = std::make_unique<Sesion>(conexiones());
        QVERIFY(m_sesion->EstablecerEmpresa(QStringLiteral("01")));
        datos();
    }

    void cleanup()
    {
        m_sesion.reset();
        parar();
        qunsetenv("TMPDIR");
    }

    // Each document goes as its PDF, named as the mail program shows it,
    // with its subject and the customer's address; the attachment lies in a
    // folder of its own that only this user can read, never in the program
    // folder, and is still there once the hand-off has returned.
    void envio_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("asunto");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("adjunto");
        QTest::addColumn<QStringList>("textos");
        const QStringList linea{"Ferretería López", "ART1 Tornillo hexagonal M8 10,00 1,50 15,00", "15,00 16,00 2,40"};
        QTest::newRow("factura") << "factura" << QStringLiteral("FACTURA ") + kFactura << kCorreo << "Factura.pdf"
                                 << linea + QStringList{"FACTURA", "A - 000000027", "TOTAL FACTURA 17,40",
                                                        "Recibo a 30 días"};
        QTest::newRow("factura de un cliente sin correo")
            << "sin correo" << QStringLiteral("FACTURA ") + kFacturaSinCorreo << "" << "Factura.pdf"
            << QStringList{"Bar Pepe", "A - 000000028", "TOTAL FACTURA 17,40"};
        QTest::newRow("pedido") << "pedido" << QStringLiteral("PEDIDO ") + kPedido << kCorreo << "Pedido.pdf"
                                << linea + QStringList{"PEDIDO", "B - 000000005", "TOTAL PEDIDO 17,40"};
        QTest::newRow("presupuesto") << "presupuesto" << "PESUPUESTO 12" << kCorreo << "Presupuesto.pdf"
                                     << linea + QStringList{"PRESUPUESTO", "000000012", "TOTAL PRESUPUESTO 17,40"};
        QTest::newRow("factura proforma")
            << "proforma" << "PESUPUESTO 12" << kCorreo << "Presupuesto.pdf"
            << linea + QStringList{"FACTURA FROFORMA", "000000012", "TOTAL FACTURA 17,40"};
    }

    void envio()
    {
        QFETCH(QString, documento);
        QFETCH(QString, asunto);
        QFETCH(QString, destinatario);
        QFETCH(QString, adjunto);
        QFETCH(QStringList, textos);
        QString fichero;
        if (documento == "factura" || documento == "sin correo") {
            TfrmMailingFacturaVenta envio(nullptr, documento == "factura" ? kFactura : kFacturaSinCorreo);
            envio.Enviar();
            fichero = envio.adjunto();
        } else if (documento == "pedido") {
            TfrmMailingPedidoVenta envio(nullptr, kPedido);
            envio.Enviar();
            fichero = envio.adjunto();
        } else {
            bool presupuestoPrimero = false;
            alAbrirse<TfrmMailingPresupuestoVenta>([&](TfrmMailingPresupuestoVenta &tipo) {
                presupuestoPrimero = tipo.rbPresupuesto->isChecked();
                (documento == "proforma" ? tipo.rbProforma : tipo.rbPresupuesto)->setChecked(true);
                tipo.btnOK->click();
            });
            TfrmMailingPresupuestoVenta envio(nullptr, 12);
            QCOMPARE(envio.exec(), int(QDialog::Accepted));
            QVERIFY(presupuestoPrimero);
            fichero = envio.adjunto();
        }
        QTRY_COMPARE_WITH_TIMEOUT(entregas().size(), 1, 20000);
        const Entrega entrega = entregas().constFirst();

        QStringList esperados{"--utf8", "--subject", asunto, "--attach", fichero};
        if (!destinatario.isEmpty())
            esperados << destinatario;
        QCOMPARE(entrega.argumentos, esperados);
        QCOMPARE(QFileInfo(fichero).fileName(), adjunto);
        for (const QString &texto : textos)
            QVERIFY2(entrega.texto.contains(texto), qPrintable(texto + u'\n' + entrega.texto));
        const QFileInfo carpetaEnvio(QFileInfo(fichero).path());
        QCOMPARE(carpetaEnvio.path(), carpeta() + QStringLiteral("tmp"));
        QCOMPARE(carpetaEnvio.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QFile::exists(fichero));
        QVERIFY(!QFile::exists(carpeta() + adjunto));
        QCOMPARE(dialogos().errors, QStringList());
    }

    // Two invoices mailed one right after the other, both "Factura.pdf",
    // while the mail program has not read the first yet: each message keeps
    // its own document.
    void dosFacturasSeguidas()
    {
        qputenv("ESPERA_CORREO", "1");
        TfrmMailingFacturaVenta primera(nullptr, kFactura);
        TfrmMailingFacturaVenta segunda(nullptr, kFacturaSinCorreo);
        primera.Enviar();
        segunda.Enviar();
        QTRY_COMPARE_WITH_TIMEOUT(entregas().size(), 2, 20000);

        QVERIFY(primera.adjunto() != segunda.adjunto());
        for (const Entrega &entrega : entregas()) {
            const bool esPrimera = entrega.tras(QStringLiteral("--subject")) == QStringLiteral("FACTURA ") + kFactura;
            QCOMPARE(entrega.tras(QStringLiteral("--attach")), esPrimera ? primera.adjunto() : segunda.adjunto());
            QVERIFY2(entrega.texto.contains(esPrimera ? QStringLiteral("A - 000000027") : QStringLiteral("A - 000000028")),
                     qPrintable(entrega.texto));
            QVERIFY(entrega.texto.contains(esPrimera ? QStringLiteral("Ferretería López") : QStringLiteral("Bar Pepe")));
        }
    }

    // Sends prepared on two threads at the same moment, under the same
    // attachment name, each handed over from its own thread.
    void dosHilosALaVez()
    {
        qputenv("ESPERA_CORREO", "0.5");
        QStringList adjuntos(2);
        QList<QThread *> hilos;
        for (int n = 0; n < 2; ++n)
            hilos << QThread::create([n, &adjuntos] {
                const QString fichero = fw::Correo::nuevaCarpeta() + QStringLiteral("Factura.pdf");
                escribirPdf(fichero, QStringLiteral("ENVIO %1").arg(n));
                adjuntos[n] = fichero;
                QEventLoop espera;
                fw::Correo::entregar({QStringLiteral("ENVIO %1").arg(n), QString(), fichero},
                                     [&espera](const QString &) { espera.quit(); });
                espera.exec();
            });
        for (QThread *hilo : hilos)
            hilo->start();
        for (QThread *hilo : hilos) {
            QVERIFY(hilo->wait(20000));
            delete hilo;
        }

        QCOMPARE(entregas().size(), 2);
        QVERIFY(adjuntos[0] != adjuntos[1]);
        for (const Entrega &entrega : entregas()) {
            const QString asunto = entrega.tras(QStringLiteral("--subject"));
            QVERIFY2(entrega.texto.contains(asunto), qPrintable(asunto + u'\n' + entrega.texto));
            QCOMPARE(entrega.tras(QStringLiteral("--attach")), adjuntos[asunto.endsWith(u'1') ? 1 : 0]);
        }
    }

    // Failures of the hand-off reach the standard error box in Spanish, with
    // the command's last line of explanation.
    void fallo_data()
    {
        QTest::addColumn<QByteArray>("orden");
        QTest::addColumn<QByteArray>("salida");
        QTest::addColumn<QString>("error");
        QTest::newRow("sin programa de correo")
            << QByteArray() << QByteArray("3") << "No hay ningún programa de correo instalado o configurado en este equipo.\n"
                                                  "sin programa de correo";
        QTest::newRow("el programa falla")
            << QByteArray() << QByteArray("4") << "El programa de correo no pudo preparar el mensaje (código 4).\n"
                                                  "sin programa de correo";
        QTest::newRow("orden que no existe") << QByteArray("/nonexistent/xdg-email") << QByteArray("0")
                                              << "No se puede abrir el programa de correo: la orden "
                                                 "'/nonexistent/xdg-email' no se puede ejecutar.\nInstale un programa "
                                                 "de correo (y xdg-utils) o indique la orden en VANTREL_CORREO.";
    }

    void fallo()
    {
        QFETCH(QByteArray, orden);
        QFETCH(QByteArray, salida);
        QFETCH(QString, error);
        if (!orden.isEmpty())
            qputenv("VANTREL_CORREO", orden);
        qputenv("SALIDA_CORREO", salida);
        TfrmMailingFacturaVenta(nullptr, kFactura).Enviar();
        QTRY_COMPARE_WITH_TIMEOUT(dialogos().errors, QStringList{error}, 20000);
    }

    // A report the project lacks is said, and nothing is handed over.
    void sinInforme()
    {
        QFile::remove(carpeta() + QStringLiteral("ListadosDrelmo.rav"));
        QFile vacio(carpeta() + QStringLiteral("ListadosDrelmo.rav"));
        QVERIFY(vacio.open(QIODevice::WriteOnly));
        vacio.write("{ \"informes\": [] }");
        vacio.close();
        TfrmMailingPedidoVenta envio(nullptr, kPedido);
        envio.Enviar();
        QCOMPARE(dialogos().errors.size(), 1);
        QVERIFY2(dialogos().errors.first().contains(QStringLiteral("'Pedido_Venta' no existe")),
                 qPrintable(dialogos().errors.first()));
        QVERIFY(envio.adjunto().isEmpty());
        QTest::qWait(300);
        QCOMPARE(entregas().size(), 0);
    }

    // Only an address goes to the mail program as the recipient: never a
    // text it would take as an option, or a link that attaches other files.
    void destinatario_data()
    {
        QTest::addColumn<QVariant>("email");
        QTest::addColumn<QString>("destinatario");
        QTest::newRow("dirección") << QVariant(kCorreo) << kCorreo;
        QTest::newRow("con blancos") << QVariant(QStringLiteral("  ") + kCorreo + QStringLiteral(" ")) << kCorreo;
        QTest::newRow("nula") << QVariant() << QString();
        QTest::newRow("en blanco") << QVariant(QStringLiteral("   ")) << QString();
        QTest::newRow("sin arroba") << QVariant(QStringLiteral("compras")) << QString();
        QTest::newRow("opción") << QVariant(QStringLiteral("--attach=/etc/passwd@x")) << QString();
        QTest::newRow("enlace") << QVariant(QStringLiteral("MAILTO:a@b.es?attach=/etc/passwd")) << QString();
    }

    void destinatario()
    {
        QFETCH(QVariant, email);
        QFETCH(QString, destinatario);
        QCOMPARE(fw::Correo::destinatario(email), destinatario);
    }

    // Folders a day old go at the next send; newer ones, another's
    // files and links stay.
    void barrido()
    {
        const QString temporal = carpeta() + QStringLiteral("tmp/");
        const QString vieja = fw::Correo::nuevaCarpeta();
        const QString nueva = fw::Correo::nuevaCarpeta();
        QFile(vieja + QStringLiteral("Factura.pdf")).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(vieja, temporal + QStringLiteral("vantrel-correo-enlace")));
        const timeval antes[2] = {{time(nullptr) - 2 * 24 * 3600, 0}, {time(nullptr) - 2 * 24 * 3600, 0}};
        QCOMPARE(utimes(QFile::encodeName(QDir::cleanPath(vieja)).constData(), antes), 0);

        fw::Correo::nuevaCarpeta();

        QVERIFY(!QFileInfo::exists(vieja));
        QVERIFY(QFileInfo::exists(nueva));
        QCOMPARE(QDir(temporal).entryList({QStringLiteral("vantrel-correo-*")}, QDir::Dirs | QDir::System).size(), 3);
    }

    // "Emai&l" of the invoice browse window sends the invoice under the
    // grid's cursor, and is there only when there is one.
    void desdeLaLista()
    {
        TfrmGestionFacturasVenta g(nullptr, false);
        g.Abrir(QStringLiteral("SELECT * FROM FACTURA_VENTA WHERE NUMERO = 0"), false);
        QCOMPARE(g.accEmail->text(), QStringLiteral("Emai&l"));
        QVERIFY(!g.accEmail->isEnabled());
        g.Abrir(TfrmGestionFacturasVenta::kSqlFacturasVenta, false);
        g.mdlFacturasVenta->FacturasVenta.moveTo(1);
        QVERIFY(g.accEmail->isEnabled());
        g.accEmail->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(entregas().size(), 1, 20000);
        QCOMPARE(entregas().constFirst().tras(QStringLiteral("--subject")), QStringLiteral("FACTURA ") + kFacturaSinCorreo);
    }
};

QTEST_MAIN(TstCorreo)
#include "tst_correo.moc"
