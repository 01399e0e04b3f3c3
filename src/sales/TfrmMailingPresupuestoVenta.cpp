#include "TfrmMailingPresupuestoVenta.h"

#include "framework/Correo.h"
#include "framework/widgets/Intentar.h"
#include "sales/ImpresionVenta.h"

TfrmMailingPresupuestoVenta::TfrmMailingPresupuestoVenta(QWidget *owner, int numero)
    : TfrmTipoPresupuestoVenta(owner, numero, QStringLiteral("ENVIAR PRESUPUESTO POR CORREO"))
{
    setObjectName(QStringLiteral("TfrmMailingPresupuestoVenta"));
}

void TfrmMailingPresupuestoVenta::aceptar()
{
    fw::intentar([this] {
        m_adjunto = fw::enviarDocumento(conexiones(), informe(), QStringLiteral("Presupuesto.pdf"),
                                        QStringLiteral("PESUPUESTO ") + QString::number(numero()),
                                        impresion::correoDe(clientes()));
    });
}
