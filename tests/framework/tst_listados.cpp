// The listing windows: the statement their filters make (through
// "Aceptar", as the report will read it, and checked against the database),
// a date that is not a date, the search buttons, and whole listings printed
// to PDF from the shipped report project.
#include "ProgramaPrueba.h"
#include "TextoPdf.h"
#include "TestEnvironment.h"
#include "VentanasModales.h"
#include "app/Sesion.h"
#include "framework/TfrmGestion.h"
#include "framework/TfrmImprimir.h"
#include "master/TfrmListadoClientes.h"
#include "master/TfrmListadoCuentas.h"
#include "master/TfrmListadoFormasPago.h"
#include "master/TfrmListadoProveedores.h"
#include "master/TfrmListadoResponsablesAlmacen.h"
#include "master/TfrmListadoResponsablesCompras.h"
#include "master/TfrmListadoVendedores.h"
#include "platform/dataset/RecordSet.h"
#include "platform/reports/Proyecto.h"
#include "sales/TfrmListadoAlbaranesVenta.h"
#include "sales/TfrmListadoCobros.h"
#include "sales/TfrmListadoFacturasVenta.h"
#include "sales/TfrmListadoPedidosVenta.h"
#include "sales/TfrmListadoPresupuestosVenta.h"
#include "warehouse/TfrmEtiquetasArticulos.h"
#include "warehouse/TfrmListadoAlmacenes.h"
#include "warehouse/TfrmListadoArticulos.h"
#include "warehouse/TfrmListadoFamilias.h"
#include "warehouse/TfrmListadoMovimientosAlmacen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

using Fabrica = std::function<TfrmListado *()>;

// Builds a factory for one listing window type; each call of the returned lambda creates a new
// window with no parent, so whoever calls it owns the window and must delete it.
template <typename T>
Fabrica fabrica()
{
    return [] { return new T(nullptr); };
}

// Every listing window, by the name the cases use.
TfrmListado *crearVentana(const QString &nombre)
{
    // Built once, on the first call, and shared by every later call; the keys are the names the
    // data rows use, accents and dots included, so a row's window name must match one of them
    // exactly.
    static const QHash<QString, Fabrica> ventanas{
        {QStringLiteral("clientes"), fabrica<TfrmListadoClientes>()},
        {QStringLiteral("proveedores"), fabrica<TfrmListadoProveedores>()},
        {QStringLiteral("vendedores"), fabrica<TfrmListadoVendedores>()},
        {QStringLiteral("resp. compras"), fabrica<TfrmListadoResponsablesCompras>()},
        {QStringLiteral("resp. almacén"), fabrica<TfrmListadoResponsablesAlmacen>()},
        {QStringLiteral("formas de pago"), fabrica<TfrmListadoFormasPago>()},
        {QStringLiteral("cuentas"), fabrica<TfrmListadoCuentas>()},
        {QStringLiteral("familias"), fabrica<TfrmListadoFamilias>()},
        {QStringLiteral("artículos"), fabrica<TfrmListadoArticulos>()},
        {QStringLiteral("etiquetas"), fabrica<TfrmEtiquetasArticulos>()},
        {QStringLiteral("almacenes"), fabrica<TfrmListadoAlmacenes>()},
        {QStringLiteral("movimientos"), fabrica<TfrmListadoMovimientosAlmacen>()},
        {QStringLiteral("albaranes"), fabrica<TfrmListadoAlbaranesVenta>()},
        {QStringLiteral("facturas"), fabrica<TfrmListadoFacturasVenta>()},
        {QStringLiteral("cobros"), fabrica<TfrmListadoCobros>()},
        {QStringLiteral("presupuestos"), fabrica<TfrmListadoPresupuestosVenta>()},
        {QStringLiteral("pedidos"), fabrica<TfrmListadoPedidosVenta>()},
    };
    // An unknown name gives a default-constructed std::function, and calling that throws
    // std::bad_function_call instead of returning a null window.
    return ventanas.value(nombre)();
}

// Fills boxes given as "objectName=text" (a drop-down list: the entry of
// that text) and clears the named check boxes.
void rellenar(TfrmListado &ventana, const QStringList &cajas, const QStringList &sinMarcar)
{
    // Boxes are filled in the order given, but the order of the clauses in the statement comes
    // from the window itself: in "comilla en un código" CUENTA is filled first, yet the CODIGO
    // clause comes first.
    for (const QString &caja : cajas) {
        // With no '=' in the entry, indexOf gives -1, so left(-1) and mid(0) both give the whole
        // string and the text written is the name itself; "cboSERIE=" gives an empty text.
        const qsizetype igual = caja.indexOf(u'=');
        // A drop-down list with that name takes priority; only if there is none is a line edit
        // looked up.
        if (auto *lista = ventana.findChild<QComboBox *>(caja.left(igual))) {
            // An empty text after '=' selects the list's blank entry, which is how "albaranes sin
            // ningún estado" puts the series back to every series.
            const int entrada = lista->findText(caja.mid(igual + 1));
            // A text the list does not offer fails the test with the entry as its message, rather
            // than silently leaving the current selection.
            QVERIFY2(entrada >= 0, qPrintable(caja));
            lista->setCurrentIndex(entrada);
            continue;
        }
        // Anything that is not a drop-down list must be a line edit; any other kind of widget, or
        // a misspelt name, fails here.
        auto *edit = ventana.findChild<QLineEdit *>(caja.left(igual));
        QVERIFY2(edit, qPrintable(caja));
        edit->setText(caja.mid(igual + 1));
    }
    // Each named box has to exist and start checked, so a row also shows that every state or
    // regime box is ticked by default.
    for (const QString &nombre : sinMarcar) {
        auto *marca = ventana.findChild<QCheckBox *>(nombre);
        QVERIFY2(marca && marca->isChecked(), qPrintable(nombre));
        marca->setChecked(false);
    }
}

