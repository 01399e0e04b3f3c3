// The windows of the sales quotes and orders over a fresh company database:
// a quote and an order typed through the windows, a quote approved into
// orders in two steps, an order delivered with only what it still owes, the
// quote's state dialog, and the order shown from one of its incidents.
#include "ProgramaPrueba.h"
#include "framework/widgets/DBEdit.h"
#include "framework/widgets/DBRadioGroup.h"
#include "incidents/widgets/DocumentosIncidencia.h"
#include "master/widgets/PestanaSatelites.h"
#include "platform/dataset/RecordSet.h"
#include "sales/TfrmAlbaranVenta.h"
#include "sales/TfrmCambioEstadoPresupuestoVenta.h"
#include "sales/TfrmGestionPedidosVenta.h"
#include "sales/TfrmGestionPresupuestosVenta.h"
#include "sales/TfrmLineaPedidoVenta.h"
#include "sales/TfrmLineaPresupuestoVenta.h"
#include "sales/TfrmPedidoVenta.h"
#include "sales/TfrmPresupuestoVenta.h"
#include "sales/TmdlPedidosVenta.h"
#include "sales/TmdlPresupuestosVenta.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using testsupport::teclear;

namespace {

// Collects each action's text in the order given, keeping the '&' mnemonic markers, so a set of
// toolbar commands can be compared against one literal list.
QStringList textos(std::initializer_list<const QAction *> acciones)
{
    QStringList lista;
    for (const QAction *a : acciones)
        lista << a->text();
    return lista;
}

// Reads the horizontal header label of every column of the grid's model, from left to right.
QStringList cabeceras(const QTableView *rejilla)
{
    QStringList lista;
    for (int c = 0; c < rejilla->model()->columnCount(); ++c)
        lista << rejilla->model()->headerData(c, Qt::Horizontal).toString();
    return lista;
}

// The grid's quantities ("UDS") as the user reads them.
QStringList unidades(const QTableView *rejilla)
{
    // If no column is titled "UDS", indexOf gives -1, index(f, -1) is invalid, and every quantity
    // reads as empty. Each entry joins column 0 (the article) and the quantity, both trimmed, for
    // example "A1 5".
    const int columna = cabeceras(rejilla).indexOf(QStringLiteral("UDS"));
    QStringList lista;
    for (int f = 0; f < rejilla->model()->rowCount(); ++f)
        lista << rejilla->model()->index(f, 0).data().toString().trimmed() + ' '
                     + rejilla->model()->index(f, columna).data().toString().trimmed();
    return lista;
}

} // namespace

// Each private slot is a Qt Test case. Qt runs init before each case and cleanup after it, so
// every case starts from the same seeded rows.
class TstVentanasPedidos : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    // A line typed in the document window's line window: article and quantity.
    template<typename Linea, typename Documento>
    void annadirLinea(Documento &f, const QString &articulo, const QString &cantidad, QStringList *titulos = nullptr)
    {
        // The handler is registered before the trigger below so that it is in place when the line
        // window opens. Because it captures by value, it keeps its own copies of the article, the
        // quantity and the list pointer.
        alAbrirse<Linea>([=](Linea &l) {
            // When a list is given, the line window's title and heading are recorded before
            // anything is typed, in that order.
            if (titulos)
                *titulos << l.windowTitle() << l.lblTitulo->text();
            teclear(l.txtArticulo, articulo);
            teclear(l.txtCantidad, cantidad);
            l.btnAceptar->click();
        });
        f.pestanaLineas->accNueva->trigger();
    }

    // Numeric result of a one-value query, used for quantities, bases, stock and balances.
    double cifra(const QString &sql) { return valor(sql).toDouble(); }
    // Text result of a one-value query, trimmed so that surrounding blanks do not affect the
    // comparisons.
    QString texto(const QString &sql) { return valor(sql).toString().trimmed(); }

