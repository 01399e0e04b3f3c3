#include "TmdlAlbaranesVenta.h"

#include "app/TmdlConexiones.h"
#include "framework/Reglas.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbError.h"
#include "platform/ui/Dialogs.h"
#include "sales/FamiliasVenta.h"
#include "sales/TmdlPedidosVenta.h"
#include "warehouse/TmdlStocks.h"

#include <utility>

namespace {

bool vacio(const QVariant &v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

QString texto(const ds::RowView &fila, const char *columna) { return fila.value(QLatin1String(columna)).toString().trimmed(); }

double cantidad(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }

} // namespace

TmdlAlbaranesVenta::TmdlAlbaranesVenta(QObject *parent)
    : TmdlAlbaranesVenta(mdlConexiones().ConexionEmpresa, parent)
{
}

TmdlAlbaranesVenta::TmdlAlbaranesVenta(fb::Connection &empresa, QObject *parent)
    : ModuloDocumentoVenta(doc::albaranesVenta(), empresa, parent), AlbaranesVenta(cabecera()), Ventas(lineas())
{
    AlbaranesVenta.field(QStringLiteral("PEDIDO")).onValidate = [this](ds::Field &f) {
        AlbaranesVentaPEDIDOValidate(f);
    };
    AlbaranesVenta.field(QStringLiteral("FACTURA")).onValidate = [this](ds::Field &f) {
        AlbaranesVentaFACTURAValidate(f);
    };
    AlbaranesVenta.beforeDelete = [this](ds::RecordSet &set) { AlbaranesVentaBeforeDelete(set); };
    Ventas.beforeApplyUpdates = [this](ds::RecordSet &set) { VentasBeforeApplyUpdates(set); };
    Ventas.afterApplyUpdates = [this](ds::RecordSet &set) { VentasAfterApplyUpdates(set); };
}

TmdlAlbaranesVenta::~TmdlAlbaranesVenta() = default;

void TmdlAlbaranesVenta::prepararEntrega(const QString &pedido)
{
    abrirAlbaran({});
    abrirLineas({});
    AlbaranesVenta.append();
    AlbaranesVenta.setValue(QStringLiteral("PEDIDO"), pedido);
}

// An order's key brings the order's series (the note is numbered in it),
// customer, warehouse, salesperson, payment method and discounts, and a line
// for what each order line has still to deliver. Nothing of the order
// changes until the note's lines are stored.
void TmdlAlbaranesVenta::AlbaranesVentaPEDIDOValidate(ds::Field &field)
{
    if (vacio(field.value()))
        return;
    const doc::PartesClave p = doc::partes(field.asString());
    const auto pedido =
        p.valida ? connection().query(QStringLiteral("SELECT SERIE, CLIENTE, ALMACEN, VENDEDOR, FORMA_PAGO, DESCUENTO, "
                                                     "DESCUENTO_PP FROM PEDIDO_VENTA WHERE SERIE = ? AND NUMERO = ?"),
                                      {p.serie, p.numero})
                 : fb::QueryResult{};
    if (pedido.isEmpty()) {
        ui::showMessage(QStringLiteral("PEDIDO no existe"));
        throw ds::SilentAbort();
    }
    const QVariantList &o = pedido.rows.front();
    const char *const columnas[] = {"SERIE", "CLIENTE", "ALMACEN", "VENDEDOR", "FORMA_PAGO", "DESCUENTO", "DESCUENTO_PP"};
    for (int i = 0; i < 7; ++i)
        if (!o.at(i).isNull())
            AlbaranesVenta.setValue(QLatin1String(columnas[i]), o.at(i));

    const auto lineas = connection().query(
        QStringLiteral("SELECT ARTICULO, DESCRIPCION, CANTIDAD, CANTIDAD_ENTREGADA, PRECIO, DESCUENTO, PIVA, PRE "
                       "FROM LINEA_PEDIDO_VENTA WHERE PEDIDO = ? ORDER BY CODIGO"),
        {doc::clave(p.serie, p.numero)});
    if (!Ventas.isOpen())
        abrirLineas(claveActual());
    copiarLineasPendientes(lineas, QStringLiteral("P_IVA"), QStringLiteral("P_RE"));
}

// Emptying the link makes the note pending again; linking it to a stored
// invoice marks it invoiced. A key of an invoice not stored yet changes
// nothing: whoever links a note to a new invoice marks it themselves.
void TmdlAlbaranesVenta::AlbaranesVentaFACTURAValidate(ds::Field &field)
{
    if (vacio(field.value())) {
        AlbaranesVenta.setValue(QStringLiteral("ESTADO"), QStringLiteral("PENDIENTE"));
        return;
    }
    const doc::PartesClave p = doc::partes(field.asString());
    if (p.valida
        && !connection()
                .query(QStringLiteral("SELECT SERIE FROM FACTURA_VENTA WHERE SERIE = ? AND NUMERO = ?"), {p.serie, p.numero})
                .isEmpty())
        AlbaranesVenta.setValue(QStringLiteral("ESTADO"), QStringLiteral("FACTURADO"));
}

// The note's lines go first, giving their goods back to stock; then its
// incidents. When either cannot be removed the note stays as well.
void TmdlAlbaranesVenta::AlbaranesVentaBeforeDelete(ds::RecordSet &)
{
    const QString clave = claveActual();
    borrarLineasDe(clave);
    fw::cascadeDelete(connection(),
                      QStringLiteral("SELECT * FROM INCIDENCIA WHERE TIPO = 'V' AND TIPO_DOC = 'A' AND DOCUMENTO = ?"),
                      {clave});
}

// What the lines being applied take from or give back to the note's
// warehouse: a new line takes its quantity, a changed line the difference
// from what was stored, a removed line gives its stored quantity back. A
// stored line whose article was changed gives the former article's quantity
// back and takes the new one's, so no article keeps goods that left with
// another. An unchanged line still passes by its row, which creates a
// missing one at 0.
void TmdlAlbaranesVenta::VentasBeforeApplyUpdates(ds::RecordSet &set)
{
    m_movimientos.clear();
    m_entregas.clear();
    const QString almacen = AlbaranesVenta.value(QStringLiteral("ALMACEN")).toString().trimmed();
    m_pedido = AlbaranesVenta.value(QStringLiteral("PEDIDO")).toString();
    // What goes out of the warehouse is what the note delivers of its order.
    auto mover = [&](const QString &articulo, double unidades) {
        if (articulo.isEmpty())
            return;
        if (!almacen.isEmpty())
            m_movimientos.push_back({almacen, articulo, unidades});
        if (!m_pedido.trimmed().isEmpty() && unidades != 0)
            m_entregas.emplace_back(articulo, -unidades);
    };
    for (const ds::RowView &fila : set.liveRows()) {
        const QString articulo = texto(fila, "ARTICULO");
        const double ahora = cantidad(fila.value(QStringLiteral("CANTIDAD")));
        switch (fila.status()) {
        case ds::RowStatus::Inserted:
            mover(articulo, -ahora);
            break;
        case ds::RowStatus::Modified: {
            const QString antes = fila.oldValue(QStringLiteral("ARTICULO")).toString().trimmed();
            const double antesCantidad = cantidad(fila.oldValue(QStringLiteral("CANTIDAD")));
            if (antes == articulo) {
                mover(articulo, -(ahora - antesCantidad));
            } else {
                mover(antes, antesCantidad);
                mover(articulo, -ahora);
            }
            break;
        }
        default:
            mover(articulo, 0);
        }
    }
    for (const ds::RowView &fila : set.deletedRows())
        mover(fila.oldValue(QStringLiteral("ARTICULO")).toString().trimmed(),
              cantidad(fila.oldValue(QStringLiteral("CANTIDAD"))));
}

// Carried out once the lines are written, in the same operation: a refused
// stock change refuses the lines with it, and the operation, tried again,
// moves the goods once.
void TmdlAlbaranesVenta::VentasAfterApplyUpdates(ds::RecordSet &)
{
    const std::vector<MovimientoStock> movimientos = std::exchange(m_movimientos, {});
    const auto entregas = std::exchange(m_entregas, {});
    for (const MovimientoStock &m : movimientos) {
        // A line copied from an order whose article has been removed since
        // keeps its code but has no stock to move.
        if (connection().query(QStringLiteral("SELECT CODIGO FROM ARTICULO WHERE CODIGO = ?"), {m.articulo}).isEmpty())
            continue;
        TmdlStocks::AjustarStock(connection(), m.almacen, m.articulo, m.cantidad);
    }
    for (const auto &[articulo, unidades] : entregas)
        TmdlPedidosVenta::entregar(connection(), m_pedido, articulo, unidades);
}
