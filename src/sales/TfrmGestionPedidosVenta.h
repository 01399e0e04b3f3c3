#pragma once

#include "framework/TfrmGestion.h"

class TmdlPedidosVenta;

// Browse window of the sales orders; in select mode it hands back the
// chosen order's document key. "Entrega" makes a delivery note of what the
// order still has to deliver; it is refused once everything is delivered.
class TfrmGestionPedidosVenta final : public TfrmGestion
{
    Q_OBJECT
public:
    TfrmGestionPedidosVenta(QWidget *owner, bool modal);

    static const QString kSqlPedidosVenta; // "SELECT * FROM PEDIDO_VENTA ORDER BY SERIE,NUMERO"

    TmdlPedidosVenta *mdlPedidosVenta;
    QAction *accImprimir;
    QAction *accEntregar;
    QAction *accEmail;

protected:
    TfrmRegistro *crearRegistro() override;
    QString claveSeleccionada() const override;

private:
    bool entregado() const;
    void actualizarEstado();
    void accEntregarExecute();

    // The order's print, mailing and listing windows, each reached only here.
    void imprimirActual();
    void enviarActual();
    void abrirListado();
};
