#pragma once

#include "sales/TfrmLineaVenta.h"

class TmdlPedidosVenta;

// Line window of a sales order ("LINEA DE VENTA"); its rate box is PIVA.
class TfrmLineaPedidoVenta final : public TfrmLineaVenta
{
    Q_OBJECT
public:
    // With the order window's data module, or none (the window then creates its own).
    TfrmLineaPedidoVenta(QWidget *owner, bool modal, TmdlPedidosVenta *modulo = nullptr);

    TmdlPedidosVenta *mdlPedidosVenta;
};
