#include "TfrmListadoPresupuestosVenta.h"

#include "master/TfrmGestionClientes.h"
#include "sales/TmdlPresupuestosVenta.h"

namespace {
using F = FiltroListado;
}

// Quotes have no series: the list of series the other document listings
// show would name a column the table lacks. Every state a quote can be in
// has its box, so clearing them all lists nothing.
TfrmListadoPresupuestosVenta::TfrmListadoPresupuestosVenta(QWidget *owner)
    : TfrmListado(owner, {.caption = QStringLiteral("LISTAR PRESUPUESTOS VENTA"),
                          .titulo = QStringLiteral("LISTADO DE PRESUPUESTOS DE VENTA"),
                          .sentencia = QStringLiteral("SELECT * FROM PRESUPUESTO_VENTA"),
                          .informe = QStringLiteral("Listado_Presupuestos_Venta"),
                          .estados = QStringLiteral("ESTADO"),
                          .filtros = {F::fechas(QStringLiteral("FECHA")),
                                      F::rango(QStringLiteral("CLIENTE"),
                                               buscarEn<TfrmGestionClientes>(QStringLiteral("CLIENTE"))),
                                      F::estado(QStringLiteral("PENDIENTE"), QStringLiteral("(ESTADO <> 'PENDIENTE')")),
                                      F::estado(QStringLiteral("PASADO"), QStringLiteral("(ESTADO <> 'PASADO')")),
                                      F::estado(QStringLiteral("APROBADO"), QStringLiteral("(ESTADO <> 'APROBADO')")),
                                      F::estado(QStringLiteral("PARCIAL.APROB"),
                                                QStringLiteral("(ESTADO <> 'PARCIAL.APROB')")),
                                      F::estado(QStringLiteral("RECHAZADO"),
                                                QStringLiteral("(ESTADO <> 'RECHAZADO')"))}}),
      m_presupuestos(new TmdlPresupuestosVenta(this))
{
    setObjectName(QStringLiteral("TfrmListadoPresupuestosVenta"));
    // By number, as the browse window shows them.
    m_presupuestos->PresupuestosVenta.setIndexField(QStringLiteral("NUMERO"));
    leerDe(m_presupuestos->PresupuestosVenta);
}
