#pragma once

#include "sales/TfrmTipoPresupuestoVenta.h"

// Print window of a sales quote: the "TIPO" dialog with "OK" and "Cancel".
// "OK" opens the print dialog on the chosen report ("Presupuesto_Venta" or
// "Factura_Proforma") with the customer's number of copies, then closes the
// window; "Cancel" closes it.
class TfrmImprimirPresupuestoVenta final : public TfrmTipoPresupuestoVenta
{
    Q_OBJECT
public:
    TfrmImprimirPresupuestoVenta(QWidget *owner, int numero);

    // Shows the window modally; returns when it has closed.
    void Imprimir();

    QPushButton *btnCancel;

private:
    void aceptar() override;
};