private slots:
    void init()
    {
        // Because this runs before every test, the rows below are created anew each time, and the
        // next free numbers (quote 3, order A 2) hold in every test.
        arrancar();
        ejecutar("INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Central')");
        ejecutar("INSERT INTO VENDEDOR (CODIGO, NOMBRE) VALUES ('V1', 'Ana')");
        // RECARGO_EQUIVALENCIA 'N' fits the total checked in presupuestoTecleado, which adds A1's
        // 16% VAT but not its 4% surcharge.
        ejecutar("INSERT INTO CLIENTE (CODIGO, NOMBRE, VENDEDOR, REGIMEN_IVA, RECARGO_EQUIVALENCIA, SALDO)"
                 " VALUES ('C1', 'Uno', 'V1', 1, 'N', 0)");
        // A1's PDTE_ENTREGAR of 6 equals the 10 − 4 units still owed by order A 1 below. Its stock
        // of 20 equals the W1 row in STOCK.
        ejecutar("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE, STOCK, PDTE_ENTREGAR)"
                 " VALUES ('A1', 'Tornillo', 10, 16, 4, 20, 6)");
        ejecutar("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE, STOCK, PDTE_ENTREGAR)"
                 " VALUES ('A7', 'Libro', 5, 7, 1, 0, 0)");
        ejecutar("INSERT INTO STOCK (CODIGO, ALMACEN, ARTICULO, STOCK) VALUES (1, 'W1', 'A1', 20)");
        // Quote 1 pending with 5 × A1 and 3 × A7; quote 2 fully approved.
        ejecutar("INSERT INTO PRESUPUESTO_VENTA (NUMERO, ESTADO, FECHA, CLIENTE, VENDEDOR, DESCUENTO, BASE1, BASE2)"
                 " VALUES (1, 'PENDIENTE', '2024-02-01', 'C1', 'V1', 0, 50, 15)");
        // Both lines of quote 1 start with CANTIDAD_APROBADA 0, so approval has the full 5 and 3
        // units to offer.
        ejecutar("INSERT INTO LINEA_PRESUPUESTO_VENTA (CODIGO, PRESUPUESTO, ARTICULO, CONCEPTO, CANTIDAD, PRECIO,"
                 " DESCUENTO, CANTIDAD_APROBADA, P_IVA, P_RE) VALUES (1, 1, 'A1', 'Tornillo', 5, 10, 0, 0, 16, 4)");
        ejecutar("INSERT INTO LINEA_PRESUPUESTO_VENTA (CODIGO, PRESUPUESTO, ARTICULO, CONCEPTO, CANTIDAD, PRECIO,"
                 " DESCUENTO, CANTIDAD_APROBADA, P_IVA, P_RE) VALUES (2, 1, 'A7', 'Libro', 3, 5, 0, 0, 7, 1)");
        // Quote 2 has no lines; its 'APROBADO' state is what turns Aprobar and Cambiar Estado off
        // for it.
        ejecutar("INSERT INTO PRESUPUESTO_VENTA (NUMERO, ESTADO, FECHA, CLIENTE) VALUES (2, 'APROBADO', '2024-02-02', 'C1')");
        // Order A 1, partly delivered: 10 × A1 of which 4 delivered, 5 × A7 all delivered.
        ejecutar("INSERT INTO PEDIDO_VENTA (SERIE, NUMERO, ESTADO, FECHA, CLIENTE, ALMACEN, DESCUENTO, DESCUENTO_PP,"
                 " BASE1, BASE2) VALUES ('A', 1, 'PARCIAL.ENTREG', '2024-02-03', 'C1', 'W1', 0, 0, 100, 25)");
        // The PEDIDO key is the series 'A' padded with blanks, followed by the number.
        // CodigoSeleccionado and verDocumento use this same text.
        ejecutar("INSERT INTO LINEA_PEDIDO_VENTA (CODIGO, PEDIDO, ARTICULO, DESCRIPCION, CANTIDAD, PRECIO, DESCUENTO,"
                 " CANTIDAD_ENTREGADA, PIVA, PRE) VALUES (1, 'A        1', 'A1', 'Tornillo', 10, 10, 0, 4, 16, 4)");
        ejecutar("INSERT INTO LINEA_PEDIDO_VENTA (CODIGO, PEDIDO, ARTICULO, DESCRIPCION, CANTIDAD, PRECIO, DESCUENTO,"
                 " CANTIDAD_ENTREGADA, PIVA, PRE) VALUES (2, 'A        1', 'A7', 'Libro', 5, 5, 0, 5, 7, 1)");
    }
    // Stops the program started by init, after every test.
    void cleanup() { parar(); }

    void presupuestoTecleado();
    void aprobarEnDosPedidos();
    // Supplies the rows for cambiarEstadoPresupuesto: grid row 0 is the pending quote 1, and row 1
    // is the approved quote 2.
    void cambiarEstadoPresupuesto_data();
    void cambiarEstadoPresupuesto();
    void pedidoTecleado();
    void entregaSoloLoPendiente();
    void seleccionDevuelveLaClave();
    void fichaDelPedidoDesdeUnaIncidencia();
};

