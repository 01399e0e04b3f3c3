/*
 * Holds the articles record set over ARTICULO, with two look-ups that show each article's family
 * description and supplier name beside their codes. The constructor sets display masks and value
 * ranges, then conectarReglas hangs the new-record, delete and per-field rules on the set.
 * Purchase price, sale price and margin follow one another: a change to either price recomputes
 * the margin, and a typed margin recomputes the sale price. fijarCalculado raises m_calculando
 * around its own write so that the value it sets does not start the chain again. Deleting is
 * refused while any movement, stock row or document line names the article.
 */
#include "TmdlArticulos.h"

#include "app/TmdlConexiones.h"
#include "framework/RangosCampos.h"
#include "framework/Reglas.h"
#include "framework/TiposIva.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/RecordSet.h"
#include "platform/ui/Dialogs.h"

#include <QScopedValueRollback>
#include <cmath>

namespace {

const QString kMascara = QStringLiteral("#,##0.00");

// Every table that names articles, in the order the delete guard asks them.
// The stock rows have a message of their own; movements and the lines of
// every document count as movements.
const std::vector<fw::Guard> &guardasArticulo()
{
    // Built on the first call only, so the query texts are formed once and every later delete
    // reuses the same list.
    static const std::vector<fw::Guard> guardas = [] {
        const QString movimientos = QStringLiteral("No se puede eliminar. Tiene Movimientos.");
        const auto consulta = [](const char *tabla) {
            // FIRST 1 fetches at most one row: the guard needs to know whether the article is
            // named at all, not how often.
            return QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE ARTICULO = ?").arg(QLatin1String(tabla));
        };
        std::vector<fw::Guard> lista{{consulta("MOVIMIENTO_ALMACEN"), movimientos},
                                     {consulta("STOCK"), QStringLiteral("No se puede eliminar. Tiene Stock.")}};
        for (const char *lineas : {"LINEA_PEDIDO_COMPRA", "LINEA_ALBARAN_COMPRA", "LINEA_FACTURA_COMPRA",
                                   "LINEA_PRESUPUESTO_VENTA", "LINEA_PEDIDO_VENTA", "LINEA_ALBARAN_VENTA",
                                   "LINEA_FACTURA_VENTA"})
            lista.push_back({consulta(lineas), movimientos});
        return lista;
    }();
    return guardas;
}

} // namespace

TmdlArticulos::TmdlArticulos(QObject *parent) : TmdlArticulos(mdlConexiones().ConexionEmpresa, parent) {}

TmdlArticulos::TmdlArticulos(fb::Connection &empresa, QObject *parent)
    : fw::DataModule(empresa, parent),
      Articulos(addRecordSet(QStringLiteral("Articulos"), QStringLiteral("SELECT * FROM ARTICULO"))),
      LookFamilia(addLookup(QStringLiteral("LookFamilia"), QStringLiteral("select CODIGO, DESCRIPCION from FAMILIA"))),
      LookProveedor(addLookup(QStringLiteral("LookProveedor"), QStringLiteral("select CODIGO, NOMBRE from PROVEEDOR")))
{
    Articulos.addLookupField(QStringLiteral("NFAMILIA"), QStringLiteral("FAMILIA"), &LookFamilia,
                             QStringLiteral("DESCRIPCION"), 50);
    Articulos.addLookupField(QStringLiteral("NPROVEEDOR"), QStringLiteral("PROVEEDOR"), &LookProveedor,
                             QStringLiteral("NOMBRE"), 100);
    for (const char *cifra : {"PRECIO_COMPRA", "MARGEN", "PRECIO_VENTA", "STOCK"})
        Articulos.field(QLatin1String(cifra)).displayFormat = kMascara;
    // The prices reach document lines and movements, which take no more.
    for (const char *precio : {"PRECIO_COMPRA", "PRECIO_VENTA"})
        fw::rangoPrecio(Articulos.field(QLatin1String(precio)));
    for (const char *cantidad : {"MINIMO", "MAXIMO"})
        fw::rangoCantidad(Articulos.field(QLatin1String(cantidad)));
    conectarReglas();
}

void TmdlArticulos::conectarReglas()
{
    Articulos.onNewRecord = [this](ds::RecordSet &set) { ArticulosNewRecord(set); };
    Articulos.beforeDelete = [this](ds::RecordSet &set) { ArticulosBeforeDelete(set); };
    // Each row ties a column to the member that validates it; a new field rule needs only a new
    // row here, and the loop below wraps it in a lambda that calls it on this module.
    const std::pair<const char *, void (TmdlArticulos::*)(ds::Field &)> reglas[] = {
        {"CODIGO", &TmdlArticulos::ArticulosCODIGOValidate},
        {"PROVEEDOR", &TmdlArticulos::ArticulosPROVEEDORValidate},
        {"FAMILIA", &TmdlArticulos::ArticulosFAMILIAValidate},
        {"P_IVA", &TmdlArticulos::ArticulosIVAValidate},
        {"PRECIO_COMPRA", &TmdlArticulos::ArticulosPRECIO_COMPRAValidate},
        {"PRECIO_VENTA", &TmdlArticulos::ArticulosPRECIO_VENTAValidate},
        {"MARGEN", &TmdlArticulos::ArticulosMARGENValidate},
    };
    for (const auto &[columna, regla] : reglas)
        Articulos.field(QLatin1String(columna)).onValidate = [this, regla](ds::Field &f) { (this->*regla)(f); };
}

