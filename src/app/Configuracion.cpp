#include "Configuracion.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "platform/firebird/FbConnection.h"

#include <sys/stat.h>

namespace {

const QString kSeccion = QStringLiteral("Ruta Datos");
const QString kClave = QStringLiteral("Ruta Datos");
const QString kSeccionServidor = QStringLiteral("Servidor");
const QString kUsuario = QStringLiteral("Usuario");
const QString kContrasena = QStringLiteral("Clave");

bool mismoNombre(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Profile files allow a value between matching quotes; the quotes are not part of it.
QString sinComillas(const QString &valor)
{
    const bool entreComillas = valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'')
                               && valor.back() == valor.front();
    return entreComillas ? valor.mid(1, valor.size() - 2) : valor;
}

// Value of `clave` in section `seccion`; the first one wins, as in Windows.
QString buscarValor(const QString &texto, const QString &seccion = kSeccion, const QString &clave = kClave)
{
    bool enSeccion = false;
    for (QString linea : texto.split(u'\n')) {
        linea = linea.trimmed(); // also drops the '\r' of Windows line ends
        if (linea.startsWith(u'[')) {
            const qsizetype cierre = linea.indexOf(u']');
            enSeccion = cierre > 0 && mismoNombre(linea.mid(1, cierre - 1).trimmed(), seccion);
            continue;
        }
        const qsizetype igual = linea.indexOf(u'=');
        if (enSeccion && igual > 0 && mismoNombre(linea.left(igual).trimmed(), clave))
            return sinComillas(linea.mid(igual + 1).trimmed());
    }
    return {};
}

QString leerTexto(const QString &fichero)
{
    QFile file(fichero);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString texto = QString::fromUtf8(file.readAll());
    if (texto.startsWith(QChar(0xFEFF))) // byte-order mark left by some editors
        texto.remove(0, 1);
    return texto;
}

} // namespace

Configuracion::Configuracion(QString directorioPrograma)
    : m_directorioPrograma(std::move(directorioPrograma))
{
}

QString Configuracion::directorioDelEjecutable()
{
    return QCoreApplication::applicationDirPath() + u'/';
}

QString Configuracion::componerRutaDatos(const QString &equipo, const QString &ruta)
{
    const QString servidor = equipo.trimmed();
    return (servidor.isEmpty() ? QString() : servidor + u':') + ruta.trimmed() + u'/';
}

QString Configuracion::fichero() const
{
    return m_directorioPrograma + QStringLiteral("config.dat");
}

bool Configuracion::existe() const
{
    return QFileInfo::exists(fichero());
}

QString Configuracion::rutaDatos() const
{
    return buscarValor(leerTexto(fichero()));
}

QString Configuracion::ficheroServidor() const
{
    return m_directorioPrograma + QStringLiteral("servidor.dat");
}

bool Configuracion::cuentaServidor(CuentaServidor *cuenta, QString *error) const
{
    *cuenta = {};
    if (qEnvironmentVariableIsSet("VANTREL_FB_USUARIO") || qEnvironmentVariableIsSet("VANTREL_FB_CLAVE")) {
        *cuenta = {qEnvironmentVariable("VANTREL_FB_USUARIO"), qEnvironmentVariable("VANTREL_FB_CLAVE")};
        return true;
    }
    struct stat datos {};
    if (::stat(QFile::encodeName(ficheroServidor()).constData(), &datos) != 0)
        return true; // no file: no account (the embedded engine needs none)
    if (datos.st_mode & (S_IROTH | S_IWOTH)) {
        if (error)
            *error = QStringLiteral("El fichero %1 guarda la contraseña del servidor de datos y lo pueden leer o "
                                    "cambiar todos los usuarios del equipo, así que no se usa.\n"
                                    "Déjelo sólo para su dueño y su grupo (chmod 640 %1).")
                         .arg(ficheroServidor());
        return false;
    }
    const QString texto = leerTexto(ficheroServidor());
    *cuenta = {buscarValor(texto, kSeccionServidor, kUsuario), buscarValor(texto, kSeccionServidor, kContrasena)};
    return true;
}

bool Configuracion::escribirCuentaServidor(const CuentaServidor &cuenta, QString *error) const
{
    QSaveFile file(ficheroServidor());
    const QString texto = u'[' + kSeccionServidor + QStringLiteral("]\n") + kUsuario + u'=' + cuenta.usuario.trimmed()
                          + u'\n' + kContrasena + u'=' + cuenta.clave + u'\n';
    // The permissions are set on the new file before the password is in it.
    if (file.open(QIODevice::WriteOnly) && ::fchmod(file.handle(), 0640) == 0 && file.write(texto.toUtf8()) >= 0
        && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("No se pudo escribir el fichero de la cuenta del servidor %1: %2")
                     .arg(ficheroServidor(), file.errorString());
    return false;
}

QString Configuracion::dondeConfigurarCuenta() const
{
    return QStringLiteral("Indique el usuario y la contraseña del servidor en el fichero %1 (sección [Servidor], "
                          "claves Usuario y Clave), o borre %2 para que el programa los pida en la ventana "
                          "ENLACE DATOS.")
        .arg(ficheroServidor(), fichero());
}

bool Configuracion::aplicarCuentaServidor(QString *error) const
{
    CuentaServidor cuenta;
    const bool valida = cuentaServidor(&cuenta, error);
    fb::ConnectionSettings::setServerAccount({cuenta.usuario, cuenta.clave, dondeConfigurarCuenta()});
    return valida;
}

bool Configuracion::escribirRutaDatos(const QString &rutaDatos, QString *error) const
{
    QSaveFile file(fichero());
    const QString texto = u'[' + kSeccion + QStringLiteral("]\n") + kClave + u'=' + rutaDatos + u'\n';
    if (file.open(QIODevice::WriteOnly) && file.write(texto.toUtf8()) >= 0 && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("No se pudo escribir el fichero de configuración %1: %2")
                     .arg(fichero(), file.errorString());
    return false;
}