// The browse window's commands, then a new quote typed from the keyboard:
// customer, one line by article; "Aceptar" stores header and lines.
void TstVentanasPedidos::presupuestoTecleado()
{
    TfrmGestionPresupuestosVenta g(nullptr, true);
    QVERIFY(g.Abrir(TfrmGestionPresupuestosVenta::kSqlPresupuestosVenta, false));
    QCOMPARE((QStringList{g.windowTitle(), g.lblTitulo->text()}),
             (QStringList{"PRESUPUESTOS DE VENTA", "PRESUPUESTOS DE VENTA"}));
    QCOMPARE(textos({g.accNuevo, g.accImprimir, g.accEstado, g.accAprobar, g.accEmail}),
             (QStringList{"&Nuevo", "&Imprimir", "&Cambiar Estado", "&Aprobar", "Emai&l"}));
    QCOMPARE(cabeceras(g.DBGrid1), (QStringList{"ESTADO", "NUMERO", "FECHA", "CLIENTE", "NCLIENTE"}));

    QStringList vistos;
    // Fills the new-quote window when accNuevo opens it. vistos collects what the window shows, in
    // the order compared below.
    alAbrirse<TfrmPresupuestoVenta>([this, &vistos](TfrmPresupuestoVenta &f) {
        vistos << f.windowTitle() << f.lblTitulo->text() << f.txtNumero->text()
               << textos({f.pestanaLineas->accNueva, f.pestanaLineas->accModificar, f.pestanaLineas->accEliminar,
                          f.pestanaLineas->accVer});
        teclear(f.txtCliente, QStringLiteral("C1"));
        // The line window's title and heading land in vistos between the line actions and the grid
        // headers.
        annadirLinea<TfrmLineaPresupuestoVenta>(f, "A1", "2", &vistos);
        vistos << cabeceras(f.pestanaLineas->rejilla) << f.txtTotal->text();
        f.btnAceptar->click();
    });
    g.accNuevo->trigger();
    // The number 000000003 follows quotes 1 and 2. The total 23,20 is 2 × 10 = 20 plus 16% VAT of
    // 3,20.
    QCOMPARE(vistos, (QStringList{"PRESUPUESTO DE VENTA", "PESUPUESTO DE VENTA", "000000003",
                                  "Añdir una linea al presupuesto", "Modificar la linea del presupuesto",
                                  "Eliminar lalinea del presupuesto", "er la linea del presupuesto",
                                  "LINEA DE PRESUPUESTO DE VENTA", "LINEA PRESUPUESTO VENTA", "ARTICULO", "CONCEPTO",
                                  "UDS", "PRECIO", "DESCUENTO", "IMPORTE", "APROBADA", "23,20"}));
    // The salesman is never typed; V1 comes from customer C1.
    QCOMPARE(texto("SELECT VENDEDOR FROM PRESUPUESTO_VENTA WHERE NUMERO = 3"), QStringLiteral("V1"));
    QCOMPARE(cifra("SELECT BASE1 FROM PRESUPUESTO_VENTA WHERE NUMERO = 3"), 20.0);
    QCOMPARE(texto("SELECT CONCEPTO FROM LINEA_PRESUPUESTO_VENTA WHERE PRESUPUESTO = 3"), QStringLiteral("Tornillo"));
    QCOMPARE(cifra("SELECT CANTIDAD FROM LINEA_PRESUPUESTO_VENTA WHERE PRESUPUESTO = 3"), 2.0);
    // Nothing approved is 0, which sums over the lines count.
    QCOMPARE(valor("SELECT CANTIDAD_APROBADA FROM LINEA_PRESUPUESTO_VENTA WHERE PRESUPUESTO = 3").isNull(), false);
    // The grid now holds the two seeded quotes plus quote 3.
    QCOMPARE(g.datos().rowCount(), 3);
}

