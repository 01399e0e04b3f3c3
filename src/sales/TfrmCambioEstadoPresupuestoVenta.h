#pragma once

#include "framework/TfrmCambioEstado.h"

// State-change dialog of a sales quote: "PENDIENTE", "PASADO" (sent to the
// customer) or "RECHAZADO". An approved quote never gets here (its browse
// window disables the command); the approval states follow the orders.
class TfrmCambioEstadoPresupuestoVenta final : public TfrmCambioEstado
{
    Q_OBJECT
public:
    // On the current quote of the browse window's record set.
    TfrmCambioEstadoPresupuestoVenta(QWidget *owner, ds::RecordSet &presupuestos);
};
