#include "TfrmMailingPedidoVenta.h"

#include "framework/Correo.h"
#include "framework/widgets/Intentar.h"
#include "sales/ImpresionVenta.h"
#include "sales/TfrmImprimirPedidoVenta.h"

TfrmMailingPedidoVenta::TfrmMailingPedidoVenta(QWidget *owner, const QString &clave)
    : QObject(owner), m_datos(new TfrmImprimirPedidoVenta(owner, clave)), m_clave(clave)
{
    setObjectName(QStringLiteral("TfrmMailingPedidoVenta"));
    m_datos->setParent(this);
}

TfrmMailingPedidoVenta::~TfrmMailingPedidoVenta() = default;

void TfrmMailingPedidoVenta::Enviar()
{
    fw::intentar([this] {
        m_adjunto = fw::enviarDocumento(m_datos->conexiones(), QStringLiteral("Pedido_Venta"), QStringLiteral("Pedido.pdf"),
                                        QStringLiteral("PEDIDO ") + m_clave, impresion::correoDe(m_datos->clientes()));
    });
}