// A first order takes only the first line (the user removes the other one),
// a second one is offered only what is left; the quote goes "PARCIAL.APROB"
// then "APROBADO", and "Aprobar" and "Cambiar Estado" are then refused.
void TstVentanasPedidos::aprobarEnDosPedidos()
{
    TfrmGestionPresupuestosVenta g(nullptr, true);
    QVERIFY(g.Abrir(TfrmGestionPresupuestosVenta::kSqlPresupuestosVenta, false));
    // Row 0 is the pending quote 1, for which Aprobar is enabled.
    g.datos().moveTo(0);
    QVERIFY(g.accAprobar->isEnabled());

    QStringList ofrecido;
    alAbrirse<TfrmPedidoVenta>([this, &ofrecido](TfrmPedidoVenta &f) {
        ofrecido << f.windowTitle() << f.txtCliente->text() << unidades(f.pestanaLineas->rejilla);
        // Row 1 is the A7 line. The confirmation is answered yes before the delete, so the order
        // keeps only A1 5.
        f.pestanaLineas->rejilla->setCurrentIndex(f.pestanaLineas->rejilla->model()->index(1, 0));
        dialogos().answer(true);
        f.pestanaLineas->accEliminar->trigger();
        f.btnAceptar->click();
    });
    g.accAprobar->trigger();
    QCOMPARE(ofrecido, (QStringList{"PEDIDO DE VENTA", "C1", "A1 5", "A7 3"}));
    QCOMPARE(texto("SELECT ESTADO FROM PRESUPUESTO_VENTA WHERE NUMERO = 1"), QStringLiteral("PARCIAL.APROB"));
    QCOMPARE(cifra("SELECT CANTIDAD_APROBADA FROM LINEA_PRESUPUESTO_VENTA WHERE CODIGO = 1"), 5.0);
    QCOMPARE(cifra("SELECT CANTIDAD_APROBADA FROM LINEA_PRESUPUESTO_VENTA WHERE CODIGO = 2"), 0.0);
    // The 6 units already pending plus the 5 just ordered give 11.
    QCOMPARE(cifra("SELECT PDTE_ENTREGAR FROM ARTICULO WHERE CODIGO = 'A1'"), 11.0);
    // The new order takes number 2 in series A, after the seeded order A 1.
    QCOMPARE(cifra("SELECT CANTIDAD FROM LINEA_PEDIDO_VENTA WHERE PEDIDO = 'A        2'"), 5.0);
    QCOMPARE(cifra("SELECT PRESUPUESTO FROM PEDIDO_VENTA WHERE NUMERO = 2"), 1.0);
    // The list shows the new state, on the same quote.
    QCOMPARE(g.datos().value("ESTADO").toString().trimmed(), QStringLiteral("PARCIAL.APROB"));
    // Still enabled, because A7's 3 units remain unapproved.
    QVERIFY(g.accAprobar->isEnabled());

    ofrecido.clear();
    alAbrirse<TfrmPedidoVenta>([&ofrecido](TfrmPedidoVenta &f) {
        ofrecido << unidades(f.pestanaLineas->rejilla);
        f.btnAceptar->click();
    });
    g.accAprobar->trigger();
    // Only A7 is offered, since A1's line already has CANTIDAD_APROBADA 5.
    QCOMPARE(ofrecido, (QStringList{"A7 3"}));
    QCOMPARE(texto("SELECT ESTADO FROM PRESUPUESTO_VENTA WHERE NUMERO = 1"), QStringLiteral("APROBADO"));
    QCOMPARE(cifra("SELECT CANTIDAD_APROBADA FROM LINEA_PRESUPUESTO_VENTA WHERE CODIGO = 2"), 3.0);
    // After the refresh the grid stays on quote 1.
    QCOMPARE(g.datos().value("NUMERO").toInt(), 1);
    QVERIFY(!g.accAprobar->isEnabled());
    QVERIFY(!g.accEstado->isEnabled());
    // Modificar stays available while Aprobar and Cambiar Estado are off.
    QVERIFY(g.accModificar->isEnabled());
}

