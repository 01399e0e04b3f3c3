#pragma once

#include "sales/ModeloDocumento.h"

#include <QString>

namespace ds {
class RecordSet;
}
namespace fw {
class DatosImpresion;
}

// What the printed sales documents read besides their header and lines.
namespace impresion {

// Data connection names the document reports read.
inline const QString kClientes = QStringLiteral("Listado_Clientes");
inline const QString kTiposIva = QStringLiteral("Listado_Tipos_Iva");
inline const QString kVencimientos = QStringLiteral("Listado_Vencimientos");
inline const QString kVeriFactu = QStringLiteral("VeriFactu");

// Sets on `destino` the statement whose rows are a document's VAT table, as
// a Spanish invoice states it: one row per VAT slot in use (a slot holding
// lines), in slot order, with the VAT percent PIVA, the taxable base BASE,
// the VAT amount IVA, the surcharge percent PRE and amount RECARGO, exactly
// the figures `cifras` holds (the header's own, so the rows add up to the
// totals printed). A document with no slot in use gets one row of zeros at
// the first slot's rates. Not opened: the report engine opens it.
void prepararTiposIva(ds::RecordSet &destino, const doc::Cifras &cifras);

// The copies a document of this customer prints with: the customer's
// N_COPIAS when it is 1 or more; "1" when it is not, or there is no customer.
QString copiasDe(ds::RecordSet &clientes);

// The address a document of this customer is mailed to: the customer's
// EMAIL when there is one that can be handed to the mail program; empty
// (the user types it) otherwise, or when there is no customer.
QString correoDe(ds::RecordSet &clientes);

// The common part of a printed sales document of `familia` with its key:
// the header opened at once on the document (`cabecera`, under
// `conexionCabecera`), its lines by line number (`lineas`, under
// `conexionLineas`, left for the engine to open), the customer
// ("Listado_Clientes") and the VAT table ("Listado_Tipos_Iva"). Returns the
// customer's record set. A key that names no document prints an empty one.
// A family without series (quotes) takes the number as its key.
ds::RecordSet &prepararDocumento(fw::DatosImpresion &datos, const doc::Familia &familia, ds::RecordSet &cabecera,
                                 ds::RecordSet &lineas, const QString &conexionCabecera,
                                 const QString &conexionLineas, const QString &clave);

// Sets on `datos` the connection "VeriFactu" of a printed sales invoice:
// one row whose URL is the address its QR holds (the tax agency's
// verification service for the invoice's current issue record, in the
// company's environment), or null when the invoice has no such record (the
// switch is off, it was issued before it was on, or it was cancelled) and
// the layout prints neither the code nor its legends. A record that no
// longer states the series/number, date and total of the invoice in
// `cabecera` (its current row) gives no code either: the printed document
// must never verify as another one, as when a number is used again after
// its invoice was deleted with the switch off.
void prepararVeriFactu(fw::DatosImpresion &datos, ds::RecordSet &cabecera, const QString &clave);

} // namespace impresion
