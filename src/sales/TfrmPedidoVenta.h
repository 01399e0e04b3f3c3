#pragma once

#include "sales/TfrmDocumentoVenta.h"

class TmdlPedidosVenta;

// Record window of a sales order ("PEDIDO DE VENTA"): the header of the
// sales documents (its warehouse may change while the order is modified,
// since an order moves no stock), its lines with what has been delivered of
// them ("ENTREGADA"), the comment with the customer's reference and the
// expected delivery date, and its incidents. Applying the lines keeps the
// articles' pending deliveries and the approved quantities of the quote it
// comes from. An amount "ENTREGADO" with a new order is a collection
// "COBRADO" of the order's customer, stored with the order.
class TfrmPedidoVenta final : public TfrmDocumentoVenta
{
    Q_OBJECT
public:
    // With the browse window's data module, or none (the window then creates its own).
    TfrmPedidoVenta(QWidget *owner, bool modal, TmdlPedidosVenta *modulo = nullptr);

    TmdlPedidosVenta *mdlPedidosVenta;
    fw::DBEdit *txtReferencia = nullptr;
    fw::DBEdit *txtFechaEntrega = nullptr;

protected:
    void abrirDocumento(const QString &clave) override;
    void abrirLineas(const QString &clave) override;
    QString claveActual() const override;
    TfrmRegistro *crearLinea(QWidget *owner) override;
    void antesDeGuardar() override;
    void aplicarDependientes() override;
};