void TstVentanasPedidos::cambiarEstadoPresupuesto_data()
{
    QTest::addColumn<int>("fila");
    QTest::addColumn<bool>("habilitado");
    QTest::newRow("pendiente") << 0 << true;
    QTest::newRow("aprobado") << 1 << false;
}

// "PASADO A CLIENTE" stores "PASADO"; an approved quote keeps its state.
void TstVentanasPedidos::cambiarEstadoPresupuesto()
{
    QFETCH(int, fila);
    QFETCH(bool, habilitado);
    TfrmGestionPresupuestosVenta g(nullptr, true);
    QVERIFY(g.Abrir(TfrmGestionPresupuestosVenta::kSqlPresupuestosVenta, false));
    g.datos().moveTo(fila);
    QCOMPARE(g.accEstado->isEnabled(), habilitado);
    QCOMPARE(g.accAprobar->isEnabled(), habilitado);
    // For the approved quote, the test only checks that both actions are off.
    if (!habilitado)
        return;
    QStringList vistos;
    alAbrirse<TfrmCambioEstadoPresupuestoVenta>([&vistos](TfrmCambioEstadoPresupuestoVenta &d) {
        vistos << d.windowTitle();
        for (int i = 0; i < 3; ++i)
            vistos << d.rgEstado->boton(i)->text();
        // Button 1 is "PASADO A CLIENTE"; the stored state is the shorter "PASADO".
        d.rgEstado->boton(1)->click();
        d.btnAceptar->click();
    });
    g.accEstado->trigger();
    QCOMPARE(vistos, (QStringList{"CAMBIAR ESTADO PRESUPUESTO VENTA", "PENDIENTE", "PASADO A CLIENTE", "RECHAZADO"}));
    QCOMPARE(texto("SELECT ESTADO FROM PRESUPUESTO_VENTA WHERE NUMERO = 1"), QStringLiteral("PASADO"));
}