using testsupport::textoPdf;

} // namespace

// The fixture comes from ProgramaPrueba through private inheritance: init starts it, copies the
// report project into carpeta() and opens a session on company "01"; cleanup drops the session and
// stops it again, so every test function runs on its own fresh setup.
class TstListados : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    std::unique_ptr<Sesion> m_sesion;

    // Runs the statements one by one, in the given order, against the company database; the order
    // matters, because the customer is inserted before the documents that name it and the UPDATE
    // in "facturas" only reaches rows already inserted.
    void ejecutarTodas(const QStringList &sentencias)
    {
        for (const QString &sql : sentencias)
            empresa().execute(sql);
    }

private slots:
    // Runs once, before the first test function, rather than once per function.
    void initTestCase() { testsupport::initFirebird(); }

    void init()
    {
        arrancar(false);
        // QFile::copy never overwrites, so this passes only if carpeta() holds no copy from an
        // earlier test; the listings read their reports from this copy.
        QVERIFY(QFile::copy(QFINDTESTDATA("../../reports/Listados.rav"), carpeta() + QStringLiteral("Listados.rav")));
        m_sesion = std::make_unique<Sesion>(conexiones());
        // Every window below works on company "01"; if it cannot be set, the test function stops
        // here.
        QVERIFY(m_sesion->EstablecerEmpresa(QStringLiteral("01")));
    }

    void cleanup()
    {
        // The session is released before parar() so it does not outlive the connections it was
        // created from.
        m_sesion.reset();
        parar();
    }

    // "Aceptar" sets the statement on the record set without opening it,
    // runs the print dialog on the window's report and closes afterwards.
    void sentencia_data()
    {
        // Each row names a window, the boxes to fill, the check boxes to clear, the report the
        // print dialog must be asked for and the exact statement expected.
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QStringList>("cajas");
        QTest::addColumn<QStringList>("sinMarcar");
        QTest::addColumn<QString>("informe");
        QTest::addColumn<QString>("sentencia");

        // With nothing filled and nothing cleared, no WHERE is written at all, just the bare
        // SELECT on the table.
        QTest::newRow("todo vacío") << "familias" << QStringList() << QStringList() << "Listado_Familias"
                                    << "SELECT * FROM FAMILIA";
        // A bound that is given alone becomes a single clause; the empty lower bound adds nothing.
        QTest::newRow("solo hasta") << "familias" << QStringList{"txtHastaCODIGO=F9"} << QStringList()
                                    << "Listado_Familias" << "SELECT * FROM FAMILIA WHERE (CODIGO <= 'F9')";
        QTest::newRow("rango y vendedor")
            << "clientes" << QStringList{"txtDesdeCODIGO=A1", "txtHastaCODIGO=B2", "txtVENDEDOR=V1"} << QStringList()
            << "Listado_Clientes"
            << "SELECT * FROM CLIENTE WHERE (CODIGO >= 'A1') AND (CODIGO <= 'B2') AND (VENDEDOR = 'V1')";
        // Each cleared box becomes a "<>" clause on its own value: chkGENERAL excludes regime 1
        // and chkEXENTO excludes regime 0, so clearing both leaves only the other regimes.
        QTest::newRow("sin régimen") << "clientes" << QStringList() << QStringList{"chkGENERAL", "chkEXENTO"}
                                     << "Listado_Clientes"
                                     << "SELECT * FROM CLIENTE WHERE (REGIMEN_IVA <> 1) AND (REGIMEN_IVA <> 0)";
        QTest::newRow("proveedores") << "proveedores" << QStringList{"txtRESPONSABLE=R1", "txtFORMA_PAGO=CONT"}
                                     << QStringList{"chkEXENTO"} << "Listado_Proveedores"
                                     << "SELECT * FROM PROVEEDOR WHERE (RESPONSABLE = 'R1') AND (FORMA_PAGO = 'CONT') "
                                        "AND (REGIMEN_IVA <> 0)";
        // Every single quote in a value is doubled, so "O'B" becomes 'O''B' and the text ' OR ''='
        // stays one literal instead of changing the statement.
        QTest::newRow("comilla en un código")
            << "formas de pago" << QStringList{"txtCUENTA=O'B", "txtDesdeCODIGO=' OR ''='"} << QStringList()
            << "Listado_FormasPago"
            << "SELECT * FROM FORMA_PAGO WHERE (CODIGO >= ''' OR ''''=''') AND (CUENTA = 'O''B')";
        // A box holding only spaces counts as empty and adds no clause.
        QTest::newRow("blancos") << "cuentas" << QStringList{"txtDesdeCODIGO=   "} << QStringList() << "Listado_Cuentas"
                                 << "SELECT * FROM CUENTA_BANCARIA";
        // Dates are read day first: "1/2/26" gives 2026-02-01, so a two-digit year is taken as
        // 20xx, and dots are accepted as separators; in the statement they are written as
        // 'yyyy-MM-dd'.
        QTest::newRow("fechas y tipo")
            << "movimientos" << QStringList{"txtDesdeFECHA=1/2/26", "txtHastaFECHA=31.12.2026", "txtALMACEN=A1"}
            << QStringList{"chkSALIDA"} << "Listado_Movimientos_Almacen"
            << "SELECT * FROM MOVIMIENTO_ALMACEN WHERE (FECHA >= '2026-02-01') AND (FECHA <= '2026-12-31') "
               "AND (ALMACEN = 'A1') AND (TIPO <> 'S')";
        QTest::newRow("artículos por familia")
            << "artículos" << QStringList{"txtDesdeFAMILIA=F1", "txtHastaFAMILIA=F3"} << QStringList()
            << "Listado_Articulos" << "SELECT * FROM ARTICULO WHERE (FAMILIA >= 'F1') AND (FAMILIA <= 'F3')";
        QTest::newRow("etiquetas") << "etiquetas" << QStringList{"txtDesdeCODIGO=A"} << QStringList()
                                   << "Etiquetas_Articulos" << "SELECT * FROM ARTICULO WHERE (CODIGO >= 'A')";
        // The documents' series restricts when one is chosen; the blank entry
        // at the top of the list puts it back to every series.
        QTest::newRow("albaranes sin filtros") << "albaranes" << QStringList() << QStringList()
                                               << "Listado_Albaranes_Venta" << "SELECT * FROM ALBARAN_VENTA";
        // Shows the clause order of a document listing: ranges first, then the chosen series, then
        // one exclusion for each cleared state.
        QTest::newRow("albaranes con todo")
            << "albaranes"
            << QStringList{"txtDesdeFECHA=1/3/2026", "txtHastaCLIENTE=C9", "cboSERIE=B"}
            << QStringList{"chkHECHO", "chkFACTURADO"} << "Listado_Albaranes_Venta"
            << "SELECT * FROM ALBARAN_VENTA WHERE (FECHA >= '2026-03-01') AND (CLIENTE <= 'C9') AND (SERIE = 'B') "
               "AND (ESTADO <> 'HECHO') AND (ESTADO <> 'FACTURADO')";
        // Clearing every state keeps all the exclusions, so the statement matches no document; the
        // empty series adds no clause.
        QTest::newRow("albaranes sin ningún estado")
            << "albaranes" << QStringList{"cboSERIE="} << QStringList{"chkPENDIENTE", "chkHECHO", "chkFACTURADO"}
            << "Listado_Albaranes_Venta"
            << "SELECT * FROM ALBARAN_VENTA WHERE (ESTADO <> 'PENDIENTE') AND (ESTADO <> 'HECHO') "
               "AND (ESTADO <> 'FACTURADO')";
        QTest::newRow("facturas")
            << "facturas" << QStringList{"txtHastaFECHA=31/12/2026", "txtDesdeCLIENTE=C1", "cboSERIE=A"}
            << QStringList() << "Listado_Facturas_Venta"
            << "SELECT * FROM FACTURA_VENTA WHERE (FECHA <= '2026-12-31') AND (CLIENTE >= 'C1') AND (SERIE = 'A')";
        // Quotes have no series; every state of a quote or an order has its
        // box, so clearing them all lists nothing.
        QTest::newRow("presupuestos")
            << "presupuestos" << QStringList{"txtDesdeFECHA=1/3/2026", "txtDesdeCLIENTE=C1", "txtHastaCLIENTE=C2"}
            << QStringList{"chkPASADO"} << "Listado_Presupuestos_Venta"
            << "SELECT * FROM PRESUPUESTO_VENTA WHERE (FECHA >= '2026-03-01') AND (CLIENTE >= 'C1') "
               "AND (CLIENTE <= 'C2') AND (ESTADO <> 'PASADO')";
        // The state boxes are named after the stored values, dots included, as in
        // chkPARCIAL.APROB.
        QTest::newRow("presupuestos sin ningún estado")
            << "presupuestos" << QStringList()
            << QStringList{"chkPENDIENTE", "chkPASADO", "chkAPROBADO", "chkPARCIAL.APROB", "chkRECHAZADO"}
            << "Listado_Presupuestos_Venta"
            << "SELECT * FROM PRESUPUESTO_VENTA WHERE (ESTADO <> 'PENDIENTE') AND (ESTADO <> 'PASADO') "
               "AND (ESTADO <> 'APROBADO') AND (ESTADO <> 'PARCIAL.APROB') AND (ESTADO <> 'RECHAZADO')";
        QTest::newRow("pedidos")
            << "pedidos" << QStringList{"txtHastaFECHA=31/3/2026", "txtHastaCLIENTE=C9", "cboSERIE=B"}
            << QStringList{"chkENTREGADO"} << "Listado_Pedidos_Venta"
            << "SELECT * FROM PEDIDO_VENTA WHERE (FECHA <= '2026-03-31') AND (CLIENTE <= 'C9') AND (SERIE = 'B') "
               "AND (ESTADO <> 'ENTREGADO')";
        QTest::newRow("pedidos sin ningún estado")
            << "pedidos" << QStringList() << QStringList{"chkPENDIENTE", "chkENTREGADO", "chkPARCIAL.ENTREG"}
            << "Listado_Pedidos_Venta"
            << "SELECT * FROM PEDIDO_VENTA WHERE (ESTADO <> 'PENDIENTE') AND (ESTADO <> 'ENTREGADO') "
               "AND (ESTADO <> 'PARCIAL.ENTREG')";
        QTest::newRow("cobros por vencimiento")
            << "cobros"
            << QStringList{"txtDesdeFECHA_VENCIMIENTO=1/4/2026", "txtDesdeCLIENTE=C1", "txtHastaCLIENTE=C2",
                           "txtCUENTA=B1"}
            << QStringList{"chkCOBRADO"} << "Listado_Cobros"
            << "SELECT * FROM COBRO WHERE (FECHA_VENCIMIENTO >= '2026-04-01') AND (CLIENTE >= 'C1') "
               "AND (CLIENTE <= 'C2') AND (CUENTA = 'B1') AND (ESTADO <> 'COBRADO')";
    }

    // Fills the window, answers the print dialog with Cancel, presses "Aceptar", then checks the
    // report asked for, the statement, that the record set is still closed, that the window has
    // closed and that no message was shown.
    void sentencia()
    {
        QFETCH(QString, ventana);
        QFETCH(QStringList, cajas);
        QFETCH(QStringList, sinMarcar);
        QFETCH(QString, informe);
        QFETCH(QString, sentencia);
        // The window is owned here, so it is deleted when the function returns, even after a
        // failed check.
        std::unique_ptr<TfrmListado> listado(crearVentana(ventana));
        listado->show();
        rellenar(*listado, cajas, sinMarcar);
        QString pedido;
        QObject espera; // a wait that never fires ends here, not in a later test
        // The handler records which report the dialog was opened for and cancels it, so nothing is
        // printed.
        testsupport::alAbrirse<TfrmImprimir>(&espera, [&pedido](TfrmImprimir &imprimir) {
            pedido = imprimir.txtNombreInforme->text();
            imprimir.btnCancelar->click();
        });
        // The checks after this line only hold if the handler has already run by the time click()
        // returns.
        listado->btnAceptar->click();

        QCOMPARE(pedido, informe);
        QCOMPARE(listado->consulta->commandText(), sentencia);
        QVERIFY(!listado->consulta->isOpen());
        QVERIFY(!listado->isVisible());
        // Cancelling the print dialog must not show any message of its own.
        QCOMPARE(dialogos().shown, QStringList());
        // The database reads it as it is, quotes and dates included.
        listado->consulta->open();
        // Opening the statement here makes the database parse it; no rows are inserted in this
        // test, so a valid statement gives zero rows.
        QCOMPARE(listado->consulta->rowCount(), 0);
    }

    // Said before anything runs; the window stays open to correct it.
    void fechaIlegible_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::newRow("día que no existe") << "txtDesdeFECHA" << "31/02/2026";
        QTest::newRow("palabra") << "txtHastaFECHA" << "mañana";
        QTest::newRow("mes 13") << "txtHastaFECHA" << "1/13/2026";
    }

    // The date check must reject "31/02/2026" rather than rolling it over into March, and must
    // reject month 13 rather than reading the text month first.
    void fechaIlegible()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        std::unique_ptr<TfrmListado> listado(crearVentana(QStringLiteral("movimientos")));
        listado->show();
        // The box and its text are joined into the "objectName=text" form that rellenar expects.
        rellenar(*listado, {caja + u'=' + texto}, {});
        bool impreso = false;
        QObject espera; // a wait that never fires ends here, not in a later test
        testsupport::alAbrirse<TfrmImprimir>(&espera, [&impreso](TfrmImprimir &imprimir) {
            impreso = true;
            imprimir.btnCancelar->click();
        });
        listado->btnAceptar->click();

        // Exactly one error is shown, quoting the text as typed.
        QCOMPARE(dialogos().errors, QStringList{QStringLiteral("'%1' no es una fecha valida").arg(texto)});
        QVERIFY(listado->isVisible());
        QVERIFY(!impreso);
        // An empty statement shows that dates are checked before any statement is built, so a bad
        // date leaves the record set untouched.
        QVERIFY(listado->consulta->commandText().isEmpty());
    }

    // The search opens the entity's browse window in select mode on every
    // row, without its editing commands; a choice is written into the box,
    // closing without one leaves the box as it was.
    void busqueda_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QString>("elegido");
        QTest::addColumn<QString>("queda");

        // The same two sellers serve three of the rows; every row's statements are inserted before
        // its window opens.
        const QStringList vendedores{"INSERT INTO VENDEDOR (CODIGO, NOMBRE) VALUES ('V1', 'Ana')",
                                     "INSERT INTO VENDEDOR (CODIGO, NOMBRE) VALUES ('V2', 'Luis')"};
        QTest::newRow("elige") << "vendedores" << "BuscarHastaCODIGO" << "txtHastaCODIGO" << vendedores << "V2"
                               << "V2";
        // An empty choice makes the handler close the browse window, and the box must keep the
        // "ANTES" it held.
        QTest::newRow("cierra sin elegir")
            << "vendedores" << "BuscarDesdeCODIGO" << "txtDesdeCODIGO" << vendedores << "" << "ANTES";
        QTest::newRow("vendedor de clientes") << "clientes" << "BuscarVENDEDOR" << "txtVENDEDOR" << vendedores << "V1"
                                              << "V1";
        QTest::newRow("artículos sin etiquetas")
            << "artículos" << "BuscarDesdeCODIGO" << "txtDesdeCODIGO"
            << QStringList{"INSERT INTO ARTICULO (CODIGO, DESCRIPCION) VALUES ('A1', 'Tuerca')"} << "A1" << "A1";
    }

    // The browse window is driven from the handler: it records which editing commands are visible
    // and how many rows are shown, then either closes or moves to the wanted code and selects it.
    void busqueda()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, boton);
        QFETCH(QString, caja);
        QFETCH(QStringList, filas);
        QFETCH(QString, elegido);
        QFETCH(QString, queda);
        // The rows go in first, so the browse window finds them when it opens.
        ejecutarTodas(filas);
        std::unique_ptr<TfrmListado> listado(crearVentana(ventana));
        listado->show();
        // "ANTES" marks the box, so the check at the end tells a written choice apart from an
        // untouched box.
        listado->findChild<QLineEdit *>(caja)->setText(QStringLiteral("ANTES"));
        QStringList visibles;
        // Starting at -1 tells "handler never ran" apart from a browse window that opened with
        // zero rows.
        int filasVistas = -1;
        QObject espera; // a wait that never fires ends here, not in a later test
        testsupport::alAbrirse<TfrmGestion>(&espera, [&](TfrmGestion &gestion) {
            // An action that is missing counts the same as a hidden one; only actions that exist
            // and are visible are recorded.
            for (const char *nombre : {"accNuevo", "accEliminar", "accModificar", "accListar", "accEtiquetas"})
                if (auto *accion = gestion.findChild<QAction *>(QLatin1String(nombre)); accion && accion->isVisible())
                    visibles << QLatin1String(nombre);
            // Must equal the number of inserted rows, which shows the browse window opens
            // unfiltered, on every row.
            filasVistas = gestion.datos().rowCount();
            if (elegido.isEmpty()) {
                gestion.accCerrar->trigger();
                return;
            }
            // Moves the cursor to the row whose trimmed CODIGO matches; if no row matches, the
            // loop ends on the last row and that row is the one selected.
            for (int fila = 0; fila < gestion.datos().rowCount(); ++fila) {
                gestion.datos().moveTo(fila);
                if (gestion.datos().value(QStringLiteral("CODIGO")).toString().trimmed() == elegido)
                    break;
            }
            gestion.accSeleccionar->trigger();
        });
        // The search is started from the tool button named in the row.
        listado->findChild<QToolButton *>(boton)->click();

        QCOMPARE(visibles, QStringList());
        QCOMPARE(filasVistas, int(filas.size()));
        // After a choice the box holds the chosen code; after closing without one it still holds
        // "ANTES".
        QCOMPARE(listado->findChild<QLineEdit *>(caja)->text(), queda);
        // The search must leave the listing window itself open.
        QVERIFY(listado->isVisible());
    }

    // The mailing project ships as well.
    void proyectoDeCorreo()
    {
        // QFINDTESTDATA gives an empty path when it finds no file, hence the check before loading.
        const QString fichero = QFINDTESTDATA("../../reports/ListadosDrelmo.rav");
        QVERIFY(!fichero.isEmpty());
        // The test passes if the shipped project loads without aborting the test.
        rpt::Proyecto::cargar(fichero);
    }

    void etiquetasSinBusqueda()
    {
        std::unique_ptr<TfrmListado> listado(crearVentana(QStringLiteral("etiquetas")));
        // The label window has no search buttons of any kind, and it needs no show() for its
        // children to be counted.
        QCOMPARE(listado->findChildren<QToolButton *>(), QList<QToolButton *>());
    }

    // Whole listings from the shipped project, printed to PDF: the company,
    // the title, the rows, the page count and the totals that mean something.
    void informeEnPdf_data()
    {
        // Each row gives its window, the statements that fill the tables, the boxes to fill, the
        // texts the PDF must contain, the texts it must not contain and the texts that must appear
        // in that order.
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QStringList>("cajas");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QStringList>("ausentes");
        QTest::addColumn<QStringList>("enOrden"); // found one after another

        QTest::newRow("familias")
            << "familias"
            << QStringList{"INSERT INTO FAMILIA (CODIGO, DESCRIPCION) VALUES ('F1', 'Tornillería')",
                           "INSERT INTO FAMILIA (CODIGO, DESCRIPCION) VALUES ('F2', 'Herrajes')",
                           "INSERT INTO FAMILIA (CODIGO, DESCRIPCION) VALUES ('F3', 'Pinturas')"}
            << QStringList{"txtHastaCODIGO=F2"}
            << QStringList{"Comercial Peñalara", "LISTADO DE FAMILIAS", "Tornillería", "Herrajes", "Página 1 de 1",
                           "Total familias: 2"}
            << QStringList{"Pinturas"} << QStringList();
        // No box is cleared, so the exempt customer is listed too: three customers, and their
        // balances add up to 1200.5 + 99.5 + 5 = 1.305,00, printed with a dot for thousands and a
        // comma for decimals.
        QTest::newRow("clientes con saldo")
            << "clientes"
            << QStringList{"INSERT INTO CLIENTE (CODIGO, NOMBRE, REGIMEN_IVA, SALDO) VALUES ('C1', 'Bar Pepe', 1, 1200.5)",
                           "INSERT INTO CLIENTE (CODIGO, NOMBRE, REGIMEN_IVA, SALDO) VALUES ('C2', 'Hostal Sol', 1, 99.5)",
                           "INSERT INTO CLIENTE (CODIGO, NOMBRE, REGIMEN_IVA, SALDO) VALUES ('C3', 'Ayto. Exento', 0, 5)"}
            << QStringList{}
            << QStringList{"LISTADO DE CLIENTES", "Bar Pepe", "Hostal Sol", "1.200,50", "Total clientes: 3", "1.305,00"}
            << QStringList{} << QStringList();
        // The label sheet prints the article's fields but no page footer, so "Página" must not
        // appear.
        QTest::newRow("etiquetas")
            << "etiquetas"
            << QStringList{"INSERT INTO ARTICULO (CODIGO, DESCRIPCION, CODIGO_BARRAS, PRECIO_VENTA, FABRICANTE, MODELO) "
                           "VALUES ('A1', 'Tuerca M8', '8412345678905', 0.35, 'ACME', 'M8')"}
            << QStringList{}
            << QStringList{"Tuerca M8", "8412345678905", "0,35", "ACME"}
            << QStringList{"Página"} << QStringList();
        // The filter date "15/3/2026" lets the movement of 2026-03-15 through, so the lower bound
        // is inclusive.
        QTest::newRow("movimientos")
            << "movimientos"
            << QStringList{"INSERT INTO MOVIMIENTO_ALMACEN (CODIGO, FECHA, TIPO, CAUSA, ALMACEN, ARTICULO, CANTIDAD) "
                           "VALUES (1, '2026-03-15', 'E', 'Inventario inicial', 'A1', 'ART1', 12)"}
            << QStringList{"txtDesdeFECHA=15/3/2026"}
            << QStringList{"LISTADO DE MOVIMIENTOS DE ALMACÉN", "15/03/2026", "Inventario inicial", "12,00",
                           "Total movimientos: 1"}
            << QStringList{} << QStringList();
        // The documents with their customer's name and totals, by series and
        // number whatever order the database gives them in.
        const QString cliente = "INSERT INTO CLIENTE (CODIGO, NOMBRE, REGIMEN_IVA) VALUES ('C1', 'Bar Pepe', 1)";
        // %1 is the table, %2 the series, %3 the number, %4 the state and %5 the first tax base;
        // the first base always carries 16 % VAT and a 4 % surcharge, and the other bases are
        // zero.
        const QString documento =
            "INSERT INTO %1 (SERIE, NUMERO, ESTADO, FECHA, CLIENTE, ALMACEN, DESCUENTO, DESCUENTO_PP, BASE1, BASE2, "
            "BASE3, BASE4, PIVA1, PIVA2, PIVA3, PIVA4, PRE1, PRE2, PRE3, PRE4) VALUES ('%2', %3, '%4', '2026-03-05', "
            "'C1', 'W1', 0, 0, %5, 0, 0, 0, 16, 7, 4, 0, 4, 1, 0.5, 0)";
        // The first arg() fills %1 and %2, and the following calls fill %3 to %5: ("A", 12,
        // "PENDIENTE", 100) gives base 100, VAT 16,00, surcharge 4,00, total 120,00.
        const auto albaran = [&](const char *serie, int numero, const char *estado, int base) {
            return documento.arg("ALBARAN_VENTA", serie).arg(numero).arg(estado).arg(base);
        };
        // Series A keeps numbers 12, 2 and 3; their bases add up to 160, VAT to 25,60 and the
        // surcharge to 6,40, so the total is 192,00; series B is left out, and the rows are
        // expected by number, 2, 3 and 12, not in the order they were inserted.
        QTest::newRow("albaranes")
            << "albaranes"
            << QStringList{cliente, albaran("B", 1, "PENDIENTE", 30), albaran("A", 12, "PENDIENTE", 100),
                           albaran("A", 2, "HECHO", 10), albaran("A", 3, "FACTURADO", 50)}
            << QStringList{"cboSERIE=A"}
            << QStringList{"LISTADO DE ALBARANES DE VENTA", "A 000000012 05/03/2026 C1 Bar Pepe PENDIENTE 100,00 "
                                                            "16,00 4,00 120,00",
                           "Total albaranes: 3", "160,00 25,60 6,40 192,00"}
            << QStringList{"B 000000001"}
            << QStringList{"A 000000002", "A 000000003", "A 000000012"};
        // The UPDATE clears the surcharge and sets 20 paid, so the invoice shows base 100,00, VAT
        // 16,00, surcharge 0,00, total 116,00 and 96,00 still to pay.
        QTest::newRow("facturas")
            << "facturas"
            << QStringList{cliente, documento.arg("FACTURA_VENTA", "A").arg(7).arg("PENDIENTE").arg(100),
                           "UPDATE FACTURA_VENTA SET PAGADO = 20, PRE1 = 0"}
            << QStringList{"cboSERIE=A"}
            << QStringList{"LISTADO DE FACTURAS DE VENTA", "A 000000007 05/03/2026 C1 Bar Pepe 100,00 16,00 0,00 "
                                                           "116,00 96,00",
                           "Total facturas: 1"}
            << QStringList{} << QStringList();
        // Quotes have no series column and all their surcharges are zero; %1 is the number, %2 the
        // state and %3 the first base.
        const QString presupuesto =
            "INSERT INTO PRESUPUESTO_VENTA (NUMERO, ESTADO, FECHA, CLIENTE, DESCUENTO, BASE1, BASE2, BASE3, BASE4, "
            "PIVA1, PIVA2, PIVA3, PIVA4, PRE1, PRE2, PRE3, PRE4) VALUES (%1, '%2', '2026-03-05', 'C1', 0, %3, 0, 0, 0, "
            "16, 7, 4, 0, 0, 0, 0, 0)";
        // All three states are listed: bases 100 + 50 + 1000 = 1.150,00, VAT 184,00 and a total of
        // 1.334,00, sorted by number 3, 4 and 12.
        QTest::newRow("presupuestos")
            << "presupuestos"
            << QStringList{cliente, presupuesto.arg(12).arg("PENDIENTE").arg(100),
                           presupuesto.arg(3).arg("RECHAZADO").arg(50), presupuesto.arg(4).arg("PASADO").arg(1000)}
            << QStringList{}
            << QStringList{"LISTADO DE PRESUPUESTOS DE VENTA",
                           "000000012 05/03/2026 C1 Bar Pepe PENDIENTE 100,00 16,00 0,00 116,00",
                           "Total presupuestos: 3", "1.150,00 184,00 0,00 1.334,00"}
            << QStringList{"SERIE"} << QStringList{"000000003", "000000004", "000000012"};
        // Series A has bases 200 and 10: VAT 32 + 1,60 = 33,60, surcharge 8 + 0,40 = 8,40, total
        // 252,00; the series B order is left out.
        QTest::newRow("pedidos")
            << "pedidos"
            << QStringList{cliente, documento.arg("PEDIDO_VENTA", "A").arg(9).arg("PARCIAL.ENTREG").arg(200),
                           documento.arg("PEDIDO_VENTA", "A").arg(8).arg("ENTREGADO").arg(10),
                           documento.arg("PEDIDO_VENTA", "B").arg(1).arg("PENDIENTE").arg(30)}
            << QStringList{"cboSERIE=A"}
            << QStringList{"LISTADO DE PEDIDOS DE VENTA",
                           "A 000000009 05/03/2026 C1 Bar Pepe PARCIAL.ENTREG 200,00 32,00 8,00 240,00",
                           "Total pedidos: 2", "210,00 33,60 8,40 252,00"}
            << QStringList{"B 000000001"} << QStringList{"A 000000008", "A 000000009"};
        // Due dates up to 31/5/2026 keep receipts 1 (04/04) and 2 (04/05) and drop receipt 3
        // (04/06); the total is 40,50 + 60 = 100,50, and only the paid receipt shows a payment
        // date.
        QTest::newRow("cobros")
            << "cobros"
            << QStringList{cliente,
                           "INSERT INTO COBRO (NUMERO, CLIENTE, FECHA_EMISION, FECHA_VENCIMIENTO, ESTADO, IMPORTE) "
                           "VALUES (2, 'C1', '2026-03-05', '2026-05-04', 'PENDIENTE', 60)",
                           "INSERT INTO COBRO (NUMERO, CLIENTE, FECHA_EMISION, FECHA_VENCIMIENTO, ESTADO, IMPORTE, "
                           "FECHA_PAGO) VALUES (1, 'C1', '2026-03-05', '2026-04-04', 'COBRADO', 40.5, '2026-04-04')",
                           "INSERT INTO COBRO (NUMERO, CLIENTE, FECHA_EMISION, FECHA_VENCIMIENTO, ESTADO, IMPORTE) "
                           "VALUES (3, 'C1', '2026-03-05', '2026-06-04', 'PENDIENTE', 1000)"}
            << QStringList{"txtHastaFECHA_VENCIMIENTO=31/5/2026"}
            << QStringList{"LISTADO DE COBROS", "000000001 05/03/2026 04/04/2026 C1 Bar Pepe COBRADO 04/04/2026 40,50",
                           "Total cobros: 2", "100,50"}
            << QStringList{"000000003"}
            << QStringList{"000000001", "000000002"};
        // An empty result prints an empty listing; every column the shipped
        // reports name is checked against its table on the way.
        const QList<std::pair<const char *, const char *>> vacios{
            {"proveedores", "LISTADO DE PROVEEDORES"},
            {"vendedores", "LISTADO DE VENDEDORES"},
            {"resp. compras", "LISTADO DE RESPONSABLES DE COMPRAS"},
            {"resp. almacén", "LISTADO DE RESPONSABLES DE ALMACÉN"},
            {"formas de pago", "LISTADO DE FORMAS DE PAGO"},
            {"cuentas", "LISTADO DE CUENTAS BANCARIAS"},
            {"artículos", "LISTADO DE ARTÍCULOS"},
            {"almacenes", "LISTADO DE ALMACENES"},
        };
        // Each data tag is the window's own name, and with empty tables the PDF must still show
        // the company, the title and a single page.
        for (const auto &[ventana, titulo] : vacios)
            QTest::newRow(ventana) << ventana << QStringList() << QStringList()
                                   << QStringList{"Comercial Peñalara", titulo, "Página 1 de 1"} << QStringList()
                                   << QStringList();
    }

    // Prints the whole listing to a PDF file with no preview, then reads back its text to check
    // what must be there, what must not be and the order of the sorted rows.
    void informeEnPdf()
    {
        QFETCH(QString, ventana);
        QFETCH(QStringList, filas);
        QFETCH(QStringList, cajas);
        QFETCH(QStringList, textos);
        QFETCH(QStringList, ausentes);
        QFETCH(QStringList, enOrden);
        ejecutarTodas(filas);
        std::unique_ptr<TfrmListado> listado(crearVentana(ventana));
        listado->show();
        rellenar(*listado, cajas, {});
        const QString pdf = carpeta() + QStringLiteral("listado.pdf");
        QObject espera; // a wait that never fires ends here, not in a later test
        testsupport::alAbrirse<TfrmImprimir>(&espera, [&pdf](TfrmImprimir &imprimir) {
            // The dialog's printer is sent to a PDF file inside carpeta() instead of a real
            // device.
            imprimir.impresora().setOutputFormat(QPrinter::PdfFormat);
            imprimir.impresora().setOutputFileName(pdf);
            // With the preview off, printing goes straight to the file, and nothing waits for a
            // window to be closed.
            imprimir.chkPrevia->setChecked(false);
            imprimir.btnImprimir->click();
        });
        listado->btnAceptar->click();

        QCOMPARE(dialogos().shown, QStringList());
        // VANTREL_PDF_PRUEBAS names a folder that keeps the listings for a look.
        if (const QString guardar = qEnvironmentVariable("VANTREL_PDF_PRUEBAS"); !guardar.isEmpty()) {
            // The copy is named after the data tag, so every row leaves its own file; the earlier
            // copy is removed first because QFile::copy never overwrites.
            const QString copia = guardar + QStringLiteral("/listado_%1.pdf").arg(QTest::currentDataTag());
            QFile::remove(copia);
            QFile::copy(pdf, copia);
        }
        // simplified() turns every run of whitespace into one space, so the expected texts,
        // written with single spaces, match whatever spacing the page layout left between columns.
        const QString texto = textoPdf(pdf).simplified();
        for (const QString &esperado : textos)
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral(" en: ") + texto));
        for (const QString &ausente : ausentes)
            QVERIFY2(!texto.contains(ausente), qPrintable(ausente));
        // Each search starts at the position where the previous text was found, so a text earlier
        // in the list must not come after a later one.
        qsizetype desde = 0;
        for (const QString &siguiente : enOrden) {
            desde = texto.indexOf(siguiente, desde);
            QVERIFY2(desde >= 0, qPrintable(siguiente + QStringLiteral(" en orden en: ") + texto));
        }
    }
};

// Creates the application object and runs every private slot in order, with init and cleanup
// around each test function; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstListados)
#include "tst_listados.moc"
