#include "TfrmCambioEstadoPresupuestoVenta.h"

TfrmCambioEstadoPresupuestoVenta::TfrmCambioEstadoPresupuestoVenta(QWidget *owner, ds::RecordSet &presupuestos)
    : TfrmCambioEstado(owner, presupuestos,
                       {.caption = QStringLiteral("CAMBIAR ESTADO PRESUPUESTO VENTA"),
                        .titulo = QStringLiteral("CAMBIAR ESTADO PRESUPUESTO VENTA"),
                        .estados = {{QStringLiteral("PENDIENTE"), QStringLiteral("PENDIENTE")},
                                    {QStringLiteral("PASADO A CLIENTE"), QStringLiteral("PASADO")},
                                    {QStringLiteral("RECHAZADO"), QStringLiteral("RECHAZADO")}},
                        .textoAceptar = QStringLiteral("&Aceptar"),
                        .textoCancelar = QStringLiteral("&Cancelar")})
{
    setObjectName(QStringLiteral("TfrmCambioEstadoPresupuestoVenta"));
}
