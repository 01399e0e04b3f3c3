#include "Intentar.h"

#include "platform/ui/Errores.h"

namespace fw {

bool intentar(const std::function<void()> &orden)
{
    try {
        orden();
        return true;
    } catch (...) {
        ui::mostrarErrorEnCurso();
    }
    return false;
}

} // namespace fw
