#pragma once

#include "sales/TfrmDocumentoVenta.h"

class TmdlPresupuestosVenta;

// Record window of a sales quote ("PRESUPUESTO DE VENTA"): number, date,
// customer, salesperson, state, discount and totals, its lines with what
// orders have approved of them ("APROBADA"), and a comment. Opened by the
// browse window on its data module, or alone on a data module of its own
// (the quote is then read by its number).
class TfrmPresupuestoVenta final : public TfrmDocumentoVenta
{
    Q_OBJECT
public:
    // With the browse window's data module, or none (the window then creates its own).
    TfrmPresupuestoVenta(QWidget *owner, bool modal, TmdlPresupuestosVenta *modulo = nullptr);

    TmdlPresupuestosVenta *mdlPresupuestosVenta;

protected:
    void abrirDocumento(const QString &clave) override;
    void abrirLineas(const QString &clave) override;
    QString claveActual() const override;
    TfrmRegistro *crearLinea(QWidget *owner) override;
};
