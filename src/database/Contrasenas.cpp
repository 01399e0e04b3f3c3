#include "Contrasenas.h"

#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbStatement.h"
#include "platform/firebird/FbTransaction.h"

#include <sodium.h>

namespace db {

namespace {

void iniciarSodium()
{
    // Safe to call more than once and from several threads.
    if (sodium_init() < 0)
        throw fb::Error(QStringLiteral("No se ha podido preparar el cifrado de contraseñas."));
}

// Trailing blanks never counted: CONTRASENA used to be a CHAR column.
QByteArray normalizada(const QString &contrasena)
{
    qsizetype fin = contrasena.size();
    while (fin > 0 && contrasena.at(fin - 1) == u' ')
        --fin;
    return contrasena.left(fin).toUtf8();
}

QString guardadaSinBlancos(const QVariant &guardada)
{
    QString texto = guardada.toString();
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

// Both sides reduced to a digest of the same length before comparing, so
// the time taken says nothing of where they differ, nor of their lengths.
bool igualesEnTiempoConstante(const QByteArray &a, const QByteArray &b)
{
    unsigned char da[crypto_generichash_BYTES];
    unsigned char dbytes[crypto_generichash_BYTES];
    crypto_generichash(da, sizeof da, reinterpret_cast<const unsigned char *>(a.constData()), size_t(a.size()),
                       nullptr, 0);
    crypto_generichash(dbytes, sizeof dbytes, reinterpret_cast<const unsigned char *>(b.constData()),
                       size_t(b.size()), nullptr, 0);
    return sodium_memcmp(da, dbytes, sizeof da) == 0;
}

} // namespace

bool esContrasenaCifrada(const QVariant &guardada)
{
    return !guardada.isNull() && guardada.toString().startsWith(QLatin1String("$argon2"));
}

QString cifrarContrasena(const QString &contrasena)
{
    iniciarSodium();
    const QByteArray clave = normalizada(contrasena);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, clave.constData(), static_cast<unsigned long long>(clave.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0) {
        throw fb::Error(QStringLiteral("No se ha podido cifrar la contraseña: falta memoria en el equipo."));
    }
    return QString::fromLatin1(hash);
}

Comprobacion comprobarContrasena(const QString &tecleada, const QVariant &guardada)
{
    if (guardada.isNull())
        return Comprobacion::NoCoincide;
    iniciarSodium();
    const QByteArray clave = normalizada(tecleada);
    if (esContrasenaCifrada(guardada)) {
        const QByteArray hash = guardadaSinBlancos(guardada).toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), clave.constData(),
                                        static_cast<unsigned long long>(clave.size()))
                       == 0
                   ? Comprobacion::Coincide
                   : Comprobacion::NoCoincide;
    }
    return igualesEnTiempoConstante(clave, normalizada(guardada.toString())) ? Comprobacion::CoincideSinCifrar
                                                                             : Comprobacion::NoCoincide;
}

std::optional<int> entrarUsuario(fb::Connection &general, const QString &nombre, const QString &contrasena)
{
    // Several users may share a name: the one whose password it is enters.
    const fb::QueryResult usuarios =
        general.query(QStringLiteral("SELECT CODIGO, CONTRASENA FROM USUARIO WHERE NOMBRE = ? ORDER BY CODIGO"),
                      {nombre});
    for (const QVariantList &fila : usuarios.rows) {
        const Comprobacion resultado = comprobarContrasena(contrasena, fila.at(1));
        if (resultado == Comprobacion::NoCoincide)
            continue;
        const int codigo = fila.at(0).toInt();
        if (resultado == Comprobacion::CoincideSinCifrar) {
            // Only if nobody changed it meanwhile.
            try {
                general.execute(
                    QStringLiteral("UPDATE USUARIO SET CONTRASENA = ? WHERE CODIGO = ? AND CONTRASENA = ?"),
                    {cifrarContrasena(contrasena), codigo, fila.at(1)});
            } catch (const fb::Error &e) {
                qWarning("La contraseña del usuario %d no se ha podido guardar cifrada: %s", codigo,
                         qPrintable(e.text()));
            }
        }
        return codigo;
    }
    return std::nullopt;
}

void ensancharContrasenas(fb::Connection &general)
{
    // Type 37 is VARCHAR; a CHAR (14) of any width is changed too.
    const fb::QueryResult columna = general.query(
        QStringLiteral("SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                       "WHERE R.RDB$RELATION_NAME = 'USUARIO' AND R.RDB$FIELD_NAME = 'CONTRASENA'"));
    if (columna.isEmpty())
        return;
    const QVariantList &fila = columna.rows.front();
    if (fila.at(0).toInt() == 37 && fila.at(1).toInt() >= LargoContrasenaCifrada)
        return;
    fb::Transaction t(general);
    fb::Statement(t, QStringLiteral("ALTER TABLE USUARIO ALTER CONTRASENA TYPE VARCHAR(%1)")
                         .arg(LargoContrasenaCifrada))
        .execute();
    t.commit();
}

} // namespace db
