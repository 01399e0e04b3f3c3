// Bad input as the program meets it, under the program's own application
// object: an error thrown while an event is handled reaches the error box
// and the program goes on; the data modules' ranges and required dates; a
// huge quantity typed into a delivery-note line is refused at once.
#include "ProgramaPrueba.h"
#include "Rechazada.h"
#include "framework/widgets/DBEdit.h"
#include "framework/widgets/DBMemo.h"
#include "framework/widgets/EnlaceCampo.h"
#include "master/TmdlProveedores.h"
#include "master/widgets/PestanaSatelites.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbError.h"
#include "platform/ui/widgets/Aplicacion.h"
#include "sales/TfrmAlbaranVenta.h"
#include "sales/TfrmGestionAlbaranesVenta.h"
#include "sales/TfrmLineaAlbaranVenta.h"
#include "sales/TmdlAlbaranesVenta.h"
#include "warehouse/TmdlArticulos.h"
#include "warehouse/TmdlMovimientosAlmacen.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>

using testsupport::escribir;
using testsupport::teclear;

namespace {

// Throws the error a test names.
[[noreturn]] void lanzar(const QString &error)
{
    if (error == u"DatasetError")
        throw ds::DatasetError(QStringLiteral("El campo 'UDS' no puede ser modificado"));
    if (error == u"fb::Error")
        throw fb::Error(QStringLiteral("conexión perdida con el servidor"));
    if (error == u"SilentAbort")
        throw ds::SilentAbort();
    if (error == u"std::exception")
        throw std::runtime_error("Falló la operación: año");
    throw 42;
}

// A window whose command, key press and timer throw while `error` is set
// and count their runs otherwise.
class VentanaQueFalla : public QWidget
{
public:
    VentanaQueFalla()
    {
        boton = new QPushButton(QStringLiteral("Orden"), this);
        auto *capa = new QVBoxLayout(this);
        capa->addWidget(boton);
        connect(boton, &QPushButton::clicked, this, [this] { ejecutar(); });
        setFocusPolicy(Qt::StrongFocus);
    }

    void ejecutar()
    {
        if (!error.isEmpty())
            lanzar(error);
        ++hechas;
    }

    QPushButton *boton;
    QString error;
    int hechas = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ejecutar(); }
};

// An error box that, like the real one, runs the event loop while it is up
// (for a while here), and then runs `alCerrar`.
class CajaConBucle final : public ui::Dialogs
{
public:
    CajaConBucle() : m_anterior(ui::Dialogs::install(this)) {}
    ~CajaConBucle() override { ui::Dialogs::install(m_anterior); }

    void showMessage(const QString &) override {}
    bool ask(const QString &, Icon) override { return false; }
    void showError(const QString &text) override
    {
        errores << text;
        QTest::qWait(60);
        if (alCerrar)
            alCerrar();
    }

    QStringList errores;
    std::function<void()> alCerrar;

private:
    ui::Dialogs *m_anterior;
};

} // namespace

class TstEntradaVentanas : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    struct Modulo
    {
        std::unique_ptr<QObject> propietario;
        ds::RecordSet *datos = nullptr;
    };

    // The record set a case names, with a new row being filled in.
    static Modulo preparar(const QString &cual)
    {
        if (cual == u"linea" || cual == u"albaran") {
            auto m = std::make_unique<TmdlAlbaranesVenta>();
            m->abrirAlbaran({});
            m->AlbaranesVenta.append();
            m->AlbaranesVenta.setValue("ALMACEN", "W1");
            m->abrirLineas(m->claveActual());
            ds::RecordSet *datos = &m->AlbaranesVenta;
            if (cual == u"linea") {
                m->Ventas.append();
                datos = &m->Ventas;
            }
            return {std::move(m), datos};
        }
        if (cual == u"movimiento") {
            auto m = std::make_unique<TmdlMovimientosAlmacen>();
            m->MovimientosAlmacen.open();
            m->MovimientosAlmacen.append();
            ds::RecordSet *datos = &m->MovimientosAlmacen;
            return {std::move(m), datos};
        }
        if (cual == u"articulo") {
            auto m = std::make_unique<TmdlArticulos>();
            m->Articulos.open();
            m->Articulos.append();
            ds::RecordSet *datos = &m->Articulos;
            return {std::move(m), datos};
        }
        auto m = std::make_unique<TmdlProveedores>();
        m->Proveedores.open();
        m->Proveedores.append();
        ds::RecordSet *datos = &m->Proveedores;
        return {std::move(m), datos};
    }

