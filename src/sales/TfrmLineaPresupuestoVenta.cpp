#include "TfrmLineaPresupuestoVenta.h"

#include "sales/FamiliasVenta.h"
#include "sales/TmdlPresupuestosVenta.h"

TfrmLineaPresupuestoVenta::TfrmLineaPresupuestoVenta(QWidget *owner, bool modal, TmdlPresupuestosVenta *modulo)
    : TfrmLineaVenta(owner, modal, modulo != nullptr,
                     {.caption = QStringLiteral("LINEA DE PRESUPUESTO DE VENTA"),
                      .titulo = QStringLiteral("LINEA PRESUPUESTO VENTA"),
                      .tabla = QStringLiteral("LINEA_PRESUPUESTO_VENTA"),
                      .columnaIva = doc::presupuestosVenta().columnaIva,
                      .columnaTexto = doc::presupuestosVenta().columnaTexto,
                      .etiquetaObservaciones = QStringLiteral("COMENTARIO")}),
      mdlPresupuestosVenta(modulo ? modulo : new TmdlPresupuestosVenta(this))
{
    setObjectName(QStringLiteral("TfrmLineaPresupuestoVenta"));
    iniciar(mdlPresupuestosVenta->LineasPresupuestoVenta);
}
