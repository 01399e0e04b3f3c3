// The printed sales documents from the shipped report project: an invoice,
// a credit note, a delivery note and a collection (receipt and bill of
// exchange), each printed to PDF through its print window and the print
// dialog and read back: the company, the customer, the document's number,
// its lines, one row per VAT rate, the total, the due dates, the amount in
// words, the QR of an invoice issued under VERI*FACTU as a reader gets it
// from the printed page; and the copies each starts with.
//
// The quote (as itself and as a pro-forma invoice) and the order print
// the same way, each with what it has of its own.
//
// Set VANTREL_PDF_PRUEBAS to a folder to keep the PDFs for a look.
#include "LectorQr.h"
#include "ProgramaPrueba.h"
#include "TestEnvironment.h"
#include "TextoPdf.h"
#include "app/Sesion.h"
#include "fiscal/AlmacenRegistros.h"
#include "framework/TfrmImprimir.h"
#include "sales/ModeloDocumento.h"
#include "sales/TfrmImprimirAlbaranVenta.h"
#include "sales/TfrmImprimirCobro.h"
#include "sales/TfrmImprimirFacturaVenta.h"
#include "sales/TfrmImprimirPedidoVenta.h"
#include "sales/TfrmImprimirPresupuestoVenta.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {

const QString kFactura = doc::clave(QStringLiteral("A"), 27);
const QString kAbono = doc::clave(QStringLiteral("A"), 28);
const QString kAlbaran = doc::clave(QStringLiteral("B"), 5);
const QString kPedido = doc::clave(QStringLiteral("C"), 8);

// What one run of the print dialog was asked for, and what it printed.
struct Impresion
{
    QString informe;
    QString copias;
    QString pdf;
    bool abierto = false;

    QString texto() const { return testsupport::textoPdf(pdf).simplified(); }
    int paginas() const { return testsupport::textoPdf(pdf).count(u'\f'); }
};

QByteArray logoPng()
{
    QImage imagen(120, 60, QImage::Format_RGB32);
    imagen.fill(QColor(30, 90, 160));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    return png;
}

int imagenesPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    p.waitForFinished(30000);
    // Two heading lines, then one per image.
    return int(QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n').size()) - 2;
}

} // namespace

