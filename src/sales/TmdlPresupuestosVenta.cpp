#include "TmdlPresupuestosVenta.h"

#include "app/TmdlConexiones.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbOperation.h"
#include "sales/FamiliasVenta.h"

#include <set>

namespace {

double cantidad(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }

} // namespace

TmdlPresupuestosVenta::TmdlPresupuestosVenta(QObject *parent)
    : TmdlPresupuestosVenta(mdlConexiones().ConexionEmpresa, parent)
{
}

TmdlPresupuestosVenta::TmdlPresupuestosVenta(fb::Connection &empresa, QObject *parent)
    : ModuloDocumentoVenta(doc::presupuestosVenta(), empresa, parent), PresupuestosVenta(cabecera()),
      LineasPresupuestoVenta(lineas())
{
    // Orders move the state while a window may hold the quote: the header it
    // stores later neither names the row by its old state nor writes it back.
    PresupuestosVenta.field(QStringLiteral("ESTADO")).keptByRules = true;
    // A new line has nothing approved yet: 0, not empty, so that sums over
    // the lines count it.
    LineasPresupuestoVenta.onNewRecord = [comunes = LineasPresupuestoVenta.onNewRecord](ds::RecordSet &set) {
        if (comunes)
            comunes(set);
        set.setValue(QStringLiteral("CANTIDAD_APROBADA"), 0);
    };
    LineasPresupuestoVenta.afterApplyUpdates = [this](ds::RecordSet &set) {
        LineasPresupuestoVentaAfterApplyUpdates(set);
    };
    PresupuestosVenta.beforeDelete = [this](ds::RecordSet &set) { PresupuestosVentaBeforeDelete(set); };
}

TmdlPresupuestosVenta::~TmdlPresupuestosVenta() = default;

void TmdlPresupuestosVenta::actualizarEstado(fb::Connection &empresa, int numero)
{
    fb::Operation operacion(empresa);
    const auto estado = empresa.query(QStringLiteral("SELECT ESTADO FROM PRESUPUESTO_VENTA WHERE NUMERO = ?"), {numero});
    if (estado.isEmpty())
        return;
    const QString actual = estado.scalar().toString().trimmed();
    const auto sumas = empresa.query(
        QStringLiteral("SELECT SUM(CANTIDAD), SUM(CANTIDAD_APROBADA) FROM LINEA_PRESUPUESTO_VENTA WHERE PRESUPUESTO = ?"),
        {numero});
    const double pedida = cantidad(sumas.rows.front().at(0));
    const double aprobada = cantidad(sumas.rows.front().at(1));
    QString nuevo;
    if (aprobada != 0)
        nuevo = aprobada >= pedida ? QStringLiteral("APROBADO") : QStringLiteral("PARCIAL.APROB");
    else if (actual == QLatin1String("PARCIAL.APROB") || actual == QLatin1String("APROBADO"))
        nuevo = QStringLiteral("PENDIENTE");
    if (!nuevo.isEmpty() && nuevo != actual)
        empresa.execute(QStringLiteral("UPDATE PRESUPUESTO_VENTA SET ESTADO = ? WHERE NUMERO = ?"), {nuevo, numero});
    operacion.commit();
}

void TmdlPresupuestosVenta::aprobar(fb::Connection &empresa, int numero, const QString &articulo, double cantidad)
{
    if (numero == 0 || articulo.trimmed().isEmpty())
        return;
    fb::Operation operacion(empresa);
    const auto linea = empresa.query(QStringLiteral("SELECT FIRST 1 CODIGO FROM LINEA_PRESUPUESTO_VENTA "
                                                    "WHERE PRESUPUESTO = ? AND ARTICULO = ? ORDER BY CODIGO"),
                                     {numero, articulo.trimmed()});
    if (!linea.isEmpty()) {
        empresa.execute(QStringLiteral("UPDATE LINEA_PRESUPUESTO_VENTA "
                                       "SET CANTIDAD_APROBADA = COALESCE(CANTIDAD_APROBADA, 0) + ? WHERE CODIGO = ?"),
                        {cantidad, linea.scalar()});
        actualizarEstado(empresa, numero);
    }
    operacion.commit();
}

// Every quote whose lines were written: the lines name it, and so does the
// header the window stands on (a quote whose last line went has none left).
void TmdlPresupuestosVenta::LineasPresupuestoVentaAfterApplyUpdates(ds::RecordSet &)
{
    std::set<int> numeros;
    if (PresupuestosVenta.isOpen() && PresupuestosVenta.currentRow() >= 0)
        numeros.insert(PresupuestosVenta.value(QStringLiteral("NUMERO")).toInt());
    if (LineasPresupuestoVenta.isOpen())
        for (const ds::RowView &fila : LineasPresupuestoVenta.liveRows())
            numeros.insert(fila.value(QStringLiteral("PRESUPUESTO")).toInt());
    numeros.erase(0);
    for (int numero : numeros)
        actualizarEstado(connection(), numero);
}

// The lines go with the quote; the orders made from it stay, no longer
// naming it.
void TmdlPresupuestosVenta::PresupuestosVentaBeforeDelete(ds::RecordSet &)
{
    const QString numero = claveActual();
    borrarLineasDe(numero);
    connection().execute(QStringLiteral("UPDATE PEDIDO_VENTA SET PRESUPUESTO = 0 WHERE PRESUPUESTO = ?"),
                         {numero.toInt()});
}
