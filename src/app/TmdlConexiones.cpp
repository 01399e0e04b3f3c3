#include "TmdlConexiones.h"

#include "database/Contrasenas.h"
#include "fiscal/AlmacenRegistros.h"
#include "platform/firebird/FbError.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include <stdexcept>

namespace {

TmdlConexiones *g_instancia = nullptr;

const QString kGeneral = QStringLiteral("general.gdb");

void cerrar(fb::Connection &conexion)
{
    if (!conexion.isOpen())
        return;
    try {
        conexion.close();
    } catch (const fb::Error &e) {
        ui::showError(e.text());
    }
}

} // namespace

TmdlConexiones &mdlConexiones()
{
    if (!g_instancia)
        throw std::logic_error("mdlConexiones: the connections data module does not exist");
    return *g_instancia;
}

TmdlConexiones::TmdlConexiones(QString directorioPrograma, PedirRutaDatos pedirRutaDatos,
                               PrepararMotor prepararMotor)
    : m_configuracion(std::move(directorioPrograma)), m_pedirRutaDatos(std::move(pedirRutaDatos)),
      m_prepararMotor(std::move(prepararMotor))
{
    if (g_instancia)
        throw std::logic_error("TmdlConexiones: only one connections data module may exist");
    DataModuleCreate();
    g_instancia = this;
}

TmdlConexiones::~TmdlConexiones()
{
    DataModuleDestroy();
    g_instancia = nullptr;
}

void TmdlConexiones::DataModuleCreate()
{
    ComprobarConfiguracion();
    QString error;
    if (!m_configuracion.aplicarCuentaServidor(&error))
        ui::showError(error);
    m_rutaDatos = m_configuracion.rutaDatos();
    if (m_prepararMotor)
        m_prepararMotor(m_rutaDatos);
    // Without the general database the program still starts: the login
    // tries again and reports the same error, and the user can leave there.
    try {
        ConexionGeneral.open(m_rutaDatos + kGeneral);
    } catch (const fb::Error &e) {
        ui::showError(e.text());
        return;
    }
    ensancharContrasenas();
}

bool TmdlConexiones::AbrirGeneral()
{
    if (ConexionGeneral.isOpen())
        return true;
    QString error;
    if (!m_configuracion.aplicarCuentaServidor(&error)) {
        ui::showError(error);
        return false;
    }
    try {
        ConexionGeneral.open(m_rutaDatos + kGeneral);
    } catch (const fb::Error &e) {
        ui::showError(e.text());
        return false;
    }
    ensancharContrasenas();
    return true;
}

void TmdlConexiones::ensancharContrasenas()
{
    // A general database from before hashed passwords: room for the hashes.
    // Without it (no right to change tables on a server) the passwords stay
    // as they are and every login still works.
    try {
        db::ensancharContrasenas(ConexionGeneral);
    } catch (const fb::Error &e) {
        qWarning("No se ha podido ensanchar la columna de contraseñas: %s", qPrintable(e.text()));
    }
}

// First start: a general database beside the program makes the program
// directory the data path; otherwise the user is asked. An existing
// config.dat is never rewritten, even when its path is wrong.
void TmdlConexiones::ComprobarConfiguracion()
{
    if (m_configuracion.existe())
        return;
    if (QFileInfo::exists(directorioPrograma() + kGeneral)) {
        QString error;
        if (!m_configuracion.escribirRutaDatos(directorioPrograma(), &error))
            ui::showError(error);
        return;
    }
    if (m_pedirRutaDatos)
        m_pedirRutaDatos(m_configuracion);
}

void TmdlConexiones::ConectarEmpresa(const QString &codigo)
{
    if (ConexionEmpresa.isOpen())
        ConexionEmpresa.close();
    m_codigoEmpresa.clear();
    ConexionEmpresa.open(m_rutaDatos + QStringLiteral("empresa") + codigo.trimmed() + QStringLiteral(".gdb"));
    m_codigoEmpresa = codigo;
    prepararEmpresa();
}

void TmdlConexiones::ReabrirEmpresa()
{
    if (ConexionEmpresa.isOpen() || m_codigoEmpresa.isEmpty())
        return;
    ConexionEmpresa.open(ConexionEmpresa.database());
    prepararEmpresa();
}

void TmdlConexiones::prepararEmpresa()
{
    // The company opens even when this fails (a user without the right to
    // add tables on a server): without the tables the switch reads off.
    try {
        prepararRegistrosFiscales(m_codigoEmpresa);
    } catch (const fb::Error &e) {
        qWarning("No se han podido preparar los registros fiscales de la empresa %s: %s", qPrintable(m_codigoEmpresa),
                 qPrintable(e.text()));
    }
}

// A company made before the program kept fiscal records gets their tables
// the first time it is opened; the issuer its records name follows the
// company's data (its CIF and legal name, or its name when that is empty).
void TmdlConexiones::prepararRegistrosFiscales(const QString &codigo)
{
    fiscal::asegurarEsquema(ConexionEmpresa);
    if (!ConexionGeneral.isOpen())
        return;
    const auto empresa = ConexionGeneral.query(
        QStringLiteral("SELECT CIF, RAZON_SOCIAL, NOMBRE FROM EMPRESA WHERE CODIGO = ?"), {codigo.trimmed()});
    if (empresa.isEmpty())
        return;
    const QVariantList &fila = empresa.rows.front();
    fiscal::Configuracion config = fiscal::leerConfiguracion(ConexionEmpresa);
    const QString nif = fila.at(0).toString().trimmed().toUpper();
    QString nombre = fila.at(1).toString().trimmed();
    if (nombre.isEmpty())
        nombre = fila.at(2).toString().trimmed();
    if (config.nif == nif && config.nombre == nombre)
        return;
    config.nif = nif;
    config.nombre = nombre;
    fiscal::guardarConfiguracion(ConexionEmpresa, config);
}

void TmdlConexiones::DataModuleDestroy()
{
    cerrar(ConexionEmpresa);
    cerrar(ConexionGeneral);
}
