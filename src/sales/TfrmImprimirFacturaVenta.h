#pragma once

#include "framework/DatosImpresion.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class TmdlFacturasVenta;

// Print window of a sales invoice: gathers, for the invoice of the key it is
// given, the company, the customer, the header and its lines, the VAT table
// and the collection schedule (its due dates and amounts) under the names
// the report "Factura_Venta" reads, with the address of its QR when it was
// issued under VERI*FACTU ("VeriFactu"), and opens the print dialog on it
// with the customer's number of copies. It has no controls of its own.
class TfrmImprimirFacturaVenta final : public QObject
{
    Q_OBJECT
public:
    TfrmImprimirFacturaVenta(QWidget *owner, const QString &clave);
    ~TfrmImprimirFacturaVenta() override;

    // The print dialog, modal; returns when it has closed.
    void Imprimir();

    // What the report reads, for the mailing window, which sends the same.
    const rpt::Conexiones &conexiones() const { return m_datos.conexiones(); }
    ds::RecordSet &clientes() { return *m_clientes; }

    TmdlFacturasVenta *facturas;

private:
    QPointer<QWidget> m_owner;
    fw::DatosImpresion m_datos;
    ds::RecordSet *m_clientes;
};
