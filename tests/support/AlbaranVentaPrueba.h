#pragma once

// A delivery-note line typed as the user does: the note window's line
// command opens the line window, the article (code or bar code) and the
// quantity are typed, and the line is accepted.

#include "VentanasModales.h"
#include "framework/widgets/DBEdit.h"
#include "master/widgets/PestanaSatelites.h"
#include "sales/TfrmAlbaranVenta.h"
#include "sales/TfrmLineaAlbaranVenta.h"

#include <QAction>
#include <QPushButton>

namespace testsupport {

// `esperas`: what the wait on the line window hangs from (ProgramaPrueba::esperas()).
inline void annadirLineaAlbaran(QObject *esperas, TfrmAlbaranVenta &f, const QString &articulo,
                                const QString &cantidad)
{
    alAbrirse<TfrmLineaAlbaranVenta>(esperas, [articulo, cantidad](TfrmLineaAlbaranVenta &l) {
        teclear(l.txtArticulo, articulo);
        teclear(l.txtCantidad, cantidad);
        l.btnAceptar->click();
    });
    f.pestanaLineas->accNueva->trigger();
}

} // namespace testsupport
