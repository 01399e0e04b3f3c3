#pragma once

#include <QString>

namespace ui {

// What the user reads about the exception being handled; call these only
// from inside a catch block. A rule's refusal (ds::SilentAbort) has already
// spoken: its text is empty and nothing more is shown. Errors of the
// record-set layer, of the database, of the report engine and any other
// std::exception bring their own text; anything else a general one.
QString textoDelErrorEnCurso();
// Shows that text in the standard error box (nothing for the silent abort).
void mostrarErrorEnCurso();

} // namespace ui
