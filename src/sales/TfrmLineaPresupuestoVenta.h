#pragma once

#include "sales/TfrmLineaVenta.h"

class TmdlPresupuestosVenta;

// Line window of a sales quote ("LINEA DE PRESUPUESTO DE VENTA"): its text
// is the line's CONCEPTO, its observations the "COMENTARIO".
class TfrmLineaPresupuestoVenta final : public TfrmLineaVenta
{
    Q_OBJECT
public:
    // With the quote window's data module, or none (the window then creates its own).
    TfrmLineaPresupuestoVenta(QWidget *owner, bool modal, TmdlPresupuestosVenta *modulo = nullptr);

    TmdlPresupuestosVenta *mdlPresupuestosVenta;
};
