#include "TfrmGestionPresupuestosVenta.h"

#include "framework/widgets/Intentar.h"
#include "platform/dataset/RecordSet.h"
#include "platform/ui/Dialogs.h"
#include "sales/TfrmCambioEstadoPresupuestoVenta.h"
#include "sales/TfrmImprimirPresupuestoVenta.h"
#include "sales/TfrmListadoPresupuestosVenta.h"
#include "sales/TfrmMailingPresupuestoVenta.h"
#include "sales/TfrmPedidoVenta.h"
#include "sales/TfrmPresupuestoVenta.h"
#include "sales/TmdlPedidosVenta.h"
#include "sales/TmdlPresupuestosVenta.h"

#include <QAction>

namespace {

const QString kAprobado = QStringLiteral("APROBADO");

DescripcionGestion descripcionPresupuestos()
{
    const QStringList columnas{QStringLiteral("ESTADO"), QStringLiteral("NUMERO"), QStringLiteral("FECHA"),
                               QStringLiteral("CLIENTE"), QStringLiteral("NCLIENTE")};
    return {
        .caption = QStringLiteral("PRESUPUESTOS DE VENTA"),
        .titulo = QStringLiteral("PRESUPUESTOS DE VENTA"),
        .orden = columnas,
        .columnas = columnas,
        .preguntaEliminar = QStringLiteral("¿Desea eliminar el Presupuesto de Venta?"),
        .campoCodigo = QStringLiteral("NUMERO"),
    };
}

} // namespace

const QString TfrmGestionPresupuestosVenta::kSqlPresupuestosVenta =
    QStringLiteral("SELECT * FROM PRESUPUESTO_VENTA ORDER BY NUMERO");

TfrmGestionPresupuestosVenta::TfrmGestionPresupuestosVenta(QWidget *owner, bool modal)
    : TfrmGestion(owner, modal, descripcionPresupuestos()), mdlPresupuestosVenta(new TmdlPresupuestosVenta(this))
{
    setObjectName(QStringLiteral("TfrmGestionPresupuestosVenta"));
    setDatos(mdlPresupuestosVenta->PresupuestosVenta);
    accImprimir = agregarComando("accImprimir", QStringLiteral("&Imprimir"), Habilitado::ConFila,
                                 [this] { imprimirActual(); });
    setListado([this] { abrirListado(); });
    accEstado = agregarComando("accEstado", QStringLiteral("&Cambiar Estado"), Habilitado::ConFila,
                               [this] { accEstadoExecute(); });
    accAprobar = agregarComando("accAprobar", QStringLiteral("&Aprobar"), Habilitado::ConFila,
                                [this] { accAprobarExecute(); });
    accEmail = agregarComando("accEmail", QStringLiteral("Emai&l"), Habilitado::ConFila, [this] { enviarActual(); });
    // The common enabling knows rows, not states: an approved quote is
    // refused on top of it, whenever either changes.
    ds::RecordSet &presupuestos = mdlPresupuestosVenta->PresupuestosVenta;
    connect(accEstado, &QAction::enabledChanged, this, &TfrmGestionPresupuestosVenta::actualizarEstado);
    connect(accAprobar, &QAction::enabledChanged, this, &TfrmGestionPresupuestosVenta::actualizarEstado);
    connect(&presupuestos, &ds::RecordSet::currentChanged, this, &TfrmGestionPresupuestosVenta::actualizarEstado);
    connect(&presupuestos, &ds::RecordSet::rowChanged, this, &TfrmGestionPresupuestosVenta::actualizarEstado);
    connect(&presupuestos, &ds::RecordSet::rowsReset, this, &TfrmGestionPresupuestosVenta::actualizarEstado);
}

TfrmRegistro *TfrmGestionPresupuestosVenta::crearRegistro()
{
    return new TfrmPresupuestoVenta(this, true, mdlPresupuestosVenta);
}

bool TfrmGestionPresupuestosVenta::aprobado() const
{
    const ds::RecordSet &presupuestos = mdlPresupuestosVenta->PresupuestosVenta;
    return presupuestos.isOpen() && presupuestos.currentRow() >= 0
           && presupuestos.value(QStringLiteral("ESTADO")).toString().trimmed() == kAprobado;
}

int TfrmGestionPresupuestosVenta::numeroActual() const
{
    return mdlPresupuestosVenta->PresupuestosVenta.value(QStringLiteral("NUMERO")).toInt();
}

void TfrmGestionPresupuestosVenta::actualizarEstado()
{
    if (!aprobado())
        return;
    for (QAction *accion : {accEstado, accAprobar})
        if (accion->isEnabled())
            accion->setEnabled(false);
}

void TfrmGestionPresupuestosVenta::accEstadoExecute()
{
    if (!aprobado())
        TfrmCambioEstadoPresupuestoVenta(this, mdlPresupuestosVenta->PresupuestosVenta).Cambiar();
}

// The order is prepared on a module of its own from what the quote still
// has to approve, and shown new in the order window, which stores it (and
// with its lines the quote's approved quantities and state). The list then
// shows the quote's new state.
void TfrmGestionPresupuestosVenta::accAprobarExecute()
{
    if (aprobado())
        return;
    TmdlPedidosVenta pedido(*datos().connection());
    if (!fw::intentar([&] { pedido.prepararDesdePresupuesto(numeroActual()); }))
        return;
    if (pedido.Ventas.isEmpty()) {
        // Approved meanwhile from another window or by another user.
        ui::showMessage(QStringLiteral("No queda nada por aprobar en el presupuesto."));
    } else {
        TfrmPedidoVenta ficha(this, true, &pedido);
        ficha.guardarAlAceptar(true);
        ficha.NuevoPreparado();
        ficha.exec();
    }
    accRefrescar->trigger();
}

void TfrmGestionPresupuestosVenta::imprimirActual()
{
    TfrmImprimirPresupuestoVenta(this, numeroActual()).Imprimir();
}

void TfrmGestionPresupuestosVenta::enviarActual()
{
    TfrmMailingPresupuestoVenta(this, numeroActual()).exec();
}

void TfrmGestionPresupuestosVenta::abrirListado()
{
    TfrmListadoPresupuestosVenta(this).exec();
}
