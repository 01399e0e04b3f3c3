#pragma once

#include "framework/TfrmListado.h"

class TmdlPresupuestosVenta;

// Listing of sales quotes: by date, customer and state. Reads the
// header record set of a data module of its own, so the report has each
// document's customer's name and totals.
class TfrmListadoPresupuestosVenta final : public TfrmListado
{
    Q_OBJECT
public:
    explicit TfrmListadoPresupuestosVenta(QWidget *owner);

private:
    TmdlPresupuestosVenta *m_presupuestos;
};
