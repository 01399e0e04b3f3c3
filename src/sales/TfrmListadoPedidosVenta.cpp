#include "TfrmListadoPedidosVenta.h"

#include "master/TfrmGestionClientes.h"
#include "sales/TmdlPedidosVenta.h"

namespace {
using F = FiltroListado;
}

// Every state an order can be in has its box, so clearing them all lists
// nothing.
TfrmListadoPedidosVenta::TfrmListadoPedidosVenta(QWidget *owner)
    : TfrmListado(owner, {.caption = QStringLiteral("LISTAR PEDIDOS DE VENTA"),
                          .titulo = QStringLiteral("LISTADO DE PEDIDOS DE VENTA"),
                          .sentencia = QStringLiteral("SELECT * FROM PEDIDO_VENTA"),
                          .informe = QStringLiteral("Listado_Pedidos_Venta"),
                          .estados = QStringLiteral("ESTADO"),
                          .filtros = {F::fechas(QStringLiteral("FECHA")),
                                      F::rango(QStringLiteral("CLIENTE"),
                                               buscarEn<TfrmGestionClientes>(QStringLiteral("CLIENTE"))),
                                      F::serie(),
                                      F::estado(QStringLiteral("PENDIENTE"), QStringLiteral("(ESTADO <> 'PENDIENTE')")),
                                      F::estado(QStringLiteral("ENTREGADO"), QStringLiteral("(ESTADO <> 'ENTREGADO')")),
                                      F::estado(QStringLiteral("PARCIAL.ENTREG"),
                                                QStringLiteral("(ESTADO <> 'PARCIAL.ENTREG')"))}}),
      m_pedidos(new TmdlPedidosVenta(this))
{
    setObjectName(QStringLiteral("TfrmListadoPedidosVenta"));
    // By series and number, as the browse window shows them.
    m_pedidos->PedidosVenta.setIndexField(QStringLiteral("ID"));
    leerDe(m_pedidos->PedidosVenta);
}
