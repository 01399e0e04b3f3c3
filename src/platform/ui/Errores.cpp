#include "Errores.h"

#include "Dialogs.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/firebird/FbError.h"
#include "platform/reports/ErrorInforme.h"

#include <exception>

namespace ui {

QString textoDelErrorEnCurso()
{
    try {
        throw;
    } catch (const ds::SilentAbort &) {
        return {};
    } catch (const ds::DatasetError &e) {
        return e.text();
    } catch (const fb::Error &e) {
        return e.text();
    } catch (const rpt::ErrorInforme &e) {
        return e.texto;
    } catch (const std::exception &e) {
        // Our own errors carry UTF-8 in what(); the library's are ASCII.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Se ha producido un error inesperado.");
    }
}

void mostrarErrorEnCurso()
{
    if (const QString texto = textoDelErrorEnCurso(); !texto.isEmpty())
        showError(texto);
}

} // namespace ui