class TstDocumentosImpresos : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    std::unique_ptr<Sesion> m_sesion;

    // The next print dialog prints one copy to a PDF named `nombre`; what it
    // was opened with is kept in `salida`.
    void alImprimir(Impresion &salida, const QString &nombre)
    {
        alAbrirse<TfrmImprimir>([this, &salida, nombre](TfrmImprimir &imprimir) {
            salida.abierto = true;
            salida.informe = imprimir.txtNombreInforme->text();
            salida.copias = imprimir.Copias->text();
            salida.pdf = carpeta() + nombre + QStringLiteral(".pdf");
            imprimir.impresora().setOutputFormat(QPrinter::PdfFormat);
            imprimir.impresora().setOutputFileName(salida.pdf);
            imprimir.Copias->setText(QStringLiteral("1"));
            imprimir.chkPrevia->setChecked(false);
            imprimir.btnImprimir->click();
        });
    }

    void guardarParaMirar(const Impresion &impresion)
    {
        const QString carpetaPdf = qEnvironmentVariable("VANTREL_PDF_PRUEBAS");
        if (carpetaPdf.isEmpty() || impresion.pdf.isEmpty())
            return;
        const QString destino = QDir(carpetaPdf).filePath(QFileInfo(impresion.pdf).fileName());
        QFile::remove(destino);
        QFile::copy(impresion.pdf, destino);
    }

    // Customer C1 (3 copies, with address and bank account), payment method
    // F30, bank account B1; invoice A/27 of 10/03/2026 with a 16 % and a 7 %
    // line and its two due dates; delivery note B/5 with the same lines.
    void datos()
    {
        for (const char *sql : {
                 "INSERT INTO FORMA_PAGO (CODIGO, DESCRIPCION, NUMERO_VENCIMIENTOS, DIAS_ENTRE_VENCIMIENTOS) "
                 "VALUES ('F30', 'Recibo a 30 y 60 días', 2, 30)",
                 "INSERT INTO CUENTA_BANCARIA (CODIGO, DESCRIPCION, COD_ENTIDAD, COD_AGENCIA, DC, NCUENTA) "
                 "VALUES ('B1', 'Cuenta principal', '2100', '0418', '45', '0200051332')",
                 "INSERT INTO CLIENTE (CODIGO, NOMBRE, CIF_NIF, DIRECCION, CODIGO_POSTAL, LOCALIDAD, PROVINCIA, "
                 "COD_ENTIDAD, COD_AGENCIA, DC, NCUENTA, REGIMEN_IVA, FORMA_PAGO, N_COPIAS, SALDO) VALUES ('C1', "
                 "'Ferretería López', 'B12345674', 'Calle Mayor, 7', '37001', 'Salamanca', 'Salamanca', "
                 "'0049', '1500', '05', '1234567890', 1, 'F30', 3, 0)",
                 "INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Almacén central')",
             })
            ejecutar(QString::fromUtf8(sql));
        // 10 × 1,50 at 16 % and 2 × 4,25 − 10 % at 7 %: bases 15,00 and
        // 7,65, VAT 2,40 and 0,54, total 25,59.
        const QString cabecera = QStringLiteral(
            "INSERT INTO %1 (SERIE, NUMERO, ESTADO, FECHA, CLIENTE, ALMACEN, FORMA_PAGO, DESCUENTO, DESCUENTO_PP, "
            "OBSERVACIONES, BASE1, BASE2, BASE3, BASE4, PIVA1, PIVA2, PIVA3, PIVA4, PRE1, PRE2, PRE3, PRE4) "
            "VALUES (?, ?, 'PENDIENTE', '2026-03-10', 'C1', 'W1', 'F30', 0, 0, ?, ?, ?, 0, 0, 16, 7, 4, 0, 0, 0, 0, 0)");
        ejecutar(cabecera.arg(QStringLiteral("FACTURA_VENTA")),
                 {QStringLiteral("A"), 27, QVariant(QString()), 15.0, 7.65});
        ejecutar(cabecera.arg(QStringLiteral("ALBARAN_VENTA")),
                 {QStringLiteral("B"), 5, QStringLiteral("Entregar por la tarde."), 15.0, 7.65});
        const QString linea = QStringLiteral("INSERT INTO %1 (CODIGO, %2, ARTICULO, DESCRIPCION, CANTIDAD, PRECIO, "
                                             "DESCUENTO, P_IVA, P_RE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)");
        for (const auto &[tabla, enlace, clave] :
             {std::tuple{"LINEA_FACTURA_VENTA", "FACTURA", kFactura}, {"LINEA_ALBARAN_VENTA", "ALBARAN", kAlbaran}}) {
            const QString sql = linea.arg(QLatin1String(tabla), QLatin1String(enlace));
            // Stored in reverse: the document prints them by line number.
            ejecutar(sql, {2, clave, QStringLiteral("ART2"), QStringLiteral("Cola blanca 1 kg"), 2.0, 4.25, 10.0, 7.0});
            ejecutar(sql, {1, clave, QStringLiteral("ART1"), QStringLiteral("Tornillo hexagonal M8"), 10.0, 1.5, 0.0,
                           16.0});
        }
        // Quote 12 and order C/8 with the same lines.
        ejecutar(QStringLiteral("INSERT INTO PRESUPUESTO_VENTA (NUMERO, ESTADO, FECHA, CLIENTE, DESCUENTO, OBSERVACIONES, "
                                "BASE1, BASE2, BASE3, BASE4, PIVA1, PIVA2, PIVA3, PIVA4, PRE1, PRE2, PRE3, PRE4) VALUES "
                                "(12, 'PENDIENTE', '2026-03-02', 'C1', 0, 'Válido 30 días.', 15, 7.65, 0, 0, 16, 7, 4, "
                                "0, 0, 0, 0, 0)"));
        ejecutar(cabecera.arg(QStringLiteral("PEDIDO_VENTA")), {QStringLiteral("C"), 8, QVariant(QString()), 15.0, 7.65});
        ejecutar(QStringLiteral("UPDATE PEDIDO_VENTA SET REFERENCIA = 'REF-77', FECHA_ENTREGA = '2026-03-20'"));
        const QString lineaPresupuesto = QStringLiteral(
            "INSERT INTO LINEA_PRESUPUESTO_VENTA (CODIGO, PRESUPUESTO, ARTICULO, CONCEPTO, CANTIDAD, PRECIO, DESCUENTO, "
            "CANTIDAD_APROBADA, P_IVA, P_RE) VALUES (?, 12, ?, ?, ?, ?, ?, 0, ?, 0)");
        ejecutar(lineaPresupuesto, {2, QStringLiteral("ART2"), QStringLiteral("Cola blanca 1 kg"), 2.0, 4.25, 10.0, 7.0});
        ejecutar(lineaPresupuesto, {1, QStringLiteral("ART1"), QStringLiteral("Tornillo hexagonal M8"), 10.0, 1.5, 0.0, 16.0});
        const QString lineaPedido = QStringLiteral(
            "INSERT INTO LINEA_PEDIDO_VENTA (CODIGO, PEDIDO, ARTICULO, DESCRIPCION, CANTIDAD, PRECIO, DESCUENTO, "
            "CANTIDAD_ENTREGADA, PIVA, PRE) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 0)");
        ejecutar(lineaPedido, {2, kPedido, QStringLiteral("ART2"), QStringLiteral("Cola blanca 1 kg"), 2.0, 4.25, 10.0, 7.0});
        ejecutar(lineaPedido, {1, kPedido, QStringLiteral("ART1"), QStringLiteral("Tornillo hexagonal M8"), 10.0, 1.5, 0.0,
                               16.0});
        const QString cobro = QStringLiteral("INSERT INTO COBRO (NUMERO, FACTURA, CLIENTE, FECHA_EMISION, "
                                             "FECHA_VENCIMIENTO, ESTADO, IMPORTE, CUENTA) VALUES (?, ?, ?, "
                                             "'2026-03-10', ?, 'PENDIENTE', ?, 'B1')");
        ejecutar(cobro, {2, kFactura, QStringLiteral("C1"), QDate(2026, 5, 9), 12.79});
        ejecutar(cobro, {1, kFactura, QStringLiteral("C1"), QDate(2026, 4, 9), 12.80});
    }

    // Invoice A/27 as a company under VERI*FACTU in `entorno` recorded it:
    // series/number, date and total (25,59) as printed, or of `fecha` and
    // `total` when given (an earlier invoice of the same number).
    void registrar(fiscal::Entorno entorno, const QDate &fecha = QDate(2026, 3, 10), double total = 25.59)
    {
        fiscal::Configuracion c = fiscal::leerConfiguracion(empresa());
        c.activo = true;
        c.entorno = entorno;
        c.nif = QStringLiteral("B86413721");
        c.nombre = QStringLiteral("Comercial Peñalara, S.L.");
        fiscal::guardarConfiguracion(empresa(), c);
        fiscal::Registro r;
        r.factura = kFactura;
        r.id = {c.nif, QStringLiteral("A/27"), fecha};
        r.nombreEmisor = c.nombre;
        r.tipoFactura = QStringLiteral("F1");
        r.descripcion = QStringLiteral("Venta de mercaderías");
        r.cuotaTotal = 2.94;
        r.importeTotal = total;
        fiscal::anotar(empresa(), r);
    }

    void anular()
    {
        fiscal::Registro r = *fiscal::altaVigente(empresa(), kFactura);
        r.tipo = fiscal::Registro::Tipo::Anulacion;
        fiscal::anotar(empresa(), r);
    }

    // Sixty more lines on the invoice: more than a page holds.
    void lineasDeRelleno()
    {
        const QString sql = QStringLiteral("INSERT INTO LINEA_FACTURA_VENTA (CODIGO, FACTURA, ARTICULO, DESCRIPCION, "
                                           "CANTIDAD, PRECIO, DESCUENTO, P_IVA, P_RE) VALUES (?, ?, 'ART9', ?, 0, 1, "
                                           "0, 16, 0)");
        for (int i = 10; i < 70; ++i)
            ejecutar(sql, {i, kFactura, QStringLiteral("Línea de relleno %1").arg(i)});
    }

