#include "DatasetErrors.h"

namespace ds::messages {

QString required(const QString &field)
{
    return QStringLiteral("El campo '%1' debe tener un valor").arg(field);
}

QString notInteger(const QString &text, const QString &field)
{
    return QStringLiteral("'%1' no es un valor entero valido para el campo '%2'").arg(text, field);
}

QString notDecimal(const QString &text, const QString &field)
{
    return QStringLiteral("'%1' no es un valor decimal valido para el campo '%2'").arg(text, field);
}

QString outOfRange(const QString &field)
{
    return QStringLiteral("El valor del campo '%1' esta fuera de rango").arg(field);
}

QString readOnly(const QString &field)
{
    return QStringLiteral("El campo '%1' no puede ser modificado").arg(field);
}

QString characterNotAllowed(const QString &field, const QString &character)
{
    const uint code = character.size() > 1 ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                                           : character.at(0).unicode();
    return QStringLiteral("El campo '%1' no admite el carácter '%2' (U+%3)")
        .arg(field, character, QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
}

QString tooLong(const QString &field, int size)
{
    return QStringLiteral("El campo '%1' admite como máximo %2 caracteres").arg(field).arg(size);
}

} // namespace ds::messages
