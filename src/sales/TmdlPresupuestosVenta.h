#pragma once

#include "sales/ModuloDocumentoVenta.h"

// The sales quotes data module: the header record set `PresupuestosVenta`
// over PRESUPUESTO_VENTA and the line record set `LineasPresupuestoVenta`
// over LINEA_PRESUPUESTO_VENTA, with the rules every commercial document
// shares (a quote has no series, warehouse, payment method nor prompt-
// payment discount, and its line text is CONCEPTO) and those of its own:
// the state that follows the quantities orders have approved, and deletion.
//
// The state is written by these rules, never by the header a window holds:
// storing a header read before an order approved part of the quote keeps the
// state the order set.
class TmdlPresupuestosVenta : public ModuloDocumentoVenta
{
    Q_OBJECT
public:
    // Bound to the company connection of the program.
    explicit TmdlPresupuestosVenta(QObject *parent = nullptr);
    // Bound to any company database (tests).
    explicit TmdlPresupuestosVenta(fb::Connection &empresa, QObject *parent = nullptr);
    ~TmdlPresupuestosVenta() override;

    ds::RecordSet &PresupuestosVenta;
    ds::RecordSet &LineasPresupuestoVenta;

    // Reopens the header on the quote of this number (empty: on no quote,
    // ready for a new one) and the lines on its lines. A quote's key is its
    // number as text.
    void abrirPresupuesto(const QString &numero) { abrirCabecera(numero); }
    void abrirLineas(const QString &numero) { abrirLineasDe(numero); }

    // The quote's state from its approved quantities: "APROBADO" once they
    // reach the quantities, "PARCIAL.APROB" while part is approved, and back
    // to "PENDIENTE" from either when nothing is approved any more; a quote
    // with nothing approved otherwise keeps its state ("PENDIENTE", "PASADO",
    // "RECHAZADO"). Written straight to the database, in the caller's
    // operation; the orders' rules call it after changing approved quantities.
    static void actualizarEstado(fb::Connection &empresa, int numero);

    // Adds `cantidad` (negative: takes it off) to the approved quantity of
    // the first line of quote `numero` for `articulo`, then brings the
    // quote's state up to date. A quote without such a line (or no quote)
    // changes nothing.
    static void aprobar(fb::Connection &empresa, int numero, const QString &articulo, double cantidad);

private:
    void LineasPresupuestoVentaAfterApplyUpdates(ds::RecordSet &set);
    void PresupuestosVentaBeforeDelete(ds::RecordSet &set);
};
