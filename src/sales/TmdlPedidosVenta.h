#pragma once

#include "sales/ModuloDocumentoVenta.h"

#include <vector>

// The sales orders data module: the header record set `PedidosVenta` over
// PEDIDO_VENTA and the line record set `Ventas` over LINEA_PEDIDO_VENTA,
// with the rules every commercial document shares and those of its own:
// the copy of a quote's unapproved quantities (PRESUPUESTO), the articles'
// pending deliveries (ARTICULO.PDTE_ENTREGAR) and the quote's approved
// quantities following the lines, the order's state following the
// delivered quantities, and deletion.
//
// Every effect is written in the operation that applies the lines, so it is
// all stored or none. The state is written by these rules, never by the
// header a window holds: storing a header read before a delivery changed
// the state keeps the state the delivery set.
class TmdlPedidosVenta : public ModuloDocumentoVenta
{
    Q_OBJECT
public:
    // Bound to the company connection of the program.
    explicit TmdlPedidosVenta(QObject *parent = nullptr);
    // Bound to any company database (tests).
    explicit TmdlPedidosVenta(fb::Connection &empresa, QObject *parent = nullptr);
    ~TmdlPedidosVenta() override;

    ds::RecordSet &PedidosVenta;
    ds::RecordSet &Ventas;

    // Reopens the header on the order of this key (empty: on no order,
    // ready for a new one) and the lines on its lines.
    void abrirPedido(const QString &clave) { abrirCabecera(clave); }
    void abrirLineas(const QString &clave) { abrirLineasDe(clave); }

    // A new order, not stored, made from quote `numero`: the quote's
    // customer, salesperson, discount and what of each line is not approved
    // yet, pending in the record sets for the order window to show. Throws
    // what the rules throw ("PRESUPUESTO no existe").
    void prepararDesdePresupuesto(int numero);

    // The order's state from its delivered quantities: "ENTREGADO" once
    // they reach the ordered ones, "PARCIAL.ENTREG" while part is
    // delivered, back to "PENDIENTE" from either when nothing is delivered.
    // Written straight to the database, in the caller's operation.
    static void actualizarEstado(fb::Connection &empresa, const QString &clave);

    // A delivery note's effect on the order `clave`: adds `cantidad`
    // (negative: takes it off) to the delivered quantity of the order's
    // first line for `articulo`, lowers (raises) the article's pending
    // deliveries by as much of it as was pending, and brings the order's
    // state up to date. An order without such a line changes nothing.
    static void entregar(fb::Connection &empresa, const QString &clave, const QString &articulo, double cantidad);

private:
    void PedidosVentaPRESUPUESTOValidate(ds::Field &field);
    void PedidosVentaBeforeDelete(ds::RecordSet &set);
    void VentasBeforeApplyUpdates(ds::RecordSet &set);
    void VentasAfterApplyUpdates(ds::RecordSet &set);

    struct Efecto
    {
        QString articulo;
        double pendiente;  // change of the article's pending deliveries
        double aprobada;   // change of the quote line's approved quantity
    };
    // Effects of the lines being applied, worked out before they are
    // written and carried out once they are stored.
    std::vector<Efecto> m_efectos;
};