// A new order typed from the keyboard: customer, a line, the customer's
// reference and an amount paid at once; storing it raises the article's
// pending deliveries and collects the amount. Modified
// later, its warehouse may still change.
void TstVentanasPedidos::pedidoTecleado()
{
    TfrmGestionPedidosVenta g(nullptr, true);
    QVERIFY(g.Abrir(TfrmGestionPedidosVenta::kSqlPedidosVenta, false));
    QCOMPARE((QStringList{g.windowTitle(), g.lblTitulo->text()}),
             (QStringList{"PEDIDOS DE VENTA", "PEDIDOS DE VENTA"}));
    QCOMPARE(textos({g.accNuevo, g.accImprimir, g.accEntregar, g.accEmail}),
             (QStringList{"&Nuevo", "&Imprimir", "&Entrega", "Emai&l"}));
    QCOMPARE(cabeceras(g.DBGrid1),
             (QStringList{"ESTADO", "REFERENCIA", "SERIE", "NUMERO", "FECHA", "CLIENTE", "NCLIENTE"}));

    QStringList vistos;
    alAbrirse<TfrmPedidoVenta>([this, &vistos](TfrmPedidoVenta &f) {
        // The number is 000000002 because order A 1 already exists.
        vistos << f.windowTitle() << f.lblTitulo->text() << f.txtNumero->text();
        teclear(f.txtCliente, QStringLiteral("C1"));
        annadirLinea<TfrmLineaPedidoVenta>(f, "A1", "4", &vistos);
        teclear(f.txtReferencia, QStringLiteral("REF-77"));
        // The amount is typed with a comma as the decimal separator; it is stored as 25.50.
        teclear(f.txtEntregado, QStringLiteral("25,50"));
        // Only the last header is checked, the delivered-quantity column.
        vistos << cabeceras(f.pestanaLineas->rejilla).last();
        f.btnAceptar->click();
    });
    g.accNuevo->trigger();
    QCOMPARE(vistos, (QStringList{"PEDIDO DE VENTA", "PEDIDO DE VENTA", "000000002", "LINEA DE VENTA",
                                  "LINEA DE PEDIDO DE VENTA", "ENTREGADA"}));
    QCOMPARE(texto("SELECT REFERENCIA FROM PEDIDO_VENTA WHERE NUMERO = 2"), QStringLiteral("REF-77"));
    QCOMPARE(texto("SELECT ESTADO FROM PEDIDO_VENTA WHERE NUMERO = 2"), QStringLiteral("PENDIENTE"));
    // 4 units × price 10 give a base of 40.
    QCOMPARE(cifra("SELECT BASE1 FROM PEDIDO_VENTA WHERE NUMERO = 2"), 40.0);
    // The seeded 6 pending units plus the 4 just ordered give 10.
    QCOMPARE(cifra("SELECT PDTE_ENTREGAR FROM ARTICULO WHERE CODIGO = 'A1'"), 10.0);
    // What the customer paid at once is collected, against no invoice.
    QCOMPARE(texto("SELECT ESTADO || '/' || TRIM(CLIENTE) || '/' || IMPORTE FROM COBRO WHERE FACTURA IS NULL OR FACTURA = ''"),
             QStringLiteral("COBRADO/C1/25.50"));
    // The balance starts at 0; the 25,50 collected brings it down to -25.5.
    QCOMPARE(cifra("SELECT SALDO FROM CLIENTE WHERE CODIGO = 'C1'"), -25.5);
    // Nothing has been delivered yet, so all 4 ordered units are still owed.
    QCOMPARE(valor("SELECT SUM(CANTIDAD - CANTIDAD_ENTREGADA) FROM LINEA_PEDIDO_VENTA WHERE PEDIDO = 'A        2'")
                 .toDouble(),
             4.0);

    bool almacenEditable = false;
    alAbrirse<TfrmPedidoVenta>([&almacenEditable](TfrmPedidoVenta &f) {
        // The warehouse counts as editable only if its field is enabled and its search button is
        // visible.
        almacenEditable = f.txtAlmacen->isEnabled() && f.BuscarAlmacen->isVisible();
        teclear(f.txtAlmacen, QStringLiteral("W1"));
        f.btnAceptar->click();
    });
    g.accModificar->trigger();
    QVERIFY(almacenEditable);
    QCOMPARE(texto("SELECT ALMACEN FROM PEDIDO_VENTA WHERE NUMERO = 2"), QStringLiteral("W1"));
}