private slots:
    void init()
    {
        arrancar();
        ejecutar("INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Central')");
        ejecutar("INSERT INTO CLIENTE (CODIGO, NOMBRE, REGIMEN_IVA, RECARGO_EQUIVALENCIA, SALDO)"
                 " VALUES ('C1', 'Uno', 1, 'N', 0)");
        ejecutar("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE, STOCK)"
                 " VALUES ('A1', 'Tornillo', 10, 16, 4, 20)");
        ejecutar("INSERT INTO STOCK (CODIGO, ALMACEN, ARTICULO, STOCK) VALUES (1, 'W1', 'A1', 20)");
    }
    void cleanup() { parar(); }

    void erroresQueNoEscapan_data();
    void erroresQueNoEscapan();
    void unErrorBajoLaCajaDeOtro();
    void limitesDeLosModulos_data();
    void limitesDeLosModulos();
    void unaBaseQueNoCabe();
    void fechasObligatorias_data();
    void fechasObligatorias();
    void cantidadEnormeEnUnaLinea_data();
    void cantidadEnormeEnUnaLinea();
    void loRechazadoSigueEnLaCaja_data();
    void loRechazadoSigueEnLaCaja();
};

void TstEntradaVentanas::erroresQueNoEscapan_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("mostrado");
    QTest::newRow("orden DatasetError") << "orden" << "DatasetError"
                                        << QStringList{"El campo 'UDS' no puede ser modificado"};
    QTest::newRow("orden fb::Error") << "orden" << "fb::Error" << QStringList{"conexión perdida con el servidor"};
    QTest::newRow("orden SilentAbort") << "orden" << "SilentAbort" << QStringList{};
    QTest::newRow("orden std::exception") << "orden" << "std::exception"
                                          << QStringList{"Falló la operación: año"};
    QTest::newRow("orden desconocido") << "orden" << "otro"
                                       << QStringList{"Se ha producido un error inesperado."};
    QTest::newRow("tecla") << "tecla" << "DatasetError" << QStringList{"El campo 'UDS' no puede ser modificado"};
    QTest::newRow("temporizador") << "temporizador" << "fb::Error"
                                  << QStringList{"conexión perdida con el servidor"};
}

// Whatever a command, a key press or a timer throws reaches the error box
// with its text, and the program goes on: the window is still up, its
// command runs again and the event loop still delivers timers.
void TstEntradaVentanas::erroresQueNoEscapan()
{
    QFETCH(QString, via);
    QFETCH(QString, error);
    QFETCH(QStringList, mostrado);
    VentanaQueFalla ventana;
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    ventana.error = error;
    if (via == u"orden") {
        QTest::mouseClick(ventana.boton, Qt::LeftButton);
    } else if (via == u"tecla") {
        ventana.setFocus();
        QTest::keyClick(&ventana, Qt::Key_F5);
    } else {
        QTimer::singleShot(0, &ventana, [&ventana] { ventana.ejecutar(); });
        QTest::qWait(20);
    }
    QCOMPARE(dialogos().errors, mostrado);
    QCOMPARE(ventana.hechas, 0);

    ventana.error.clear();
    QTest::mouseClick(ventana.boton, Qt::LeftButton);
    bool temporizador = false;
    QTimer::singleShot(0, &ventana, [&temporizador] { temporizador = true; });
    QTRY_VERIFY(temporizador);
    QVERIFY(ventana.isVisible());
    QCOMPARE(ventana.hechas, 1);
    QCOMPARE(dialogos().errors, mostrado);
}

