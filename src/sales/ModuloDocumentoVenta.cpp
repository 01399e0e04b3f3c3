#include "ModuloDocumentoVenta.h"

#include "framework/Reglas.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"

ModuloDocumentoVenta::ModuloDocumentoVenta(const doc::Familia &familia, fb::Connection &empresa, QObject *parent)
    : fw::DataModule(empresa, parent),
      LookClientes(addLookup(QStringLiteral("LookClientes"), QStringLiteral("select CODIGO, NOMBRE, SALDO from CLIENTE"))),
      LookAlmacenes(addLookup(QStringLiteral("LookAlmacenes"), QStringLiteral("select CODIGO, DESCRIPCION from ALMACEN"))),
      LookVendedores(addLookup(QStringLiteral("LookVendedores"), QStringLiteral("select CODIGO, NOMBRE from VENDEDOR"))),
      LookFormasPago(
          addLookup(QStringLiteral("LookFormasPago"), QStringLiteral("select CODIGO, DESCRIPCION from FORMA_PAGO"))),
      m_cabecera(addRecordSet(familia.conjuntoCabecera, QStringLiteral("SELECT * FROM ") + familia.cabecera)),
      m_lineas(addRecordSet(familia.conjuntoLineas, QStringLiteral("SELECT * FROM ") + familia.lineas))
{
    m_modelo = std::make_unique<doc::ModeloDocumento>(
        familia, m_cabecera, m_lineas,
        doc::ModeloDocumento::Busquedas{&LookClientes, &LookAlmacenes, &LookVendedores, &LookFormasPago});
}

ModuloDocumentoVenta::~ModuloDocumentoVenta() = default;

void ModuloDocumentoVenta::abrirCabecera(const QString &clave)
{
    const QString tabla = familia().cabecera;
    m_cabecera.close();
    if (!familia().conSerie) {
        // Quotes: the number alone names one; none is numbered 0.
        m_cabecera.open(QStringLiteral("SELECT * FROM %1 WHERE NUMERO = ?").arg(tabla), {clave.trimmed().toInt()});
        return;
    }
    if (clave.isEmpty()) {
        m_cabecera.open(QStringLiteral("SELECT * FROM %1 WHERE SERIE = ''").arg(tabla));
        return;
    }
    const doc::PartesClave p = doc::partes(clave);
    m_cabecera.open(QStringLiteral("SELECT * FROM %1 WHERE SERIE = ? AND NUMERO = ?").arg(tabla), {p.serie, p.numero});
}

void ModuloDocumentoVenta::abrirLineasDe(const QString &clave)
{
    m_lineas.close();
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(familia().lineas, familia().enlace);
    if (familia().conSerie)
        m_lineas.open(sql, {clave});
    else
        m_lineas.open(sql, {clave.trimmed().toInt()});
}

void ModuloDocumentoVenta::borrarLineasDe(const QString &clave)
{
    abrirLineasDe(clave);
    while (!m_lineas.isEmpty())
        m_lineas.remove();
    if (m_lineas.applyUpdates() != 0) {
        m_lineas.cancelUpdates();
        throw ds::SilentAbort();
    }
}

void ModuloDocumentoVenta::copiarLineasPendientes(const fb::QueryResult &origen, const QString &iva,
                                                  const QString &re)
{
    const auto cantidad = [](const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); };
    for (const QVariantList &l : origen.rows) {
        const double resto = cantidad(l.at(2)) - cantidad(l.at(3));
        if (resto <= 0)
            continue;
        m_lineas.append();
        try {
            fw::assignCopiedArticle(connection(), m_lineas.field(QStringLiteral("ARTICULO")), l.at(0));
            m_lineas.setValue(QStringLiteral("DESCRIPCION"), l.at(1));
            m_lineas.setValue(QStringLiteral("CANTIDAD"), resto);
            m_lineas.setValue(QStringLiteral("PRECIO"), l.at(4));
            m_lineas.setValue(QStringLiteral("DESCUENTO"), l.at(5));
            m_lineas.setValue(iva, l.at(6));
            m_lineas.setValue(re, l.at(7));
            m_lineas.post();
        } catch (...) {
            m_lineas.cancel();
            throw;
        }
    }
}
