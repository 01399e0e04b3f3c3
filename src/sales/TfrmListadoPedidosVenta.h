#pragma once

#include "framework/TfrmListado.h"

class TmdlPedidosVenta;

// Listing of sales orders: by date, customer, series and state. Reads the
// header record set of a data module of its own, so the report has each
// document's customer's name and totals.
class TfrmListadoPedidosVenta final : public TfrmListado
{
    Q_OBJECT
public:
    explicit TfrmListadoPedidosVenta(QWidget *owner);

private:
    TmdlPedidosVenta *m_pedidos;
};
