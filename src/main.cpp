#include "app/Configuracion.h"
#include "app/ImagenesPrograma.h"
#include "app/SenalesSistema.h"
#include "app/Sesion.h"
#include "app/TfrmAcerca.h"
#include "app/TfrmEnlaceDatos.h"
#include "app/TfrmInicio.h"
#include "app/TfrmPrincipal.h"
#include "app/TmdlConexiones.h"
#include "framework/Correo.h"
#include "framework/MotorInformes.h"
#include "platform/firebird/FbEnvironment.h"
#include "platform/firebird/FbError.h"
#include "platform/ui/widgets/Aplicacion.h"
#include "platform/ui/widgets/TraduccionesQt.h"
#include "platform/ui/widgets/WidgetDialogs.h"

#include <memory>

int main(int argc, char *argv[])
{
    app::bloquearSenalesDeTerminar();
    // No error raised while an event is handled ends the program: it reaches
    // the error box and the program goes on.
    ui::Aplicacion app(argc, argv);
    app::terminarConSenalesDelSistema();
    // Only the name: a display name would be appended to every window caption.
    QApplication::setApplicationName(QStringLiteral("Vantrel Facturacion"));
    // Every window without an icon of its own takes this one, not Qt's.
    QApplication::setWindowIcon(imagenes::iconoPrograma());
    ui::cargarTraduccionesQt();
    ui::WidgetDialogs dialogs;
    ui::Dialogs::install(&dialogs);
    // The documents' amounts in words, for every report composed from now on.
    fw::prepararMotorInformes();

    const QString directorio = Configuracion::directorioDelEjecutable();
    auto inicio = std::make_unique<TfrmInicio>();
    inicio->mostrar();
    // First start with nothing that tells where the data is: the user says
    // it. The dialog belongs to the splash window so that it stays above it.
    const auto pedirRutaDatos = [&inicio](const Configuracion &configuracion) {
        TfrmEnlaceDatos dialogo(configuracion, inicio.get());
        dialogo.exec();
    };
    // The engine is prepared once the data path is known (config.dat, or the
    // dialog at first start), before any database is opened: the lock
    // directory lives with the data. A refusal ends the program here.
    const auto prepararMotor = [&directorio](const QString &rutaDatos) {
        fb::initEmbedded(directorio + QStringLiteral("firebird/"), fb::lockDirectoryFor(rutaDatos));
    };
    // Declared before the windows, so the connections are closed last.
    std::unique_ptr<TmdlConexiones> conexiones;
    try {
        conexiones = std::make_unique<TmdlConexiones>(directorio, pedirRutaDatos, prepararMotor);
    } catch (const fb::Error &e) {
        ui::showError(e.text());
        return 1;
    }
    // Folders of documents mailed a day ago or more: their mail program has
    // long read them.
    fw::Correo::barrer();
    Sesion sesion(*conexiones);
    TfrmPrincipal principal(&sesion);
    principal.setAcerca(new TfrmAcerca(&principal));
    inicio.reset();

    principal.showMaximized();
    return app.exec();
}
