#include "TfrmLineaPedidoVenta.h"

#include "sales/FamiliasVenta.h"
#include "sales/TmdlPedidosVenta.h"

TfrmLineaPedidoVenta::TfrmLineaPedidoVenta(QWidget *owner, bool modal, TmdlPedidosVenta *modulo)
    : TfrmLineaVenta(owner, modal, modulo != nullptr,
                     {.caption = QStringLiteral("LINEA DE VENTA"),
                      .titulo = QStringLiteral("LINEA DE PEDIDO DE VENTA"),
                      .tabla = QStringLiteral("LINEA_PEDIDO_VENTA"),
                      .columnaIva = doc::pedidosVenta().columnaIva}),
      mdlPedidosVenta(modulo ? modulo : new TmdlPedidosVenta(this))
{
    setObjectName(QStringLiteral("TfrmLineaPedidoVenta"));
    iniciar(mdlPedidosVenta->Ventas);
}
