#pragma once

#include <QApplication>
#include <functional>

namespace ui {

// Delivers one event (the call to the base notify) so that nothing it throws
// leaves it: whatever a slot, a key press, a timer or a paint throws reaches
// the standard error box (see mostrarErrorEnCurso) and the event counts as
// not handled. Without it an error that no command caught would unwind into
// Qt's event loop and end the program, losing whatever was typed. While the
// error box of one such error is up, further ones (a failing timer or paint
// repeating under the box) are only written to stderr, so they cannot pile
// up boxes.
bool entregarSinEscapes(const std::function<bool()> &entrega);

// The program's application object: every event goes through
// entregarSinEscapes.
class Aplicacion : public QApplication
{
public:
    Aplicacion(int &argc, char **argv) : QApplication(argc, argv) {}

    bool notify(QObject *receptor, QEvent *evento) override;
};

} // namespace ui
