#pragma once

#include "framework/DatosImpresion.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class TmdlPedidosVenta;

// Print window of a sales order: gathers, for the order of the key it is
// given, the company, the customer, the header and its lines and the VAT
// table under the names the report "Pedido_Venta" reads, and opens the
// print dialog on it with the customer's number of copies. It has no
// controls of its own. The mailing window sends the same data.
class TfrmImprimirPedidoVenta final : public QObject
{
    Q_OBJECT
public:
    TfrmImprimirPedidoVenta(QWidget *owner, const QString &clave);
    ~TfrmImprimirPedidoVenta() override;

    // The print dialog, modal; returns when it has closed.
    void Imprimir();

    const rpt::Conexiones &conexiones() const { return m_datos.conexiones(); }
    ds::RecordSet &clientes() { return *m_clientes; }

    TmdlPedidosVenta *pedidos;

private:
    QPointer<QWidget> m_owner;
    fw::DatosImpresion m_datos;
    ds::RecordSet *m_clientes;
};
