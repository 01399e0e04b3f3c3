#include "SchemaFixture.h"

#include "TestEnvironment.h"
#include "database/DatabaseCreator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

QString withSlash(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

void copyFile(const QString &from, const QString &to)
{
    if (!QFile::copy(from, to))
        throw std::runtime_error(QStringLiteral("No se pudo copiar %1 en %2").arg(from, to).toStdString());
}

// The group the Firebird server runs in (Debian's package: "firebird").
gid_t serverGroup()
{
    const struct group *group = ::getgrnam("firebird");
    if (!group)
        throw std::runtime_error("No existe el grupo firebird del servidor de pruebas");
    return group->gr_gid;
}

void giveToServerGroup(const QString &path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (::chown(name.constData(), uid_t(-1), serverGroup()) != 0 || ::chmod(name.constData(), mode) != 0)
        throw std::runtime_error(QStringLiteral("No se pudo dar %1 al grupo firebird").arg(path).toStdString());
}

} // namespace

QString testServer()
{
    return qEnvironmentVariable("VANTREL_PRUEBAS_SERVIDOR").trimmed();
}

QString throughTestServer(const QString &path)
{
    return testServer().isEmpty() ? path : testServer() + u':' + path;
}

QString localFolder(const QString &path)
{
    const QString prefix = testServer() + u':';
    return !testServer().isEmpty() && path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

void shareWithTestServer(const QString &folder)
{
    if (testServer().isEmpty())
        return;
    // setgid: files the server makes in it stay in the group too.
    giveToServerGroup(folder, 02770);
    for (const QString &file : QDir(folder).entryList(QDir::Files))
        giveToServerGroup(withSlash(folder) + file, 0660);
}

QString schemaDirectory()
{
    static const QString directory = [] {
        initFirebird();
        static QTemporaryDir dir;
        if (!dir.isValid())
            throw std::runtime_error("No se pudo crear la carpeta temporal de las bases de datos de prueba");
        const QString path = withSlash(dir.path());
        shareWithTestServer(path);
        db::createGeneralDatabase(throughTestServer(path + db::generalDatabaseFile()));
        db::createTemplateDatabase(throughTestServer(path + db::templateDatabaseFile()));
        return path;
    }();
    return directory;
}

QString freshDatabases(const QTemporaryDir &dir)
{
    const QString source = schemaDirectory();
    const QString target = withSlash(dir.path());
    copyFile(source + db::generalDatabaseFile(), target + db::generalDatabaseFile());
    copyFile(source + db::templateDatabaseFile(), target + db::templateDatabaseFile());
    copyFile(source + db::templateDatabaseFile(), target + db::companyDatabaseFile(QStringLiteral("01")));
    shareWithTestServer(target);
    return throughTestServer(target);
}

} // namespace testsupport
