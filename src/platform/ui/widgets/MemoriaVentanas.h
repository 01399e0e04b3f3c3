#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QMdiSubWindow;
class QWidget;

namespace ui {

// Where each window was and how large, remembered for each user of the
// program in the platform's user settings (QSettings: on Linux
// ~/.config/Vantrel/Vantrel Facturacion.conf), keyed by the user's name and
// the window's objectName. Nothing is remembered while no user has logged in.
//
// A window seen for the first time opens at its natural size (what shows all
// its content), never larger than the screen or the main window's window
// area: what does not fit scrolls.
namespace memoria {

// The user whose windows are remembered from now on; empty: nobody's.
void setUsuario(const QString &usuario);
QString usuario();

// A window of its own (a record window, a dialog, a search window): on its
// first show it takes its last place and size, or its natural size centred
// over the window it belongs to; each time it hides, they are stored. The
// natural size is asked for at the first show, once the window is laid out.
void recordar(QWidget *ventana, std::function<QSize()> natural);

// A child window of the main window: placed and sized at once (before it
// is shown) from what was stored for `nombre`, or at `posicion` with the
// frame's natural size; stored again when it closes. A stored place already
// taken by another child window moves on by 20 pixels, as a new child does.
void colocarHija(QMdiSubWindow *marco, const QString &nombre, QPoint posicion);

} // namespace memoria
} // namespace ui
