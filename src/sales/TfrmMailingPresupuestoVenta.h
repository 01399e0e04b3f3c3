#pragma once

#include "sales/TfrmTipoPresupuestoVenta.h"

// Mailing window of a sales quote: the "TIPO" dialog with "OK", which
// renders the chosen report ("Presupuesto_Venta" or "Factura_Proforma") of
// ListadosDrelmo.rav into "Presupuesto.pdf", hands it to the user's mail
// program with the subject "PESUPUESTO " + number, addressed to the
// customer's EMAIL when there is one, and closes the window. Escape closes
// it without sending.
class TfrmMailingPresupuestoVenta final : public TfrmTipoPresupuestoVenta
{
    Q_OBJECT
public:
    TfrmMailingPresupuestoVenta(QWidget *owner, int numero);

    // The attachment of the last send; empty before it or when it failed.
    const QString &adjunto() const { return m_adjunto; }

private:
    void aceptar() override;

    QString m_adjunto;
};