private slots:
    void initTestCase() { testsupport::initFirebird(); }

    void init()
    {
        arrancar();
        QVERIFY(QFile::copy(QFINDTESTDATA("../../reports/Listados.rav"), carpeta() + QStringLiteral("Listados.rav")));
        general().execute(QStringLiteral("UPDATE EMPRESA SET LOGO = ? WHERE CODIGO = '01'"), {logoPng()});
        m_sesion = std::make_unique<Sesion>(conexiones());
        QVERIFY(m_sesion->EstablecerEmpresa(QStringLiteral("01")));
        datos();
    }

    void cleanup()
    {
        m_sesion.reset();
        parar();
    }

    // Everything a customer needs to read on an invoice, on one page, with
    // the customer's copies in the dialog and the company's logo.
    void factura()
    {
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("factura"));
        TfrmImprimirFacturaVenta(nullptr, kFactura).Imprimir();
        guardarParaMirar(impresion);

        QVERIFY(impresion.abierto);
        QCOMPARE(impresion.informe, QStringLiteral("Factura_Venta"));
        QCOMPARE(impresion.copias, QStringLiteral("3"));
        QCOMPARE(dialogos().errors, QStringList());
        const QString texto = impresion.texto();
        for (const char *esperado : {
                 "Comercial Peñalara", "B86413721", "Calle de Alcalá, 125", "FACTURA", "A - 000000027", "10/03/2026",
                 "Ferretería López", "B12345674", "Calle Mayor, 7", "37001 Salamanca",
                 // Lines by line number, with the discount only where there is one.
                 "ART1 Tornillo hexagonal M8 10,00 1,50 15,00", "ART2 Cola blanca 1 kg 2,00 4,25 10,00 7,65",
                 // One row per VAT rate used, then the sums and the total.
                 "15,00 16,00 2,40 0,00 0,00", "7,65 7,00 0,54 0,00 0,00", "22,65 2,94 0,00",
                 "Forma de pago:", "Recibo a 30 y 60 días", "TOTAL FACTURA 25,59",
                 // The schedule, by due date.
                 "VENCIMIENTOS FECHA IMPORTE 09/04/2026 12,80 09/05/2026 12,79", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + u'\n' + texto));
        QVERIFY(!texto.contains(QStringLiteral("RECTIFICATIVA")));
        QVERIFY(!texto.contains(QStringLiteral("Observaciones")));
        QCOMPARE(impresion.paginas(), 1);
        QCOMPARE(imagenesPdf(impresion.pdf), 1);
    }

    // An invoice issued under VERI*FACTU carries, on its first page, the QR
    // of the tax agency's verification service for its current issue record
    // in the company's environment, with "VERI*FACTU" above it and the
    // legend beside it. Without such a record (issued before the switch,
    // cancelled, or a record of an earlier invoice that had the number) it
    // prints as it always did.
    void facturaVerificable_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("url");
        const QString factura = QStringLiteral("?nif=B86413721&numserie=A%2F27&fecha=10-03-2026&importe=25.59");
        QTest::newRow("test environment")
            << "pruebas" << QStringLiteral("https://prewww2.aeat.es/wlpl/TIKE-CONT/ValidarQR") + factura;
        QTest::newRow("production")
            << "produccion" << QStringLiteral("https://www2.agenciatributaria.gob.es/wlpl/TIKE-CONT/ValidarQR") + factura;
        QTest::newRow("issued before the switch") << "sin registro" << QString();
        QTest::newRow("cancelled") << "anulada" << QString();
        QTest::newRow("number used again") << "otra factura" << QString();
    }

    void facturaVerificable()
    {
        QFETCH(QString, caso);
        QFETCH(QString, url);
        if (caso == "produccion")
            registrar(fiscal::Entorno::Produccion);
        else if (caso != "sin registro")
            registrar(fiscal::Entorno::Pruebas);
        if (caso == "anulada")
            anular();
        if (caso == "otra factura") {
            anular();
            registrar(fiscal::Entorno::Pruebas, QDate(2026, 1, 15), 40.0);
        }
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("factura_verificable_") + QString(QTest::currentDataTag()).replace(u' ', u'_'));
        TfrmImprimirFacturaVenta(nullptr, kFactura).Imprimir();
        guardarParaMirar(impresion);

        QCOMPARE(dialogos().errors, QStringList());
        QCOMPARE(testsupport::leerQr(testsupport::paginaPdf(impresion.pdf)),
                 url.isEmpty() ? QStringList() : QStringList{url});
        const QString texto = impresion.texto();
        QVERIFY(texto.contains(QStringLiteral("TOTAL FACTURA 25,59")));
        for (const char *leyenda : {"VERI*FACTU", "Factura verificable en la sede", "electrónica de la AEAT"})
            QVERIFY2(texto.contains(QString::fromUtf8(leyenda)) == !url.isEmpty(), qPrintable(texto));
    }

    // The code goes once, on the first page: the next pages of a long
    // invoice repeat its heading without it.
    void facturaVerificableLarga()
    {
        registrar(fiscal::Entorno::Pruebas);
        lineasDeRelleno();
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("factura_verificable_larga"));
        TfrmImprimirFacturaVenta(nullptr, kFactura).Imprimir();
        guardarParaMirar(impresion);

        QCOMPARE(impresion.paginas(), 2);
        QCOMPARE(testsupport::leerQr(testsupport::paginaPdf(impresion.pdf, 1)).size(), 1);
        QCOMPARE(testsupport::leerQr(testsupport::paginaPdf(impresion.pdf, 2)), QStringList());
        const QString segunda = testsupport::textoPdf(impresion.pdf).split(u'\f').at(1);
        QVERIFY(segunda.contains(QStringLiteral("Ferretería López")));
        QVERIFY(!segunda.contains(QStringLiteral("VERI*FACTU")));
    }

    // A credit note says what it is and which invoice it reverses.
    void abono()
    {
        ejecutar(QStringLiteral(
                     "INSERT INTO FACTURA_VENTA (SERIE, NUMERO, ESTADO, FECHA, CLIENTE, ALMACEN, DESCUENTO, "
                     "DESCUENTO_PP, OBSERVACIONES, BASE1, BASE2, BASE3, BASE4, PIVA1, PIVA2, PIVA3, PIVA4, PRE1, PRE2, "
                     "PRE3, PRE4) VALUES ('A', 28, 'PENDIENTE', '2026-03-20', 'C1', 'W1', 0, 0, ?, -15, 0, 0, 0, 16, 7, "
                     "4, 0, 0, 0, 0, 0)"),
                 {QStringLiteral("Abono de la factura ") + kFactura});
        ejecutar(QStringLiteral("INSERT INTO LINEA_FACTURA_VENTA (CODIGO, FACTURA, ARTICULO, DESCRIPCION, CANTIDAD, "
                                "PRECIO, DESCUENTO, P_IVA, P_RE) VALUES (3, ?, 'ART1', 'Tornillo hexagonal M8', -10, "
                                "1.5, 0, 16, 4)"),
                 {kAbono});
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("abono"));
        TfrmImprimirFacturaVenta(nullptr, kAbono).Imprimir();
        guardarParaMirar(impresion);

        const QString texto = impresion.texto();
        for (const char *esperado : {"FACTURA RECTIFICATIVA", "A - 000000028", "-10,00 1,50 -15,00",
                                     "TOTAL FACTURA -17,40", "Observaciones:", "Abono de la factura A 27"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + u'\n' + texto));
        QVERIFY(!texto.contains(QStringLiteral("VENCIMIENTOS")));
    }

    // The delivery note: the same layout without the schedule, with its
    // warehouse and its comment.
    void albaran()
    {
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("albaran"));
        TfrmImprimirAlbaranVenta(nullptr, kAlbaran).Imprimir();
        guardarParaMirar(impresion);

        QCOMPARE(impresion.informe, QStringLiteral("Albaran_Venta"));
        QCOMPARE(impresion.copias, QStringLiteral("3"));
        const QString texto = impresion.texto();
        for (const char *esperado : {"ALBARAN", "B - 000000005", "Almacén: Almacén central", "Ferretería López",
                                     "ART1 Tornillo hexagonal M8 10,00 1,50 15,00", "15,00 16,00 2,40",
                                     "7,65 7,00 0,54", "TOTAL ALBARAN 25,59", "Observaciones:",
                                     "Entregar por la tarde.", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + u'\n' + texto));
        QVERIFY(!texto.contains(QStringLiteral("VENCIMIENTOS")));
    }

    // The quote's "TIPO": the quote itself (chosen at first) or the same
    // data titled as a pro-forma invoice; both with the customer's copies.
    void presupuesto_data()
    {
        QTest::addColumn<bool>("proforma");
        QTest::addColumn<QString>("informe");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("total");
        QTest::newRow("presupuesto") << false << "Presupuesto_Venta" << "PRESUPUESTO" << "TOTAL PRESUPUESTO 25,59";
        QTest::newRow("proforma") << true << "Factura_Proforma" << "FACTURA FROFORMA" << "TOTAL FACTURA 25,59";
    }

    void presupuesto()
    {
        QFETCH(bool, proforma);
        QFETCH(QString, informe);
        QFETCH(QString, titulo);
        QFETCH(QString, total);
        bool presupuestoPrimero = false;
        alAbrirse<TfrmImprimirPresupuestoVenta>([&](TfrmImprimirPresupuestoVenta &tipo) {
            presupuestoPrimero = tipo.rbPresupuesto->isChecked() && !tipo.rbProforma->isChecked();
            (proforma ? tipo.rbProforma : tipo.rbPresupuesto)->setChecked(true);
            tipo.btnOK->click();
        });
        Impresion impresion;
        alImprimir(impresion, informe);
        TfrmImprimirPresupuestoVenta ventana(nullptr, 12);
        ventana.Imprimir();
        guardarParaMirar(impresion);

        QVERIFY(presupuestoPrimero);
        QCOMPARE(ventana.result(), int(QDialog::Accepted));
        QCOMPARE(impresion.informe, informe);
        QCOMPARE(impresion.copias, QStringLiteral("3"));
        QCOMPARE(dialogos().errors, QStringList());
        const QString texto = impresion.texto();
        for (const QString &esperado :
             {titulo, QStringLiteral("Número 000000012"), QStringLiteral("02/03/2026"), QStringLiteral("Ferretería López"),
              QStringLiteral("Comercial Peñalara"), QStringLiteral("ART1 Tornillo hexagonal M8 10,00 1,50 15,00"),
              QStringLiteral("ART2 Cola blanca 1 kg 2,00 4,25 10,00 7,65"), QStringLiteral("15,00 16,00 2,40 0,00 0,00"),
              QStringLiteral("22,65 2,94 0,00"), total, QStringLiteral("Válido 30 días.")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + u'\n' + texto));
        QVERIFY(!texto.contains(QStringLiteral("VENCIMIENTOS")));
        QVERIFY(!texto.contains(QStringLiteral("Forma de pago")));
        QCOMPARE(texto.contains(QStringLiteral("PRESUPUESTO")), !proforma);
    }

    // From the keyboard: the arrows choose, Enter is "OK".
    void presupuestoConTeclado()
    {
        alAbrirse<TfrmImprimirPresupuestoVenta>([](TfrmImprimirPresupuestoVenta &tipo) {
            QApplication::setActiveWindow(&tipo);
            tipo.rbPresupuesto->setFocus();
            QTest::keyClick(tipo.rbPresupuesto, Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Should Enter do nothing, the test ends instead of waiting.
            QTimer::singleShot(3000, &tipo, &QDialog::reject);
        });
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("proforma_teclado"));
        TfrmImprimirPresupuestoVenta(nullptr, 12).Imprimir();
        QCOMPARE(impresion.informe, QStringLiteral("Factura_Proforma"));
    }

    void presupuestoCancelado()
    {
        alAbrirse<TfrmImprimirPresupuestoVenta>([](TfrmImprimirPresupuestoVenta &tipo) { tipo.btnCancel->click(); });
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("nada"));
        TfrmImprimirPresupuestoVenta ventana(nullptr, 12);
        ventana.Imprimir();
        QCOMPARE(ventana.result(), int(QDialog::Rejected));
        QVERIFY(!impresion.abierto);
    }

    // The order, on the invoice's layout, with the customer's reference,
    // the expected delivery date and the warehouse.
    void pedido()
    {
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("pedido"));
        TfrmImprimirPedidoVenta(nullptr, kPedido).Imprimir();
        guardarParaMirar(impresion);

        QCOMPARE(impresion.informe, QStringLiteral("Pedido_Venta"));
        QCOMPARE(impresion.copias, QStringLiteral("3"));
        QCOMPARE(dialogos().errors, QStringList());
        const QString texto = impresion.texto();
        for (const char *esperado : {"PEDIDO", "C - 000000008", "10/03/2026", "Ferretería López", "Su referencia: REF-77",
                                     "Fecha prevista: 20/03/2026", "Almacén: Almacén central",
                                     "ART1 Tornillo hexagonal M8 10,00 1,50 15,00", "15,00 16,00 2,40", "7,65 7,00 0,54",
                                     "Recibo a 30 y 60 días", "TOTAL PEDIDO 25,59", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + u'\n' + texto));
        QVERIFY(!texto.contains(QStringLiteral("VENCIMIENTOS")));
    }

    // An invoice without lines still states its zero figures and total.
    void facturaSinLineas()
    {
        ejecutar(QStringLiteral("DELETE FROM LINEA_FACTURA_VENTA"));
        ejecutar(QStringLiteral("UPDATE FACTURA_VENTA SET BASE1 = 0, BASE2 = 0"));
        ejecutar(QStringLiteral("UPDATE COBRO SET IMPORTE = 0"));
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("factura_vacia"));
        TfrmImprimirFacturaVenta(nullptr, kFactura).Imprimir();
        const QString texto = impresion.texto();
        for (const char *esperado : {"0,00 16,00 0,00 0,00 0,00", "TOTAL FACTURA 0,00", "09/04/2026 0,00"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + u'\n' + texto));
        QVERIFY(!texto.contains(QStringLiteral("Tornillo")));
    }

    // A document whose customer no longer exists prints with one copy.
    void sinCliente()
    {
        ejecutar(QStringLiteral("DELETE FROM CLIENTE"));
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("sin_cliente"));
        TfrmImprimirAlbaranVenta(nullptr, kAlbaran).Imprimir();
        QCOMPARE(impresion.copias, QStringLiteral("1"));
        QVERIFY(impresion.texto().contains(QStringLiteral("TOTAL ALBARAN 25,59")));
    }

    // Lines that fill more than a page: the heading of the lines goes again
    // on the next page, the totals and due dates follow the last line.
    void variasPaginas()
    {
        lineasDeRelleno();
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("factura_larga"));
        TfrmImprimirFacturaVenta(nullptr, kFactura).Imprimir();
        guardarParaMirar(impresion);

        QCOMPARE(impresion.paginas(), 2);
        const QStringList paginas = testsupport::textoPdf(impresion.pdf).split(u'\f');
        const QString segunda = paginas.at(1).simplified();
        QVERIFY2(segunda.contains(QStringLiteral("CÓDIGO DESCRIPCIÓN UDS PRECIO DTO. % IMPORTE")), qPrintable(segunda));
        QVERIFY(segunda.contains(QStringLiteral("Ferretería López")));
        QVERIFY(segunda.contains(QStringLiteral("Línea de relleno 69")));
        QVERIFY(segunda.contains(QStringLiteral("TOTAL FACTURA 25,59")));
        QVERIFY(segunda.contains(QStringLiteral("Página 2 de 2")));
        QVERIFY(paginas.at(0).simplified().contains(QStringLiteral("Página 1 de 2")));
    }

    // The collection's "TIPO" dialog: the receipt or the bill of exchange,
    // both with one copy; each states the amount in figures and in words,
    // who pays, the invoice and both accounts.
    void cobro_data()
    {
        QTest::addColumn<bool>("letra");
        QTest::addColumn<QString>("informe");
        QTest::addColumn<QStringList>("textos");
        const QStringList comunes{"12,80", "DOCE CON OCHENTA", "Ferretería López", "B12345674", "A - 000000027",
                                  "0049-1500-05-1234567890", "2100-0418-45-0200051332", "09/04/2026", "10/03/2026"};
        QTest::newRow("recibo") << false << "Recibo_Cobro"
                                << comunes + QStringList{"RECIBO", "000000001", "CUENTA CARGO", "CUENTA ABONO"};
        QTest::newRow("letra") << true << "Cobro"
                               << comunes + QStringList{"LETRA DE CAMBIO", "LIBRADO", "Comercial Peñalara"};
    }

    void cobro()
    {
        QFETCH(bool, letra);
        QFETCH(QString, informe);
        QFETCH(QStringList, textos);
        bool reciboPrimero = false;
        alAbrirse<TfrmImprimirCobro>([&](TfrmImprimirCobro &tipo) {
            reciboPrimero = tipo.rbRecibo->isChecked() && !tipo.rbLetra->isChecked();
            (letra ? tipo.rbLetra : tipo.rbRecibo)->setChecked(true);
            tipo.btnOK->click();
        });
        Impresion impresion;
        alImprimir(impresion, informe);
        TfrmImprimirCobro ventana(nullptr, 1);
        ventana.Imprimir();
        guardarParaMirar(impresion);

        QVERIFY(reciboPrimero);
        QCOMPARE(ventana.result(), int(QDialog::Accepted));
        QCOMPARE(impresion.informe, informe);
        QCOMPARE(impresion.copias, QStringLiteral("1"));
        QCOMPARE(dialogos().errors, QStringList());
        const QString texto = impresion.texto();
        for (const QString &esperado : textos)
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + u'\n' + texto));
    }

    // A collection that names only its invoice is the invoice customer's.
    void cobroSinCliente()
    {
        ejecutar(QStringLiteral("UPDATE COBRO SET CLIENTE = NULL WHERE NUMERO = 2"));
        alAbrirse<TfrmImprimirCobro>([](TfrmImprimirCobro &tipo) { tipo.btnOK->click(); });
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("recibo_sin_cliente"));
        TfrmImprimirCobro(nullptr, 2).Imprimir();
        const QString texto = impresion.texto();
        QVERIFY2(texto.contains(QStringLiteral("Ferretería López")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("DOCE CON SETENTA Y NUEVE")));
    }

    void cobroCancelado()
    {
        alAbrirse<TfrmImprimirCobro>([](TfrmImprimirCobro &tipo) { tipo.btnCancel->click(); });
        Impresion impresion;
        alImprimir(impresion, QStringLiteral("nada"));
        TfrmImprimirCobro ventana(nullptr, 1);
        ventana.Imprimir();
        QCOMPARE(ventana.result(), int(QDialog::Rejected));
        QVERIFY(!impresion.abierto);
    }
};

QTEST_MAIN(TstDocumentosImpresos)
#include "tst_documentos_impresos.moc"
