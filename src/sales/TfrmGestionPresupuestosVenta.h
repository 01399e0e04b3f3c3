#pragma once

#include "framework/TfrmGestion.h"

class TmdlPresupuestosVenta;

// Browse window of the sales quotes; in select mode it hands back the chosen
// quote's number. "Cambiar Estado" marks a quote "PENDIENTE", "PASADO" or
// "RECHAZADO"; "Aprobar" makes an order of what is not approved yet. Both
// are refused once the quote is fully approved.
class TfrmGestionPresupuestosVenta final : public TfrmGestion
{
    Q_OBJECT
public:
    TfrmGestionPresupuestosVenta(QWidget *owner, bool modal);

    static const QString kSqlPresupuestosVenta; // "SELECT * FROM PRESUPUESTO_VENTA ORDER BY NUMERO"

    TmdlPresupuestosVenta *mdlPresupuestosVenta;
    QAction *accImprimir;
    QAction *accEstado;
    QAction *accAprobar;
    QAction *accEmail;

protected:
    TfrmRegistro *crearRegistro() override;

private:
    bool aprobado() const;
    int numeroActual() const;
    void actualizarEstado();
    void accEstadoExecute();
    void accAprobarExecute();

    // The quote's print, mailing and listing windows, each reached only here.
    void imprimirActual();
    void enviarActual();
    void abrirListado();
};
