#include "Aplicacion.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Errores.h"

#include <cstdio>
#include <exception>

namespace ui {

namespace {

bool g_mostrandoError = false;

} // namespace

bool entregarSinEscapes(const std::function<bool()> &entrega)
{
    try {
        return entrega();
    } catch (...) {
        const QString texto = textoDelErrorEnCurso();
        if (texto.isEmpty())
            return false;
        if (g_mostrandoError) {
            std::fprintf(stderr, "Error: %s\n", qPrintable(texto));
            return false;
        }
        g_mostrandoError = true;
        try {
            showError(texto);
        } catch (...) {
            // The box itself failed: nothing more can be told to the user.
        }
        g_mostrandoError = false;
    }
    return false;
}

bool Aplicacion::notify(QObject *receptor, QEvent *evento)
{
    return entregarSinEscapes([&] { return QApplication::notify(receptor, evento); });
}

} // namespace ui
