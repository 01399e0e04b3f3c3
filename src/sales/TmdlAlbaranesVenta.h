#pragma once

#include "sales/ModuloDocumentoVenta.h"

#include <memory>
#include <vector>

// The sales delivery notes data module: the header record set
// `AlbaranesVenta` over ALBARAN_VENTA and the line record set `Ventas` over
// LINEA_ALBARAN_VENTA, with the rules every commercial document shares and
// those of its own: the copy of an order's pending lines (PEDIDO), the
// invoice link, deletion, the stock its lines take out of the note's
// warehouse, and what they deliver of the order.
class TmdlAlbaranesVenta : public ModuloDocumentoVenta
{
    Q_OBJECT
public:
    // Bound to the company connection of the program.
    explicit TmdlAlbaranesVenta(QObject *parent = nullptr);
    // Bound to any company database (tests).
    explicit TmdlAlbaranesVenta(fb::Connection &empresa, QObject *parent = nullptr);
    ~TmdlAlbaranesVenta() override;

    ds::RecordSet &AlbaranesVenta;
    ds::RecordSet &Ventas;

    // Reopens the header on the note of this key (empty: on no note, ready
    // for a new one) and the lines on its lines.
    void abrirAlbaran(const QString &clave) { abrirCabecera(clave); }
    void abrirLineas(const QString &clave) { abrirLineasDe(clave); }

    // A new note, not stored, that delivers order `pedido`: the order's
    // header and its pending quantities, pending in the record sets for the
    // note window to show. Throws what the rules throw ("PEDIDO no existe").
    void prepararEntrega(const QString &pedido);

private:
    void AlbaranesVentaPEDIDOValidate(ds::Field &field);
    void AlbaranesVentaFACTURAValidate(ds::Field &field);
    void AlbaranesVentaBeforeDelete(ds::RecordSet &set);
    void VentasBeforeApplyUpdates(ds::RecordSet &set);
    void VentasAfterApplyUpdates(ds::RecordSet &set);

    struct MovimientoStock
    {
        QString almacen;
        QString articulo;
        double cantidad;
    };

    // Stock effects of the lines being applied, and what they deliver of
    // the order the note names, worked out before they are written and
    // carried out once they are stored.
    std::vector<MovimientoStock> m_movimientos;
    QString m_pedido;
    std::vector<std::pair<QString, double>> m_entregas;
};
