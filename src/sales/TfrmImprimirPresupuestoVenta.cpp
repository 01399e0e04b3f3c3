#include "TfrmImprimirPresupuestoVenta.h"

#include "framework/TfrmImprimir.h"
#include "framework/widgets/Formularios.h"
#include "sales/ImpresionVenta.h"

#include <QHBoxLayout>
#include <QPushButton>

TfrmImprimirPresupuestoVenta::TfrmImprimirPresupuestoVenta(QWidget *owner, int numero)
    : TfrmTipoPresupuestoVenta(owner, numero, QStringLiteral("IMPRIMIR PRESUPUESTO"))
{
    setObjectName(QStringLiteral("TfrmImprimirPresupuestoVenta"));
    btnCancel = fw::botonDialogo("btnCancel", QStringLiteral("Cancel"), this);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    botones()->addWidget(btnCancel);
}

void TfrmImprimirPresupuestoVenta::Imprimir() { exec(); }

void TfrmImprimirPresupuestoVenta::aceptar()
{
    TfrmImprimir::abrir(this, conexiones(), informe(), impresion::copiasDe(clientes()));
}
