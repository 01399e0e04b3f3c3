#include "TfrmMailingFacturaVenta.h"

#include "framework/Correo.h"
#include "framework/widgets/Intentar.h"
#include "sales/ImpresionVenta.h"
#include "sales/TfrmImprimirFacturaVenta.h"

TfrmMailingFacturaVenta::TfrmMailingFacturaVenta(QWidget *owner, const QString &clave)
    : QObject(owner), m_datos(new TfrmImprimirFacturaVenta(owner, clave)), m_clave(clave)
{
    setObjectName(QStringLiteral("TfrmMailingFacturaVenta"));
    m_datos->setParent(this);
}

TfrmMailingFacturaVenta::~TfrmMailingFacturaVenta() = default;

void TfrmMailingFacturaVenta::Enviar()
{
    fw::intentar([this] {
        m_adjunto = fw::enviarDocumento(m_datos->conexiones(), QStringLiteral("Factura_Venta"), QStringLiteral("Factura.pdf"),
                                        QStringLiteral("FACTURA ") + m_clave, impresion::correoDe(m_datos->clientes()));
    });
}