// Timers that keep failing while the error box of the first failure is up
// do not pile boxes on top of it; once the box is closed, the next failure
// is shown again. (Two timers: Qt does not fire a timer again while its
// own handler is still running.)
void TstEntradaVentanas::unErrorBajoLaCajaDeOtro()
{
    CajaConBucle caja;
    QTimer fallos[2];
    int veces = 0;
    for (QTimer &fallo : fallos) {
        connect(&fallo, &QTimer::timeout, this, [&veces] {
            ++veces;
            lanzar(QStringLiteral("DatasetError"));
        });
        fallo.start(5);
    }
    caja.alCerrar = [&fallos] {
        for (QTimer &fallo : fallos)
            fallo.stop();
    };
    QTRY_VERIFY(!fallos[0].isActive());
    QVERIFY2(veces > 2, "no timer kept failing under the box");
    QCOMPARE(caja.errores.size(), 1);

    caja.alCerrar = {};
    QTimer::singleShot(0, this, [] { lanzar(QStringLiteral("DatasetError")); });
    QTRY_COMPARE(caja.errores.size(), 2);
}

void TstEntradaVentanas::limitesDeLosModulos_data()
{
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QVariant>("guardado"); // null: refused as out of range
    const QVariant fuera;
    QTest::newRow("descuento de linea 150") << "linea" << "DESCUENTO" << "150" << fuera;
    QTest::newRow("descuento de linea negativo") << "linea" << "DESCUENTO" << "-5" << fuera;
    QTest::newRow("codigo de barras como cantidad") << "linea" << "CANTIDAD" << "84000012345678" << fuera;
    QTest::newRow("precio de linea") << "linea" << "PRECIO" << "10.000.000" << fuera;
    QTest::newRow("descuento del albaran") << "albaran" << "DESCUENTO" << "101" << fuera;
    QTest::newRow("pronto pago") << "albaran" << "DESCUENTO_PP" << "100,5" << fuera;
    QTest::newRow("cantidad movida") << "movimiento" << "CANTIDAD" << "1.000.000" << fuera;
    QTest::newRow("valor movido") << "movimiento" << "VALOR" << "1.000.000" << fuera;
    QTest::newRow("precio de venta") << "articulo" << "PRECIO_VENTA" << "1.000.000" << fuera;
    QTest::newRow("precio de compra") << "articulo" << "PRECIO_COMPRA" << "-1.000.000" << fuera;
    QTest::newRow("stock minimo") << "articulo" << "MINIMO" << "10.000.000" << fuera;
    QTest::newRow("descuento especial") << "proveedor" << "DTO_ESPECIAL" << "150" << fuera;
    QTest::newRow("descuento pronto pago") << "proveedor" << "DTO_PP" << "-1" << fuera;
    // Negative quantities are returns, and a whole discount is a gift.
    QTest::newRow("devolucion") << "linea" << "CANTIDAD" << "-3" << QVariant(-3.0);
    QTest::newRow("regalo") << "linea" << "DESCUENTO" << "100" << QVariant(100.0);
    QTest::newRow("salida negativa") << "movimiento" << "CANTIDAD" << "-3" << QVariant(-3.0);
    QTest::newRow("precio maximo") << "linea" << "PRECIO" << "999.999,99" << QVariant(999999.99);
}

// The sensible range each data module gives its figures: a value outside is
// refused naming the field and leaves the former value.
void TstEntradaVentanas::limitesDeLosModulos()
{
    QFETCH(QString, modulo);
    QFETCH(QString, columna);
    QFETCH(QString, tecleado);
    QFETCH(QVariant, guardado);
    Modulo m = preparar(modulo);
    ds::Field &campo = m.datos->field(columna);
    const QVariant antes = campo.value();
    try {
        campo.setText(tecleado);
        QVERIFY2(!guardado.isNull(), "the value was accepted");
        QCOMPARE(campo.value().toDouble(), guardado.toDouble());
    } catch (const ds::DatasetError &e) {
        QVERIFY2(guardado.isNull(), qPrintable(e.text()));
        QCOMPARE(e.text(), ds::messages::outOfRange(columna));
        QCOMPARE(campo.value(), antes);
    }
}

