#include "TfrmImprimirPedidoVenta.h"

#include "framework/TfrmImprimir.h"
#include "platform/dataset/RecordSet.h"
#include "sales/FamiliasVenta.h"
#include "sales/ImpresionVenta.h"
#include "sales/TmdlPedidosVenta.h"

TfrmImprimirPedidoVenta::TfrmImprimirPedidoVenta(QWidget *owner, const QString &clave)
    : QObject(owner), pedidos(new TmdlPedidosVenta(this)), m_owner(owner)
{
    setObjectName(QStringLiteral("TfrmImprimirPedidoVenta"));
    m_clientes = &impresion::prepararDocumento(m_datos, doc::pedidosVenta(), pedidos->PedidosVenta, pedidos->Ventas,
                                               QStringLiteral("Listado_Pedidos_Venta"),
                                               QStringLiteral("Listado_Lineas_Pedidos_Ventas"), clave);
}

TfrmImprimirPedidoVenta::~TfrmImprimirPedidoVenta() = default;

void TfrmImprimirPedidoVenta::Imprimir()
{
    TfrmImprimir::abrir(m_owner, m_datos.conexiones(), QStringLiteral("Pedido_Venta"),
                        impresion::copiasDe(*m_clientes));
}