double TmdlArticulos::valor(const QString &columna) const { return Articulos.field(columna).asFloat(); }

void TmdlArticulos::fijarCalculado(const QString &columna, double nuevo)
{
    // The rollback restores the flag's previous value when this returns, also when setValue
    // throws, as a refused margin does, so the flag is never left raised.
    const QScopedValueRollback<bool> calculando(m_calculando, true);
    Articulos.setValue(columna, nuevo);
}

void TmdlArticulos::ArticulosNewRecord(ds::RecordSet &set)
{
    // Every figure starts at 0 rather than empty, so the price and margin rules below find numbers
    // to compare against zero.
    for (const char *cifra : {"PRECIO_COMPRA", "MARGEN", "PRECIO_VENTA", "STOCK", "MINIMO", "MAXIMO",
                              "PDTE_RECIBIR", "PDTE_ENTREGAR"})
        set.setValue(QLatin1String(cifra), 0.0);
    set.setValue(QStringLiteral("P_IVA"), 16.0);
}

void TmdlArticulos::ArticulosCODIGOValidate(ds::Field &field)
{
    fw::checkUnique(field, QStringLiteral("ARTICULO"));
}

void TmdlArticulos::ArticulosPROVEEDORValidate(ds::Field &field)
{
    fw::checkExists(field, QStringLiteral("PROVEEDOR"), QStringLiteral("PROVEEDOR no existe."));
}

void TmdlArticulos::ArticulosFAMILIAValidate(ds::Field &field)
{
    fw::checkExists(field, QStringLiteral("FAMILIA"), QStringLiteral("FAMILIA no existe."));
}

void TmdlArticulos::ArticulosIVAValidate(ds::Field &field)
{
    // The surcharge is worked out again whenever the VAT rate is validated, from the new rate and
    // the surcharge the record holds now.
    Articulos.setValue(QStringLiteral("P_RE"), fw::recargoDeIva(field.asFloat(), valor(QStringLiteral("P_RE"))));
}

// The margin is a share of the sale price: the purchase price moves the
// margin and never the sale price.
void TmdlArticulos::ArticulosPRECIO_COMPRAValidate(ds::Field &field)
{
    if (m_calculando)
        return;
    const double compra = field.asFloat();
    const double venta = valor(QStringLiteral("PRECIO_VENTA"));
    // With both prices set the margin is the share of the sale price: sale 100, purchase 60 gives
    // (100 − 60) / 100 × 100 = 40. A zero sale price would divide by zero, so it leaves the margin
    // as it is.
    if (compra != 0 && venta != 0)
        fijarCalculado(QStringLiteral("MARGEN"), (venta - compra) / venta * 100.0);
}

void TmdlArticulos::ArticulosPRECIO_VENTAValidate(ds::Field &field)
{
    if (m_calculando)
        return;
    const double venta = field.asFloat();
    const double compra = valor(QStringLiteral("PRECIO_COMPRA"));
    // Same formula as for the purchase price, so either price moves the margin and never the other
    // price.
    if (compra != 0 && venta != 0)
        fijarCalculado(QStringLiteral("MARGEN"), (venta - compra) / venta * 100.0);
}

// A margin of 100 leaves no sale price (it divides by zero) and a larger one
// gives a negative price: both are refused, whoever writes them.
void TmdlArticulos::ArticulosMARGENValidate(ds::Field &field)
{
    const double margen = field.asFloat();
    if (margen >= 100.0) {
        ui::showMessage(QStringLiteral("El MARGEN debe ser menor que 100."));
        throw ds::SilentAbort();
    }
    // The limit is checked before this return, so a margin that fijarCalculado writes from the
    // prices is refused too.
    if (m_calculando)
        return;
    const double compra = valor(QStringLiteral("PRECIO_COMPRA"));
    // A zero margin or purchase price leaves the sale price untouched instead of setting it equal
    // to the purchase price or to 0.
    if (margen == 0 || compra == 0)
        return;
    // Purchase 60 at margin 40 gives 60 / (1 − 0.4) = 100; the price is written only when it
    // differs, so an unchanged value sets nothing.
    const double venta = compra / (1.0 - margen / 100.0);
    if (venta != valor(QStringLiteral("PRECIO_VENTA")))
        fijarCalculado(QStringLiteral("PRECIO_VENTA"), venta);
}

void TmdlArticulos::ArticulosBeforeDelete(ds::RecordSet &set)
{
    // The article's code goes to every guard in the list as the query parameter.
    fw::checkDelete(connection(), set.value(QStringLiteral("CODIGO")), guardasArticulo());
}
