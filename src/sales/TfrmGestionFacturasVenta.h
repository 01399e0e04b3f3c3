#pragma once

#include "framework/TfrmGestion.h"

class TmdlFacturasVenta;

// Browse window of the sales invoices; in select mode it hands back the
// chosen invoice's document key. The invoice window stores what it shows
// itself. "Generar" invoices pending delivery notes in a batch; "Abonar"
// makes the credit note of the current invoice; "Emai&l" hands it to the
// user's mail program as "Factura.pdf".
class TfrmGestionFacturasVenta final : public TfrmGestion
{
    Q_OBJECT
public:
    TfrmGestionFacturasVenta(QWidget *owner, bool modal);

    static const QString kSqlFacturasVenta; // "SELECT * FROM FACTURA_VENTA ORDER BY SERIE,NUMERO"

    TmdlFacturasVenta *mdlFacturasVenta;
    QAction *accImprimir;
    QAction *accEmail;
    QAction *accGenerar;
    QAction *Abonar;

protected:
    TfrmRegistro *crearRegistro() override;
    QString claveSeleccionada() const override;

private:
    void accGenerarExecute();
    void AbonarExecute();
    void refrescar();
};
