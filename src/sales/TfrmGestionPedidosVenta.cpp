#include "TfrmGestionPedidosVenta.h"

#include "framework/widgets/Intentar.h"
#include "platform/dataset/RecordSet.h"
#include "platform/ui/Dialogs.h"
#include "sales/TfrmAlbaranVenta.h"
#include "sales/TfrmImprimirPedidoVenta.h"
#include "sales/TfrmListadoPedidosVenta.h"
#include "sales/TfrmMailingPedidoVenta.h"
#include "sales/TfrmPedidoVenta.h"
#include "sales/TmdlAlbaranesVenta.h"
#include "sales/TmdlPedidosVenta.h"

#include <QAction>

namespace {

const QString kEntregado = QStringLiteral("ENTREGADO");

DescripcionGestion descripcionPedidos()
{
    const QStringList columnas{QStringLiteral("ESTADO"), QStringLiteral("REFERENCIA"), QStringLiteral("SERIE"),
                               QStringLiteral("NUMERO"), QStringLiteral("FECHA"),      QStringLiteral("CLIENTE"),
                               QStringLiteral("NCLIENTE")};
    return {
        .caption = QStringLiteral("PEDIDOS DE VENTA"),
        .titulo = QStringLiteral("PEDIDOS DE VENTA"),
        .orden = columnas,
        .columnas = columnas,
        .preguntaEliminar = QStringLiteral("¿Desea eliminar el Pedido de Venta?"),
        .campoCodigo = QStringLiteral("NUMERO"),
    };
}

} // namespace

const QString TfrmGestionPedidosVenta::kSqlPedidosVenta =
    QStringLiteral("SELECT * FROM PEDIDO_VENTA ORDER BY SERIE,NUMERO");

TfrmGestionPedidosVenta::TfrmGestionPedidosVenta(QWidget *owner, bool modal)
    : TfrmGestion(owner, modal, descripcionPedidos()), mdlPedidosVenta(new TmdlPedidosVenta(this))
{
    setObjectName(QStringLiteral("TfrmGestionPedidosVenta"));
    setDatos(mdlPedidosVenta->PedidosVenta);
    accImprimir = agregarComando("accImprimir", QStringLiteral("&Imprimir"), Habilitado::ConFila,
                                 [this] { imprimirActual(); });
    setListado([this] { abrirListado(); });
    accEntregar = agregarComando("accEntregar", QStringLiteral("&Entrega"), Habilitado::ConFila,
                                 [this] { accEntregarExecute(); });
    accEmail = agregarComando("accEmail", QStringLiteral("Emai&l"), Habilitado::ConFila, [this] { enviarActual(); });
    // The common enabling knows rows, not states: a delivered order is
    // refused on top of it, whenever either changes.
    ds::RecordSet &pedidos = mdlPedidosVenta->PedidosVenta;
    connect(accEntregar, &QAction::enabledChanged, this, &TfrmGestionPedidosVenta::actualizarEstado);
    connect(&pedidos, &ds::RecordSet::currentChanged, this, &TfrmGestionPedidosVenta::actualizarEstado);
    connect(&pedidos, &ds::RecordSet::rowChanged, this, &TfrmGestionPedidosVenta::actualizarEstado);
    connect(&pedidos, &ds::RecordSet::rowsReset, this, &TfrmGestionPedidosVenta::actualizarEstado);
}

TfrmRegistro *TfrmGestionPedidosVenta::crearRegistro() { return new TfrmPedidoVenta(this, true, mdlPedidosVenta); }

QString TfrmGestionPedidosVenta::claveSeleccionada() const { return mdlPedidosVenta->claveActual(); }

bool TfrmGestionPedidosVenta::entregado() const
{
    const ds::RecordSet &pedidos = mdlPedidosVenta->PedidosVenta;
    return pedidos.isOpen() && pedidos.currentRow() >= 0
           && pedidos.value(QStringLiteral("ESTADO")).toString().trimmed() == kEntregado;
}

void TfrmGestionPedidosVenta::actualizarEstado()
{
    if (entregado() && accEntregar->isEnabled())
        accEntregar->setEnabled(false);
}

// The delivery note is prepared on a module of its own from what the order
// still has to deliver, and shown new in the note window, which stores it
// (and with its lines the stock, the order's delivered quantities and
// state). The list then shows the order's new state.
void TfrmGestionPedidosVenta::accEntregarExecute()
{
    if (entregado())
        return;
    TmdlAlbaranesVenta nota(*datos().connection());
    if (!fw::intentar([&] { nota.prepararEntrega(mdlPedidosVenta->claveActual()); }))
        return;
    if (nota.Ventas.isEmpty()) {
        // Delivered meanwhile from another window or by another user.
        ui::showMessage(QStringLiteral("No queda nada por entregar del pedido."));
    } else {
        TfrmAlbaranVenta ficha(this, true, &nota);
        ficha.guardarAlAceptar(true);
        ficha.NuevoPreparado();
        ficha.exec();
    }
    accRefrescar->trigger();
}

void TfrmGestionPedidosVenta::imprimirActual()
{
    TfrmImprimirPedidoVenta(this, mdlPedidosVenta->claveActual()).Imprimir();
}

void TfrmGestionPedidosVenta::enviarActual()
{
    TfrmMailingPedidoVenta(this, mdlPedidosVenta->claveActual()).Enviar();
}

void TfrmGestionPedidosVenta::abrirListado()
{
    TfrmListadoPedidosVenta(this).exec();
}
