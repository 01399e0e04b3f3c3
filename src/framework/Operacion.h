#pragma once

#include <QString>
#include <functional>

namespace fb {
class Connection;
class Error;
}

namespace fw {

// Runs a user command that writes ("Aceptar", "Eliminar", a state change…)
// as one operation on `conexion`: everything it reads and writes there goes
// through one transaction, committed once at the end (see fb::Operation).
//
// - A refusal of a rule (ds::SilentAbort), an error of the record-set layer
//   or of the database anywhere inside rolls all of it back, and every record
//   set it touched holds again what it held before, so the user can correct
//   and try again and each figure still moves exactly once.
// - An update conflict, a deadlock, a lock time-out or a clash on a unique
//   key (a number another copy took meanwhile) rolls back and runs the
//   command again by itself, a few times, before the user hears of it.
// - Messages the rules show inside wait until the operation ends: all of
//   them once it is stored; when it is refused, only those that explain the
//   refusal (notices of what was done are dropped with what they spoke of).
//   Errors reach the standard error box in Spanish, the engine's own text
//   as a detail line.
//
// Returns true when the command was stored. Called while an operation is
// already open on the connection, the command simply joins it and the outer
// one decides and reports.
bool operacion(fb::Connection &conexion, const std::function<void()> &orden);

// Attempts run again by operacion() in this process since it started (for
// the measurements of concurrent work).
int reintentosHechos();

// The text the user sees for a database error that refused an operation.
QString textoError(const fb::Error &error);

// Whether running the operation again may succeed: the error came from
// another copy of the program writing the same rows at the same moment.
bool esReintentable(const fb::Error &error);

// A member of a data module that a rule changes while an operation is open
// (what a row held when its edit began, say) gets its value back should the
// operation roll back, like the record sets do.
template<class T>
void deshacerConOperacion(fb::Connection &conexion, T &miembro);

// What to do should the operation open on `conexion` roll back (once per
// key): undoing what the database cannot, such as a file made for a row.
void siSeDeshace(fb::Connection &conexion, const void *clave, std::function<void()> accion);

namespace detail {
void alDeshacer(fb::Connection &conexion, const void *clave, std::function<std::function<void()>()> crear);
}

template<class T>
void deshacerConOperacion(fb::Connection &conexion, T &miembro)
{
    detail::alDeshacer(conexion, &miembro, [&miembro] {
        return std::function<void()>([&miembro, antes = miembro] { miembro = antes; });
    });
}

} // namespace fw
