#include "TfrmPedidoVenta.h"

#include "framework/widgets/DBEdit.h"
#include "framework/widgets/DBMemo.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/RecordSet.h"
#include "sales/TfrmLineaPedidoVenta.h"
#include "sales/TmdlPedidosVenta.h"

#include <QBoxLayout>
#include <QFormLayout>

namespace {

// The module's delivered quantity and expected date captioned as the window shows them.
TmdlPedidosVenta *conEtiquetas(TmdlPedidosVenta *modulo)
{
    modulo->Ventas.field(QStringLiteral("CANTIDAD_ENTREGADA")).displayLabel = QStringLiteral("ENTREGADA");
    modulo->PedidosVenta.field(QStringLiteral("FECHA_ENTREGA")).displayLabel = QStringLiteral("FECHA PREVISTA");
    return modulo;
}

} // namespace

TfrmPedidoVenta::TfrmPedidoVenta(QWidget *owner, bool modal, TmdlPedidosVenta *modulo)
    : TfrmDocumentoVenta(owner, modal, modulo == nullptr,
                         {.caption = QStringLiteral("PEDIDO DE VENTA"),
                          .titulo = QStringLiteral("PEDIDO DE VENTA"),
                          .preguntaLinea = QStringLiteral("¿Desea eliminar la linea del Pedido?"),
                          .incidencias = {QStringLiteral("V"), QStringLiteral("P"),
                                          QStringLiteral("¿Desea eliminar la incidencia del Pedido?")},
                          .almacenSoloEnAlta = false,
                          .columnasLineasExtra = {QStringLiteral("CANTIDAD_ENTREGADA")}}),
      mdlPedidosVenta(conEtiquetas(modulo ? modulo : new TmdlPedidosVenta(this)))
{
    setObjectName(QStringLiteral("TfrmPedidoVenta"));
    iniciar(mdlPedidosVenta->PedidosVenta, mdlPedidosVenta->Ventas);

    // The customer's reference and the expected delivery date head the comment.
    txtReferencia = nuevaCaja("txtReferencia", QStringLiteral("REFERENCIA"));
    txtFechaEntrega = nuevaCaja("txtFechaEntrega", QStringLiteral("FECHA_ENTREGA"));
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("REFERENCIA"), txtReferencia);
    campos->addRow(QStringLiteral("FECHA PREVISTA"), txtFechaEntrega);
    if (auto *pagina = qobject_cast<QBoxLayout *>(memObservaciones->parentWidget()->layout()))
        pagina->insertLayout(0, campos);
}

void TfrmPedidoVenta::abrirDocumento(const QString &clave) { mdlPedidosVenta->abrirPedido(clave); }

void TfrmPedidoVenta::abrirLineas(const QString &clave) { mdlPedidosVenta->abrirLineas(clave); }

QString TfrmPedidoVenta::claveActual() const { return mdlPedidosVenta->claveActual(); }

TfrmRegistro *TfrmPedidoVenta::crearLinea(QWidget *owner)
{
    return new TfrmLineaPedidoVenta(owner, true, mdlPedidosVenta);
}

void TfrmPedidoVenta::antesDeGuardar()
{
    TfrmDocumentoVenta::antesDeGuardar();
    comprobarEntregadoSinFactura();
}

void TfrmPedidoVenta::aplicarDependientes()
{
    TfrmDocumentoVenta::aplicarDependientes();
    cobrarEntregadoSinFactura();
}
