#include "TfrmPresupuestoVenta.h"

#include "platform/dataset/Field.h"
#include "platform/dataset/RecordSet.h"
#include "sales/TfrmLineaPresupuestoVenta.h"
#include "sales/TmdlPresupuestosVenta.h"

namespace {

// The module's line list, its approved quantity captioned as the grid shows it.
TmdlPresupuestosVenta *conEtiquetas(TmdlPresupuestosVenta *modulo)
{
    modulo->LineasPresupuestoVenta.field(QStringLiteral("CANTIDAD_APROBADA")).displayLabel = QStringLiteral("APROBADA");
    return modulo;
}

} // namespace

TfrmPresupuestoVenta::TfrmPresupuestoVenta(QWidget *owner, bool modal, TmdlPresupuestosVenta *modulo)
    : TfrmDocumentoVenta(owner, modal, modulo == nullptr,
                         {.caption = QStringLiteral("PRESUPUESTO DE VENTA"),
                          .titulo = QStringLiteral("PESUPUESTO DE VENTA"),
                          .preguntaLinea = QStringLiteral("¿Desea eliminar la linea del presupuesto?"),
                          .incidencias = {},
                          .presupuesto = true,
                          .hintsLineas = {QStringLiteral("Añdir una linea al presupuesto"),
                                          QStringLiteral("Modificar la linea del presupuesto"),
                                          QStringLiteral("Eliminar lalinea del presupuesto"),
                                          QStringLiteral("er la linea del presupuesto")},
                          .columnasLineasExtra = {QStringLiteral("CANTIDAD_APROBADA")}}),
      mdlPresupuestosVenta(conEtiquetas(modulo ? modulo : new TmdlPresupuestosVenta(this)))
{
    setObjectName(QStringLiteral("TfrmPresupuestoVenta"));
    iniciar(mdlPresupuestosVenta->PresupuestosVenta, mdlPresupuestosVenta->LineasPresupuestoVenta);
}

void TfrmPresupuestoVenta::abrirDocumento(const QString &clave) { mdlPresupuestosVenta->abrirPresupuesto(clave); }

void TfrmPresupuestoVenta::abrirLineas(const QString &clave) { mdlPresupuestosVenta->abrirLineas(clave); }

QString TfrmPresupuestoVenta::claveActual() const { return mdlPresupuestosVenta->claveActual(); }

TfrmRegistro *TfrmPresupuestoVenta::crearLinea(QWidget *owner)
{
    return new TfrmLineaPresupuestoVenta(owner, true, mdlPresupuestosVenta);
}
