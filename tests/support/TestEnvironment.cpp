#include "TestEnvironment.h"

#include "platform/firebird/FbEnvironment.h"

#include <QDir>

#include <unistd.h>

namespace testsupport {

QString firebirdRoot()
{
    QString root = qEnvironmentVariable("VANTREL_FIREBIRD_ROOT");
    if (root.isEmpty())
        root = QStringLiteral(VANTREL_DEFAULT_FIREBIRD_ROOT);
    if (!root.endsWith(u'/'))
        root += u'/';
    return root;
}

QString lockDirectory()
{
    const QString configured = qEnvironmentVariable("VANTREL_FIREBIRD_LOCK");
    if (!configured.isEmpty())
        return configured;
    return QDir::tempPath() + QStringLiteral("/vantrel-pruebas-%1").arg(::geteuid());
}

void initFirebird()
{
    if (!fb::embeddedInitialised())
        fb::initEmbedded(firebirdRoot(), lockDirectory());
}

} // namespace testsupport