// Lines within their ranges can still, many together, take a slot's base
// beyond what it holds: the line that would is not stored, and the message
// names the base as the document window shows it.
void TstEntradaVentanas::unaBaseQueNoCabe()
{
    ejecutar("INSERT INTO ALBARAN_VENTA (SERIE, NUMERO, ESTADO, FECHA, ALMACEN, BASE1)"
             " VALUES ('A', 1, 'PENDIENTE', '2024-01-09', 'W1', 9999999000000)");
    TmdlAlbaranesVenta m;
    m.abrirAlbaran(QStringLiteral("A        1"));
    m.AlbaranesVenta.edit();
    m.abrirLineas(m.claveActual());
    m.Ventas.append();
    m.Ventas.field("CANTIDAD").setText(QStringLiteral("999.999,99"));
    m.Ventas.field("PRECIO").setText(QStringLiteral("999.999,99"));
    QCOMPARE(testsupport::errorAlGuardar(m.Ventas), ds::messages::outOfRange("BASE IMPONIBLE"));
    QVERIFY(m.Ventas.isEditing());
    QCOMPARE(m.AlbaranesVenta.value("BASE1").toDouble(), 9999999000000.0);
}

void TstEntradaVentanas::fechasObligatorias_data()
{
    QTest::addColumn<QString>("modulo");
    QTest::newRow("albaran") << "albaran";
    QTest::newRow("movimiento") << "movimiento";
}

// A delivery note or a stock movement without a date is not stored (it
// would vanish from every listing by dates), and a refused movement moves
// no stock.
void TstEntradaVentanas::fechasObligatorias()
{
    QFETCH(QString, modulo);
    Modulo m = preparar(modulo);
    ds::RecordSet &datos = *m.datos;
    if (modulo == u"movimiento") {
        datos.setValue("ALMACEN", "W1");
        datos.setValue("ARTICULO", "A1");
        datos.setValue("CANTIDAD", 5);
    }
    datos.field("FECHA").setText(QString());
    QCOMPARE(testsupport::errorAlGuardar(datos), ds::messages::required("FECHA"));
    QVERIFY(datos.isEditing());
    QCOMPARE(valor("SELECT STOCK FROM STOCK WHERE ALMACEN = 'W1' AND ARTICULO = 'A1'").toDouble(), 20.0);

    datos.field("FECHA").setText(QStringLiteral("11/12/2026"));
    QCOMPARE(testsupport::errorAlGuardar(datos), QString());
    QCOMPARE(datos.applyUpdates(), 0);
    // The movement moved the stock once, when it was stored.
    QCOMPARE(valor("SELECT STOCK FROM STOCK WHERE ALMACEN = 'W1' AND ARTICULO = 'A1'").toDouble(),
             modulo == u"movimiento" ? 25.0 : 20.0);
    const QString tabla = modulo == u"albaran" ? QStringLiteral("ALBARAN_VENTA") : QStringLiteral("MOVIMIENTO_ALMACEN");
    QCOMPARE(valor(QStringLiteral("SELECT FECHA FROM %1").arg(tabla)).toDate(), QDate(2026, 12, 11));
}

void TstEntradaVentanas::cantidadEnormeEnUnaLinea_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("pegado"); // pasted from the clipboard rather than typed
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("1e17") << "1e17" << false << ds::messages::notDecimal("1e17", "UDS");
    QTest::newRow("diecisiete cifras") << "100000000000000000" << false << ds::messages::outOfRange("UDS");
    QTest::newRow("codigo de barras") << "84000012345678" << false << ds::messages::outOfRange("UDS");
    QTest::newRow("forma inglesa pegada") << "1,234.56" << true << ds::messages::notDecimal("1,234.56", "UDS");
}

