#include "TmdlPedidosVenta.h"

#include "app/TmdlConexiones.h"
#include "framework/Reglas.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbOperation.h"
#include "platform/ui/Dialogs.h"
#include "sales/FamiliasVenta.h"
#include "sales/TmdlPresupuestosVenta.h"

#include <algorithm>
#include <utility>

namespace {

bool vacio(const QVariant &v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

QString texto(const ds::RowView &fila, const char *columna) { return fila.value(QLatin1String(columna)).toString().trimmed(); }

double cantidad(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }

// What of a line is still to be delivered: never less than nothing, so a
// line delivered beyond its quantity owes no negative amount.
double pendiente(double pedida, double entregada) { return std::max(0.0, pedida - entregada); }

// The article's pending deliveries moved by `cambio`, never below 0. An
// article that is no longer in the table has no figure to move.
void moverPendiente(fb::Connection &empresa, const QString &articulo, double cambio)
{
    if (articulo.isEmpty() || cambio == 0)
        return;
    empresa.execute(QStringLiteral("UPDATE ARTICULO SET PDTE_ENTREGAR = MAXVALUE(0, COALESCE(PDTE_ENTREGAR, 0) + ?) "
                                   "WHERE CODIGO = ?"),
                    {cambio, articulo});
}

} // namespace

TmdlPedidosVenta::TmdlPedidosVenta(QObject *parent)
    : TmdlPedidosVenta(mdlConexiones().ConexionEmpresa, parent)
{
}

TmdlPedidosVenta::TmdlPedidosVenta(fb::Connection &empresa, QObject *parent)
    : ModuloDocumentoVenta(doc::pedidosVenta(), empresa, parent), PedidosVenta(cabecera()), Ventas(lineas())
{
    // Deliveries move the state while a window may hold the order: the
    // header it stores later neither names the row by its old state nor
    // writes it back.
    PedidosVenta.field(QStringLiteral("ESTADO")).keptByRules = true;
    PedidosVenta.field(QStringLiteral("PRESUPUESTO")).onValidate = [this](ds::Field &f) {
        PedidosVentaPRESUPUESTOValidate(f);
    };
    PedidosVenta.beforeDelete = [this](ds::RecordSet &set) { PedidosVentaBeforeDelete(set); };
    // A new line has delivered nothing yet: 0, not empty, so that sums over
    // the lines (pending = quantity − delivered) count it.
    Ventas.onNewRecord = [comunes = Ventas.onNewRecord](ds::RecordSet &set) {
        if (comunes)
            comunes(set);
        set.setValue(QStringLiteral("CANTIDAD_ENTREGADA"), 0);
    };
    Ventas.beforeApplyUpdates = [this](ds::RecordSet &set) { VentasBeforeApplyUpdates(set); };
    Ventas.afterApplyUpdates = [this](ds::RecordSet &set) { VentasAfterApplyUpdates(set); };
}

TmdlPedidosVenta::~TmdlPedidosVenta() = default;

void TmdlPedidosVenta::prepararDesdePresupuesto(int numero)
{
    abrirPedido({});
    abrirLineas({});
    PedidosVenta.append();
    PedidosVenta.setValue(QStringLiteral("PRESUPUESTO"), numero);
}

void TmdlPedidosVenta::actualizarEstado(fb::Connection &empresa, const QString &clave)
{
    const doc::PartesClave p = doc::partes(clave);
    if (!p.valida)
        return;
    fb::Operation operacion(empresa);
    const auto estado =
        empresa.query(QStringLiteral("SELECT ESTADO FROM PEDIDO_VENTA WHERE SERIE = ? AND NUMERO = ?"), {p.serie, p.numero});
    if (estado.isEmpty())
        return;
    const QString actual = estado.scalar().toString().trimmed();
    const auto sumas = empresa.query(
        QStringLiteral("SELECT SUM(CANTIDAD), SUM(CANTIDAD_ENTREGADA) FROM LINEA_PEDIDO_VENTA WHERE PEDIDO = ?"),
        {doc::clave(p.serie, p.numero)});
    const double pedida = cantidad(sumas.rows.front().at(0));
    const double entregada = cantidad(sumas.rows.front().at(1));
    QString nuevo;
    if (entregada != 0)
        nuevo = entregada >= pedida ? QStringLiteral("ENTREGADO") : QStringLiteral("PARCIAL.ENTREG");
    else if (actual == QLatin1String("PARCIAL.ENTREG") || actual == QLatin1String("ENTREGADO"))
        nuevo = QStringLiteral("PENDIENTE");
    if (!nuevo.isEmpty() && nuevo != actual)
        empresa.execute(QStringLiteral("UPDATE PEDIDO_VENTA SET ESTADO = ? WHERE SERIE = ? AND NUMERO = ?"),
                        {nuevo, p.serie, p.numero});
    operacion.commit();
}

void TmdlPedidosVenta::entregar(fb::Connection &empresa, const QString &clave, const QString &articulo,
                                double unidades)
{
    if (clave.trimmed().isEmpty() || articulo.trimmed().isEmpty() || unidades == 0)
        return;
    const doc::PartesClave p = doc::partes(clave);
    if (!p.valida)
        return;
    const QString pedido = doc::clave(p.serie, p.numero);
    fb::Operation operacion(empresa);
    const auto linea = empresa.query(QStringLiteral("SELECT FIRST 1 CODIGO, CANTIDAD, CANTIDAD_ENTREGADA "
                                                    "FROM LINEA_PEDIDO_VENTA WHERE PEDIDO = ? AND ARTICULO = ? "
                                                    "ORDER BY CODIGO"),
                                     {pedido, articulo.trimmed()});
    if (!linea.isEmpty()) {
        const QVariantList &fila = linea.rows.front();
        const double pedida = cantidad(fila.at(1));
        const double antes = cantidad(fila.at(2));
        const double despues = antes + unidades;
        empresa.execute(QStringLiteral("UPDATE LINEA_PEDIDO_VENTA SET CANTIDAD_ENTREGADA = ? WHERE CODIGO = ?"),
                        {despues, fila.at(0)});
        moverPendiente(empresa, articulo.trimmed(), pendiente(pedida, despues) - pendiente(pedida, antes));
        actualizarEstado(empresa, pedido);
    }
    operacion.commit();
}

// A quote number other than 0 brings the quote's customer, salesperson and
// discount, and a line for what of each quote line is not yet approved.
// Nothing of the quote changes until the order's lines are stored.
void TmdlPedidosVenta::PedidosVentaPRESUPUESTOValidate(ds::Field &field)
{
    if (vacio(field.value()) || field.value().toInt() == 0)
        return;
    const int numero = field.value().toInt();
    const auto cabecera = connection().query(
        QStringLiteral("SELECT CLIENTE, VENDEDOR, DESCUENTO FROM PRESUPUESTO_VENTA WHERE NUMERO = ?"), {numero});
    if (cabecera.isEmpty()) {
        ui::showMessage(QStringLiteral("PRESUPUESTO no existe"));
        throw ds::SilentAbort();
    }
    const QVariantList &q = cabecera.rows.front();
    PedidosVenta.setValue(QStringLiteral("CLIENTE"), q.at(0));
    PedidosVenta.setValue(QStringLiteral("VENDEDOR"), q.at(1));
    PedidosVenta.setValue(QStringLiteral("DESCUENTO"), q.at(2));

    const auto lineas = connection().query(
        QStringLiteral("SELECT ARTICULO, CONCEPTO, CANTIDAD, CANTIDAD_APROBADA, PRECIO, DESCUENTO, P_IVA, P_RE "
                       "FROM LINEA_PRESUPUESTO_VENTA WHERE PRESUPUESTO = ? ORDER BY CODIGO"),
        {numero});
    if (!Ventas.isOpen())
        abrirLineas(claveActual());
    copiarLineasPendientes(lineas, QStringLiteral("PIVA"), QStringLiteral("PRE"));
}

// The order's lines go first (their pending deliveries and approved
// quantities with them); the delivery notes that delivered it keep their
// goods but no longer name it; its incidents go.
void TmdlPedidosVenta::PedidosVentaBeforeDelete(ds::RecordSet &)
{
    const QString clave = claveActual();
    borrarLineasDe(clave);
    connection().execute(QStringLiteral("UPDATE ALBARAN_VENTA SET PEDIDO = '' WHERE PEDIDO = ?"), {clave});
    fw::cascadeDelete(connection(),
                      QStringLiteral("SELECT * FROM INCIDENCIA WHERE TIPO = 'V' AND TIPO_DOC = 'P' AND DOCUMENTO = ?"),
                      {clave});
}

// What the lines being applied change elsewhere: the article's pending
// deliveries follow what each line still has to deliver, and the quote the
// order comes from has as much approved as the order holds. A stored line
// whose article was changed takes its figures off the former article (and
// quote line) and puts them on the new one.
void TmdlPedidosVenta::VentasBeforeApplyUpdates(ds::RecordSet &set)
{
    m_efectos.clear();
    auto efecto = [&](const QString &articulo, double cambioPendiente, double cambioAprobada) {
        if (!articulo.isEmpty() && (cambioPendiente != 0 || cambioAprobada != 0))
            m_efectos.push_back({articulo, cambioPendiente, cambioAprobada});
    };
    for (const ds::RowView &fila : set.liveRows()) {
        const QString articulo = texto(fila, "ARTICULO");
        const double ahora = cantidad(fila.value(QStringLiteral("CANTIDAD")));
        const double entregada = cantidad(fila.value(QStringLiteral("CANTIDAD_ENTREGADA")));
        if (fila.status() == ds::RowStatus::Inserted) {
            efecto(articulo, pendiente(ahora, entregada), ahora);
        } else if (fila.status() == ds::RowStatus::Modified) {
            const QString antes = fila.oldValue(QStringLiteral("ARTICULO")).toString().trimmed();
            const double antesCantidad = cantidad(fila.oldValue(QStringLiteral("CANTIDAD")));
            const double antesEntregada = cantidad(fila.oldValue(QStringLiteral("CANTIDAD_ENTREGADA")));
            if (antes == articulo) {
                efecto(articulo, pendiente(ahora, entregada) - pendiente(antesCantidad, antesEntregada),
                       ahora - antesCantidad);
            } else {
                efecto(antes, -pendiente(antesCantidad, antesEntregada), -antesCantidad);
                efecto(articulo, pendiente(ahora, entregada), ahora);
            }
        }
    }
    for (const ds::RowView &fila : set.deletedRows()) {
        const double antesCantidad = cantidad(fila.oldValue(QStringLiteral("CANTIDAD")));
        efecto(fila.oldValue(QStringLiteral("ARTICULO")).toString().trimmed(),
               -pendiente(antesCantidad, cantidad(fila.oldValue(QStringLiteral("CANTIDAD_ENTREGADA")))),
               -antesCantidad);
    }
}

// Carried out once the lines are written, in the same operation, then the
// order's state from what its lines now hold.
void TmdlPedidosVenta::VentasAfterApplyUpdates(ds::RecordSet &)
{
    const std::vector<Efecto> efectos = std::exchange(m_efectos, {});
    const bool cabecera = PedidosVenta.isOpen() && PedidosVenta.currentRow() >= 0;
    const int presupuesto = cabecera ? PedidosVenta.value(QStringLiteral("PRESUPUESTO")).toInt() : 0;
    for (const Efecto &e : efectos) {
        moverPendiente(connection(), e.articulo, e.pendiente);
        if (e.aprobada != 0)
            TmdlPresupuestosVenta::aprobar(connection(), presupuesto, e.articulo, e.aprobada);
    }
    if (cabecera)
        actualizarEstado(connection(), claveActual());
}
