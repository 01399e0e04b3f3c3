#pragma once

#include "app/Configuracion.h"
#include "platform/firebird/FbConnection.h"

#include <QString>
#include <functional>

// The connections data module: the two connections of the whole run and the
// data path they are opened from. There is one at a time, reached through
// mdlConexiones(); it lives from start-up to the end of the program.
//
// ConexionGeneral holds the tables EMPRESA and USUARIO; ConexionEmpresa the
// current company's database, every other table.
class TmdlConexiones
{
public:
    // Called at first start when neither config.dat nor general.gdb is beside
    // the program: asks the user for the data path (the program shows the
    // data-path dialog, which writes config.dat; tests play a script).
    using PedirRutaDatos = std::function<void(const Configuracion &)>;
    // Called with the data path once it is known and before any database is
    // opened: the program prepares the embedded engine there (its lock
    // directory lives with the data). What it throws leaves the constructor.
    using PrepararMotor = std::function<void(const QString &rutaDatos)>;

    // Runs DataModuleCreate. directorioPrograma ends with '/'; tests point it
    // at a folder of their own. Throws std::logic_error if another instance
    // is alive.
    explicit TmdlConexiones(QString directorioPrograma = Configuracion::directorioDelEjecutable(),
                            PedirRutaDatos pedirRutaDatos = {}, PrepararMotor prepararMotor = {});
    // Runs DataModuleDestroy.
    ~TmdlConexiones();
    TmdlConexiones(const TmdlConexiones &) = delete;
    TmdlConexiones &operator=(const TmdlConexiones &) = delete;

    fb::Connection ConexionGeneral;
    fb::Connection ConexionEmpresa;

    // The data path read from config.dat at start; empty when it has none.
    const QString &RutaDatos() const { return m_rutaDatos; }
    const QString &directorioPrograma() const { return m_configuracion.directorioPrograma(); }

    // Opens the database of the company with this code, closing the one that
    // was open. Throws fb::Error when it cannot be opened; ConexionEmpresa is
    // then closed.
    void ConectarEmpresa(const QString &codigo);
    // Opens the general database when the start could not (a server that
    // refused the account or did not answer): the account is read again
    // first. Shows the error and returns false when it still fails.
    bool AbrirGeneral();
    // Opens the current company's database again, on the same file, after
    // something closed ConexionEmpresa to work on the file (a restore), and
    // prepares it as ConectarEmpresa does (a restored copy may be older).
    // Does nothing while it is open or when no company was ever opened.
    // Throws fb::Error when it cannot be opened.
    void ReabrirEmpresa();

    // Closes the company connection if open, then the general one. Errors
    // while closing are shown in the error box; the program is ending anyway.
    void DataModuleDestroy();

private:
    void prepararEmpresa();
    void prepararRegistrosFiscales(const QString &codigo);
    void ensancharContrasenas();

    void DataModuleCreate();
    void ComprobarConfiguracion();

    Configuracion m_configuracion;
    PedirRutaDatos m_pedirRutaDatos;
    PrepararMotor m_prepararMotor;
    QString m_rutaDatos;
    QString m_codigoEmpresa;
};

// The connections data module of the program.
TmdlConexiones &mdlConexiones();