// A huge quantity typed (or scanned) into a delivery-note line is refused as
// it is typed, naming the box the user sees: the line keeps its quantity,
// the text stays in the box to be put right and the line cannot be accepted
// with it. The program goes on, and the note stored afterwards holds only
// what was accepted, with the stock moved by that.
void TstEntradaVentanas::cantidadEnormeEnUnaLinea()
{
    QFETCH(QString, tecleado);
    QFETCH(bool, pegado);
    QFETCH(QString, mensaje);
    TfrmGestionAlbaranesVenta g(nullptr, true);
    g.Abrir(TfrmGestionAlbaranesVenta::kSqlAlbaranesVenta, false);
    QString enLaCaja;
    QVariant cantidad;
    bool sigueAbierta = false;
    alAbrirse<TfrmAlbaranVenta>([&](TfrmAlbaranVenta &f) {
        teclear(f.txtCliente, QStringLiteral("C1"));
        teclear(f.txtAlmacen, QStringLiteral("W1"));
        alAbrirse<TfrmLineaAlbaranVenta>([&](TfrmLineaAlbaranVenta &l) {
            teclear(l.txtArticulo, QStringLiteral("A1"));
            if (pegado) {
                QGuiApplication::clipboard()->setText(tecleado);
                l.txtCantidad->selectAll();
                QTest::keySequence(l.txtCantidad, QKeySequence::Paste);
                emit l.txtCantidad->editingFinished();
            } else {
                teclear(l.txtCantidad, tecleado);
            }
            enLaCaja = l.txtCantidad->text();
            cantidad = l.datos().value("CANTIDAD");
            l.btnAceptar->click();
            sigueAbierta = l.isVisible() && l.datos().isEditing();
            teclear(l.txtCantidad, QStringLiteral("3"));
            l.btnAceptar->click();
        });
        f.pestanaLineas->accNueva->trigger();
        f.btnAceptar->click();
    });
    g.accNuevo->trigger();
    QCOMPARE(enLaCaja, tecleado);
    QCOMPARE(cantidad.toDouble(), 1.0);
    QVERIFY(sigueAbierta);
    QCOMPARE(dialogos().errors, (QStringList{mensaje, mensaje})); // on leaving the box, on "Aceptar"
    QCOMPARE(filasDe("ALBARAN_VENTA"), 1);
    QCOMPARE(valor("SELECT CANTIDAD FROM LINEA_ALBARAN_VENTA").toDouble(), 3.0);
    QCOMPARE(valor("SELECT STOCK FROM STOCK WHERE ALMACEN = 'W1' AND ARTICULO = 'A1'").toDouble(), 17.0);
    QCOMPARE(valor("SELECT STOCK FROM ARTICULO WHERE CODIGO = 'A1'").toDouble(), 17.0);
}

void TstEntradaVentanas::loRechazadoSigueEnLaCaja_data()
{
    QTest::addColumn<QString>("columna");
    QTest::newRow("caja") << "DESCRIPCION";
    QTest::newRow("comentario") << "OBSERVACIONES";
}

// Text a field refuses (here an emoji, which the database would store as
// '?') is not thrown away: it stays in its box, the field keeps its value,
// and once put right it goes in.
void TstEntradaVentanas::loRechazadoSigueEnLaCaja()
{
    QFETCH(QString, columna);
    Modulo m = preparar(QStringLiteral("articulo"));
    const bool memo = columna == u"OBSERVACIONES";
    QWidget *caja = memo ? static_cast<QWidget *>(new fw::DBMemo(*m.datos, columna))
                         : new fw::DBEdit(*m.datos, columna);
    std::unique_ptr<QWidget> dueno(caja);
    auto texto = [&] {
        return memo ? static_cast<fw::DBMemo *>(caja)->toPlainText() : static_cast<fw::DBEdit *>(caja)->text();
    };
    fw::EnlaceCampo &enlace = memo ? static_cast<fw::DBMemo *>(caja)->enlace() : static_cast<fw::DBEdit *>(caja)->enlace();
    const QString largo = QStringLiteral("Tornillos de acero, caja de cien ");
    const QString emoji = QString::fromUtf8("🔩");
    QTest::keyClicks(caja, largo);
    QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, emoji); // keyClicks types Latin-1 only
    QApplication::sendEvent(caja, &tecla);
    QVERIFY(!enlace.guardar());
    QCOMPARE(texto(), largo + emoji);
    QVERIFY(m.datos->field(columna).isNull());
    QCOMPARE(dialogos().errors.size(), 1);

    QMetaObject::invokeMethod(caja, "selectAll");
    QTest::keyClicks(caja, largo + QStringLiteral("(100)"));
    QVERIFY(enlace.guardar());
    QCOMPARE(m.datos->value(columna).toString(), largo + QStringLiteral("(100)"));
    QCOMPARE(dialogos().errors.size(), 1);
}

// The program's own application object, so that what these tests provoke
// meets what the program does with it.
int main(int argc, char *argv[])
{
    ui::Aplicacion app(argc, argv);
    TstEntradaVentanas test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_entrada_ventanas.moc"