// "Entrega" on a partly delivered order offers only what it still owes;
// storing the note takes it from stock and completes the order, after which
// "Entrega" is refused.
void TstVentanasPedidos::entregaSoloLoPendiente()
{
    TfrmGestionPedidosVenta g(nullptr, true);
    QVERIFY(g.Abrir(TfrmGestionPedidosVenta::kSqlPedidosVenta, false));
    // The seeded order A 1 is in 'PARCIAL.ENTREG' state, so Entrega is enabled on the first row.
    QVERIFY(g.accEntregar->isEnabled());
    QStringList ofrecido;
    alAbrirse<TfrmAlbaranVenta>([&ofrecido](TfrmAlbaranVenta &f) {
        ofrecido << f.txtCliente->text() << f.txtAlmacen->text() << unidades(f.pestanaLineas->rejilla);
        f.btnAceptar->click();
    });
    g.accEntregar->trigger();
    // A1 still owes 10 − 4 = 6 units. A7 is fully delivered (5 of 5) and is left out. The customer
    // and the warehouse come from the order.
    QCOMPARE(ofrecido, (QStringList{"C1", "W1", "A1 6"}));
    // The note is the first one, so it has number 1, and it records the order's padded key.
    QCOMPARE(texto("SELECT PEDIDO FROM ALBARAN_VENTA WHERE NUMERO = 1"), QStringLiteral("A        1"));
    QCOMPARE(cifra("SELECT CANTIDAD_ENTREGADA FROM LINEA_PEDIDO_VENTA WHERE CODIGO = 1"), 10.0);
    QCOMPARE(texto("SELECT ESTADO FROM PEDIDO_VENTA WHERE NUMERO = 1"), QStringLiteral("ENTREGADO"));
    // Stock in W1 falls from 20 to 14, and A1's PDTE_ENTREGAR falls from 6 to 0.
    QCOMPARE(cifra("SELECT STOCK FROM STOCK WHERE ALMACEN = 'W1' AND ARTICULO = 'A1'"), 14.0);
    QCOMPARE(cifra("SELECT PDTE_ENTREGAR FROM ARTICULO WHERE CODIGO = 'A1'"), 0.0);
    QCOMPARE(g.datos().value("ESTADO").toString().trimmed(), QStringLiteral("ENTREGADO"));
    // Once the order is ENTREGADO, Entrega is off for it.
    QVERIFY(!g.accEntregar->isEnabled());
}

// Other windows name a quote by its number and an order by its key.
void TstVentanasPedidos::seleccionDevuelveLaClave()
{
    TfrmGestionPresupuestosVenta p(nullptr, true);
    // Opened with its second argument true; accSeleccionar then sets what CodigoSeleccionado
    // returns.
    QVERIFY(p.Abrir(TfrmGestionPresupuestosVenta::kSqlPresupuestosVenta, true));
    // Row 1 is quote 2, and only its number, "2", is returned.
    p.datos().moveTo(1);
    p.accSeleccionar->trigger();
    QCOMPARE(p.CodigoSeleccionado(), QStringLiteral("2"));

    TfrmGestionPedidosVenta o(nullptr, true);
    QVERIFY(o.Abrir(TfrmGestionPedidosVenta::kSqlPedidosVenta, true));
    // Without a move, the current row is the seeded order, returned as its full key including the
    // padded series.
    o.accSeleccionar->trigger();
    QCOMPARE(o.CodigoSeleccionado(), QStringLiteral("A        1"));
}

// "Ver la ficha del documento" of an order's incident shows the order, in
// view mode, with its lines.
void TstVentanasPedidos::fichaDelPedidoDesdeUnaIncidencia()
{
    QStringList vistos;
    // No browse window is involved; the handler sees the order window that verDocumento opens from
    // the key alone.
    alAbrirse<TfrmPedidoVenta>([&vistos](TfrmPedidoVenta &f) {
        vistos << f.txtNumero->text() << QString::number(f.pestanaLineas->rejilla->model()->rowCount())
               << (f.modo() == TfrmRegistro::Modo::Ver ? "ver" : "editable");
        f.btnAceptar->click();
    });
    incidencias::verDocumento(nullptr, QStringLiteral("V"), QStringLiteral("P"), QStringLiteral("A        1"));
    // The order shows its two seeded lines, and the window is in view mode rather than edit mode.
    QCOMPARE(vistos, (QStringList{"000000001", "2", "ver"}));
}

// Q_OBJECT is declared in this .cpp, so the moc output is included after QTEST_MAIN builds main.
QTEST_MAIN(TstVentanasPedidos)
#include "tst_ventanas_pedidos.moc"
