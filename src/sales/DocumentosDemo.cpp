#include "DocumentosDemo.h"

#include "framework/Operacion.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"
#include "sales/FacturarAlbaranesVenta.h"
#include "sales/TmdlAlbaranesVenta.h"
#include "sales/TmdlCobros.h"
#include "sales/TmdlFacturasVenta.h"
#include "sales/TmdlPedidosVenta.h"
#include "sales/TmdlPresupuestosVenta.h"

#include <QDate>
#include <utility>
#include <vector>

namespace ventas {

namespace {

using Lineas = std::vector<std::pair<const char *, double>>;

// Stores one document the way its window's "Aceptar" does; a refusal is a
// fault of the demo data itself.
void guardar(fb::Connection &db, ds::RecordSet &cabecera, ds::RecordSet &lineas)
{
    if (!fw::operacion(db, [&] {
            cabecera.post();
            cabecera.applyUpdates();
            lineas.applyUpdates();
        }))
        throw ds::DatasetError(QStringLiteral("No se han podido crear los documentos de demostración."));
}

// A new header with its customer, warehouse (none for quotes) and date, and
// lines of articles as the line window fills them.
void llenar(ds::RecordSet &cabecera, ds::RecordSet &lineas, const char *cliente, const char *almacen,
            const QDate &fecha, const Lineas &articulos)
{
    cabecera.append();
    cabecera.setValue(QStringLiteral("CLIENTE"), QString::fromLatin1(cliente));
    if (almacen)
        cabecera.setValue(QStringLiteral("ALMACEN"), QString::fromLatin1(almacen));
    cabecera.setValue(QStringLiteral("FECHA"), fecha);
    for (const auto &[articulo, unidades] : articulos) {
        lineas.append();
        lineas.setValue(QStringLiteral("ARTICULO"), QString::fromLatin1(articulo));
        lineas.setValue(QStringLiteral("CANTIDAD"), unidades);
        lineas.post();
    }
}

// The lines of an order or note prepared from another document, as the
// user leaves them before "Aceptar": the articles named in `cantidades`
// with that quantity (0: the line is removed), the others as offered.
void ajustar(ds::RecordSet &lineas, const Lineas &cantidades)
{
    for (int i = lineas.rowCount() - 1; i >= 0; --i) {
        lineas.moveTo(i);
        const QString articulo = lineas.value(QStringLiteral("ARTICULO")).toString().trimmed();
        for (const auto &[codigo, unidades] : cantidades) {
            if (articulo != QLatin1String(codigo))
                continue;
            if (unidades == 0) {
                lineas.remove();
            } else {
                lineas.edit();
                lineas.setValue(QStringLiteral("CANTIDAD"), unidades);
                lineas.post();
            }
        }
    }
}

int presupuesto(fb::Connection &db, const char *cliente, const QDate &fecha, const Lineas &lineas)
{
    TmdlPresupuestosVenta m(db);
    m.abrirPresupuesto({});
    m.abrirLineas({});
    llenar(m.PresupuestosVenta, m.LineasPresupuestoVenta, cliente, nullptr, fecha, lineas);
    guardar(db, m.PresupuestosVenta, m.LineasPresupuestoVenta);
    return m.PresupuestosVenta.value(QStringLiteral("NUMERO")).toInt();
}

// An order typed by hand.
QString pedido(fb::Connection &db, const char *cliente, const char *almacen, const QDate &fecha,
               const char *referencia, const Lineas &lineas)
{
    TmdlPedidosVenta m(db);
    m.abrirPedido({});
    m.abrirLineas({});
    llenar(m.PedidosVenta, m.Ventas, cliente, almacen, fecha, lineas);
    m.PedidosVenta.setValue(QStringLiteral("REFERENCIA"), QString::fromLatin1(referencia));
    guardar(db, m.PedidosVenta, m.Ventas);
    return m.claveActual();
}

// An order made from a quote ("Aprobar"), with the offered lines adjusted.
QString aprobar(fb::Connection &db, int numero, const char *almacen, const QDate &fecha, const Lineas &cambios = {})
{
    TmdlPedidosVenta m(db);
    m.prepararDesdePresupuesto(numero);
    m.PedidosVenta.setValue(QStringLiteral("ALMACEN"), QString::fromLatin1(almacen));
    m.PedidosVenta.setValue(QStringLiteral("FECHA"), fecha);
    ajustar(m.Ventas, cambios);
    guardar(db, m.PedidosVenta, m.Ventas);
    return m.claveActual();
}

// A delivery note of an order ("Entrega"), with the offered lines adjusted.
void entregar(fb::Connection &db, const QString &clave, const QDate &fecha, const Lineas &cambios = {})
{
    TmdlAlbaranesVenta m(db);
    m.prepararEntrega(clave);
    m.AlbaranesVenta.setValue(QStringLiteral("FECHA"), fecha);
    ajustar(m.Ventas, cambios);
    guardar(db, m.AlbaranesVenta, m.Ventas);
}

QString albaran(fb::Connection &db, const char *cliente, const char *almacen, const QDate &fecha, const Lineas &lineas)
{
    TmdlAlbaranesVenta m(db);
    m.abrirAlbaran({});
    m.abrirLineas({});
    llenar(m.AlbaranesVenta, m.Ventas, cliente, almacen, fecha, lineas);
    guardar(db, m.AlbaranesVenta, m.Ventas);
    return m.claveActual();
}

QString factura(fb::Connection &db, const char *cliente, const char *almacen, const QDate &fecha, const Lineas &lineas)
{
    TmdlFacturasVenta m(db);
    m.abrirFactura({});
    m.abrirLineas({});
    llenar(m.FacturasVenta, m.Ventas, cliente, almacen, fecha, lineas);
    guardar(db, m.FacturasVenta, m.Ventas);
    return m.claveActual();
}

// The first pending instalment of an invoice marked collected.
void cobrarPrimerPlazo(fb::Connection &db, const QString &clave)
{
    TmdlCobros c(db);
    c.abrirDeFactura(clave);
    if (c.Cobros.isEmpty())
        return;
    if (!fw::operacion(db, [&] {
            c.Cobros.edit();
            c.Cobros.setValue(QStringLiteral("ESTADO"), TmdlCobros::kCobrado);
            c.Cobros.setValue(QStringLiteral("CUENTA"), QStringLiteral("B002"));
            c.Cobros.post();
            c.Cobros.applyUpdates();
        }))
        throw ds::DatasetError(QStringLiteral("No se han podido crear los cobros de demostración."));
}

} // namespace

void crearDocumentosDemo(fb::Connection &empresa)
{
    const QDate hoy = QDate::currentDate();
    // Invoices typed by hand: each brings its delivery note and schedule.
    const QString f1 = factura(empresa, "C0001", "ALM1", hoy.addDays(-40), {{"HER001", 3}, {"TOR001", 10}});
    const QString f2 = factura(empresa, "C0002", "ALM1", hoy.addDays(-25),
                               {{"PIN001", 2}, {"PIN003", 4}, {"JAR001", 5}});
    factura(empresa, "C0004", "ALM1", hoy.addDays(-12), {{"ELE001", 1}, {"ELE002", 20}});
    cobrarPrimerPlazo(empresa, f1);
    cobrarPrimerPlazo(empresa, f2);

    // Delivery notes waiting for their invoice; one is invoiced on its own.
    const QString a1 = albaran(empresa, "C0003", "ALM1", hoy.addDays(-9), {{"HER002", 6}, {"TOR002", 4}});
    albaran(empresa, "C0001", "ALM1", hoy.addDays(-6), {{"ELE003", 2}, {"TOR003", 5}});
    albaran(empresa, "C0006", "ALM2", hoy.addDays(-4), {{"HER001", 1}, {"ELE002", 10}});
    albaran(empresa, "C0002", "ALM1", hoy.addDays(-2), {{"PIN002", 3}});
    if (facturarAlbaran(empresa, a1, QStringLiteral("A"), hoy.addDays(-8)).isEmpty())
        throw ds::DatasetError(QStringLiteral("No se ha podido facturar el albarán de demostración."));

    // A credit note for one unit of the first invoice's hammers.
    TmdlFacturasVenta abono(empresa);
    abono.prepararAbono(f1);
    // Dated after the invoices before it: numbers follow dates in a series.
    abono.FacturasVenta.setValue(QStringLiteral("FECHA"), hoy.addDays(-1));
    for (int i = abono.Ventas.rowCount() - 1; i >= 0; --i) {
        abono.Ventas.moveTo(i);
        if (abono.Ventas.value(QStringLiteral("ARTICULO")).toString().trimmed() == QLatin1String("HER001")) {
            abono.Ventas.edit();
            abono.Ventas.setValue(QStringLiteral("CANTIDAD"), -1);
            abono.Ventas.post();
        } else {
            abono.Ventas.remove();
        }
    }
    guardar(empresa, abono.FacturasVenta, abono.Ventas);

    // Quotes: one waiting for the customer, one approved in part (an order
    // for its hammers only), one approved whole.
    const int parcial = presupuesto(empresa, "C0002", hoy.addDays(-20), {{"HER002", 3}, {"TOR001", 20}});
    const int aprobado = presupuesto(empresa, "C0004", hoy.addDays(-18), {{"ELE001", 2}, {"ELE003", 6}});
    presupuesto(empresa, "C0005", hoy.addDays(-10), {{"JAR001", 4}, {"PIN001", 2}});

    // Orders: the partial approval waits for delivery; the whole one has
    // been delivered in two notes; one typed by hand is delivered in part.
    // Their notes come after every other note, in date as in number.
    aprobar(empresa, parcial, "ALM1", hoy.addDays(-14), {{"TOR001", 0}});
    const QString entregado = aprobar(empresa, aprobado, "ALM1", hoy.addDays(-12));
    const QString enCurso = pedido(empresa, "C0006", "ALM1", hoy.addDays(-7), "PED-2231", {{"TOR002", 10}, {"PIN003", 4}});
    entregar(empresa, entregado, hoy.addDays(-1), {{"ELE003", 4}});
    entregar(empresa, entregado, hoy);
    entregar(empresa, enCurso, hoy, {{"TOR002", 6}, {"PIN003", 0}});
}

} // namespace ventas
