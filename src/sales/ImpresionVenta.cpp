#include "ImpresionVenta.h"

#include "fiscal/AlmacenRegistros.h"
#include "framework/Correo.h"
#include "framework/DatosImpresion.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"

#include <QStringList>

namespace impresion {

void prepararTiposIva(ds::RecordSet &destino, const doc::Cifras &cifras)
{
    // One row of literal figures per slot: the table is not stored anywhere,
    // and the values go as parameters, never as text in the statement.
    const QString fila = QStringLiteral(
        "SELECT CAST(? AS DOUBLE PRECISION) AS PIVA, CAST(? AS DOUBLE PRECISION) AS BASE, "
        "CAST(? AS DOUBLE PRECISION) AS IVA, CAST(? AS DOUBLE PRECISION) AS PRE, "
        "CAST(? AS DOUBLE PRECISION) AS RECARGO FROM RDB$DATABASE");
    QStringList filas;
    QVariantList valores;
    for (const doc::Hueco &h : cifras.huecos) {
        if (h.base == 0 && h.baseImponible == 0)
            continue;
        filas << fila;
        valores << h.iva << h.baseImponible << h.cuotaIva << h.recargo << h.cuotaRecargo;
    }
    // A document without lines still states its (zero) figures, at the
    // first slot's rates, so its totals are printed all the same.
    if (filas.isEmpty()) {
        const doc::Hueco &h = cifras.huecos[0];
        destino.setCommandText(fila, {h.iva, 0.0, 0.0, h.recargo, 0.0});
        return;
    }
    destino.setCommandText(filas.join(QStringLiteral(" UNION ALL ")), valores);
}

QString copiasDe(ds::RecordSet &clientes)
{
    if (!clientes.isOpen())
        clientes.open();
    if (clientes.isEmpty())
        return QStringLiteral("1");
    const int copias = clientes.value(QStringLiteral("N_COPIAS")).toInt();
    return QString::number(copias >= 1 ? copias : 1);
}

QString correoDe(ds::RecordSet &clientes)
{
    if (!clientes.isOpen())
        clientes.open();
    return clientes.isEmpty() ? QString() : fw::Correo::destinatario(clientes.value(QStringLiteral("EMAIL")));
}

ds::RecordSet &prepararDocumento(fw::DatosImpresion &datos, const doc::Familia &familia, ds::RecordSet &cabecera,
                                 ds::RecordSet &lineas, const QString &conexionCabecera,
                                 const QString &conexionLineas, const QString &clave)
{
    cabecera.close();
    QVariant enlace = clave;
    if (familia.conSerie) {
        const doc::PartesClave partes = doc::partes(clave);
        cabecera.open(QStringLiteral("SELECT * FROM %1 WHERE SERIE = ? AND NUMERO = ?").arg(familia.cabecera),
                      {partes.serie, partes.numero});
    } else {
        // Quotes are named by their bare number, in the header and in the lines.
        enlace = clave.trimmed().toInt();
        cabecera.open(QStringLiteral("SELECT * FROM %1 WHERE NUMERO = ?").arg(familia.cabecera), {enlace});
    }
    datos.agregar(conexionCabecera, cabecera);

    lineas.close();
    lineas.setCommandText(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(familia.lineas, familia.enlace), {enlace});
    // In the order they were typed: the database gives no order of its own.
    lineas.setIndexField(QStringLiteral("CODIGO"));
    datos.agregar(conexionLineas, lineas);

    const bool hay = !cabecera.isEmpty();
    ds::RecordSet &clientes = datos.consulta(kClientes, *cabecera.connection(),
                                             QStringLiteral("SELECT * FROM CLIENTE WHERE CODIGO = ?"),
                                             {hay ? cabecera.value(QStringLiteral("CLIENTE")) : QVariant(QString())});
    prepararTiposIva(datos.consulta(kTiposIva, *cabecera.connection(), QString()),
                     hay ? doc::cifrasDe([&cabecera](const QString &c) { return cabecera.value(c); },
                                         familia.conDescuentoPP)
                         : doc::Cifras{});
    return clientes;
}

namespace {

// The record still describes the invoice as it is printed.
bool describe(const fiscal::Registro &alta, ds::RecordSet &cabecera)
{
    const auto valor = [&cabecera](const QString &c) { return cabecera.value(c); };
    return alta.id.numSerie == fiscal::numSerie(valor(QStringLiteral("SERIE")).toString(),
                                                valor(QStringLiteral("NUMERO")).toInt())
           && alta.id.fecha == valor(QStringLiteral("FECHA")).toDate()
           && doc::mismosCentimos(alta.importeTotal, doc::cifrasDe(valor).total);
}

// Companies whose fiscal tables could not be made when they were opened
// have no records to print.
bool hayRegistros(fb::Connection &bd)
{
    return !bd.query(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'REGISTRO_FISCAL'")).isEmpty();
}

} // namespace

void prepararVeriFactu(fw::DatosImpresion &datos, ds::RecordSet &cabecera, const QString &clave)
{
    fb::Connection &bd = *cabecera.connection();
    QVariant url;
    if (!cabecera.isEmpty() && hayRegistros(bd))
        if (const auto alta = fiscal::altaVigente(bd, clave); alta && describe(*alta, cabecera))
            url = fiscal::urlQr(alta->id, alta->importeTotal, fiscal::leerConfiguracion(bd).entorno);
    datos.consulta(kVeriFactu, bd, QStringLiteral("SELECT CAST(? AS VARCHAR(500)) AS URL FROM RDB$DATABASE"), {url});
}

} // namespace impresion
