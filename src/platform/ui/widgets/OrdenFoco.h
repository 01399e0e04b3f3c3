#pragma once

#include <QWidgetList>

namespace ui {

// The order in which Tab goes through a window: the order in which its boxes
// are laid out (form rows top to bottom, rows left to right, the pages of a
// tab control before its tab bar), whatever order they were created in. A
// window that follows it moves the focus itself instead of rearranging Qt's
// focus chain: in Qt 6.4 QWidget::setTabOrder across compound controls (a tab
// control whose tab bar is its focus proxy, spin and date boxes) can splice
// the chain into a loop that no longer passes through the window, and the
// next Tab then never returns.
//
// Controls that are not part of a layout come last, in creation order.
QWidgetList paradasDeFoco(QWidget *ventana);

// Moves the focus to the next (or previous) stop that can take it now
// (shown, enabled, taking the focus by Tab), wrapping round. False when the
// window has no such stop.
bool moverFoco(QWidget *ventana, bool adelante);

// Whether the control is a box the user types or chooses a value in, and it
// takes input now: an edit, spin, date or combo box, a memo, a check box, a
// radio button, or a grid of rows; enabled, shown and not read-only. Buttons,
// pictures and tab bars are not.
bool aceptaEntrada(const QWidget *control);

// Puts the focus on the window's first stop that takes input, or on its first
// stop at all when none does (a window in view mode). False when it has none.
bool enfocarPrimera(QWidget *ventana);

} // namespace ui
