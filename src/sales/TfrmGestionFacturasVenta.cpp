#include "TfrmGestionFacturasVenta.h"

#include "framework/Operacion.h"
#include "platform/dataset/RecordSet.h"
#include "sales/TfrmFacturaVenta.h"
#include "sales/TfrmFacturarAlbaranesVenta.h"
#include "sales/TmdlFacturasVenta.h"

#include "sales/TfrmImprimirFacturaVenta.h"
#include "sales/TfrmListadoFacturasVenta.h"
#include "sales/TfrmMailingFacturaVenta.h"

#include <QAction>

namespace {

DescripcionGestion descripcionFacturas()
{
    const QStringList columnas{QStringLiteral("SERIE"), QStringLiteral("NUMERO"), QStringLiteral("FECHA"),
                               QStringLiteral("CLIENTE"), QStringLiteral("NCLIENTE")};
    return {
        .caption = QStringLiteral("FACTURAS DE VENTA"),
        .titulo = QStringLiteral("FACTURAS DE VENTA"),
        .orden = columnas,
        .columnas = columnas,
        .textoNuevo = QStringLiteral("&Nueva"),
        .preguntaEliminar = QStringLiteral("¿Desea eliminar la Factura de Venta?"),
        .campoCodigo = QStringLiteral("NUMERO"),
    };
}

} // namespace

const QString TfrmGestionFacturasVenta::kSqlFacturasVenta =
    QStringLiteral("SELECT * FROM FACTURA_VENTA ORDER BY SERIE,NUMERO");

TfrmGestionFacturasVenta::TfrmGestionFacturasVenta(QWidget *owner, bool modal)
    : TfrmGestion(owner, modal, descripcionFacturas()), mdlFacturasVenta(new TmdlFacturasVenta(this))
{
    setObjectName(QStringLiteral("TfrmGestionFacturasVenta"));
    setDatos(mdlFacturasVenta->FacturasVenta);
    accImprimir = agregarComando("accImprimir", QStringLiteral("&Imprimir"), Habilitado::ConFila, [this] {
        TfrmImprimirFacturaVenta(this, mdlFacturasVenta->claveActual()).Imprimir();
    });
    accEmail = agregarComando("accEmail", QStringLiteral("Emai&l"), Habilitado::ConFila, [this] {
        TfrmMailingFacturaVenta(this, mdlFacturasVenta->claveActual()).Enviar();
    });
    setListado([this] { TfrmListadoFacturasVenta(this).exec(); });
    accGenerar = agregarComando("accGenerar", QStringLiteral("&Generar"), Habilitado::Siempre,
                                [this] { accGenerarExecute(); });
    Abonar = agregarComando("Abonar", QStringLiteral("A&bonar"), Habilitado::ConFila, [this] { AbonarExecute(); });
}

TfrmRegistro *TfrmGestionFacturasVenta::crearRegistro()
{
    return new TfrmFacturaVenta(this, true, mdlFacturasVenta);
}

QString TfrmGestionFacturasVenta::claveSeleccionada() const { return mdlFacturasVenta->claveActual(); }

void TfrmGestionFacturasVenta::accGenerarExecute()
{
    TfrmFacturarAlbaranesVenta(this).exec();
    refrescar();
}

// The credit note is prepared on a module of its own and shown new in the
// invoice window, which stores it as any new invoice; the list then shows it.
void TfrmGestionFacturasVenta::AbonarExecute()
{
    TmdlFacturasVenta abono(*datos().connection());
    abono.prepararAbono(mdlFacturasVenta->claveActual());
    {
        TfrmFacturaVenta ficha(this, true, &abono);
        ficha.guardarAlAceptar(true);
        ficha.NuevoPreparado();
        ficha.exec();
    }
    if (abono.FacturasVenta.hasPendingChanges())
        fw::operacion(*datos().connection(), [&abono] { abono.FacturasVenta.applyUpdates(); });
    refrescar();
}

// As the refresh command does: changes the database refused are not
// dropped without asking.
void TfrmGestionFacturasVenta::refrescar() { accRefrescar->trigger(); }
