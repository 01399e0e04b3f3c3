#pragma once

#include "framework/DataModule.h"
#include "platform/firebird/FbConnection.h"
#include "sales/ModeloDocumento.h"

#include <memory>

// Base of the data modules of the sales documents (quotes, found by
// number; orders, delivery notes and invoices, by series and number): the header and line record
// sets of the document's family, the look-up lists of the names shown
// beside the codes, and the rules every commercial document shares
// (doc::ModeloDocumento). Each document adds its own rules.
class ModuloDocumentoVenta : public fw::DataModule
{
    Q_OBJECT
public:
    ~ModuloDocumentoVenta() override;

    ds::RecordSet &LookClientes;
    ds::RecordSet &LookAlmacenes;
    ds::RecordSet &LookVendedores;
    ds::RecordSet &LookFormasPago;

    const doc::Familia &familia() const { return m_modelo->familia(); }

    // The document key of the current header.
    QString claveActual() const { return m_modelo->claveActual(); }

protected:
    ModuloDocumentoVenta(const doc::Familia &familia, fb::Connection &empresa, QObject *parent);

    ds::RecordSet &cabecera() const { return m_cabecera; }
    ds::RecordSet &lineas() const { return m_lineas; }

    // Reopens the header on the document of this key (empty: on no
    // document, ready for a new one) and the lines on its lines.
    void abrirCabecera(const QString &clave);
    void abrirLineasDe(const QString &clave);

    // Removes every line of the document of this key, each through its own
    // rules, as the first step of deleting the document. When they cannot
    // all be removed nothing is, and the deletion is given up quietly (the
    // reason has been shown).
    void borrarLineasDe(const QString &clave);

    // Adds to the lines record set, for a document copied from another, the
    // rest still owed of each line read in `origen`: columns ARTICULO, the
    // text, CANTIDAD, the quantity already served, PRECIO, DESCUENTO, the
    // VAT and surcharge rates, which go to the columns named `iva` and `re`.
    // Lines with nothing owed are left out; an article that no longer exists
    // keeps its code without the figures it would bring.
    void copiarLineasPendientes(const fb::QueryResult &origen, const QString &iva, const QString &re);

private:
    ds::RecordSet &m_cabecera;
    ds::RecordSet &m_lineas;
    std::unique_ptr<doc::ModeloDocumento> m_modelo;
};
