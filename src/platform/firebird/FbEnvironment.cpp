#include "FbEnvironment.h"

#include "FbError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fb {

namespace {

bool initialised = false;
QString lockDirectory;

// Files the embedded engine cannot work without. The character-set library
// and its configuration must be real files: through a link the engine does
// not load them and WIN1252 is "not installed".
const char *const RequiredFiles[] = {
    "firebird.conf",
    "firebird.msg",
    "plugins/libEngine12.so",
    "intl/libfbintl.so",
    "intl/fbintl.conf",
};

void checkRoot(const QString &root)
{
    const QDir dir(root);
    QStringList missing;
    for (const char *file : RequiredFiles) {
        if (!QFileInfo(dir.filePath(QString::fromLatin1(file))).isFile())
            missing << QString::fromLatin1(file);
    }
    if (!missing.isEmpty()) {
        throw Error(QStringLiteral("La instalación del motor de base de datos en %1 está incompleta; falta: %2")
                        .arg(QDir::toNativeSeparators(root), missing.join(QStringLiteral(", "))));
    }
}

[[noreturn]] void lockDirectoryError(const QString &lockDir)
{
    throw Error(QStringLiteral("No se puede escribir en el directorio de bloqueos de la base de datos: %1")
                    .arg(QDir::toNativeSeparators(lockDir)));
}

[[noreturn]] void refuse(const QString &lockDir, const QString &why, const QString &what)
{
    throw Error(QStringLiteral("El directorio de bloqueos de la base de datos %1 %2; por seguridad el programa no "
                               "lo usa. %3")
                    .arg(QDir::toNativeSeparators(lockDir), why, what));
}

QString octal(mode_t mode)
{
    return QStringLiteral("%1").arg(uint(mode & 07777), 4, 8, QLatin1Char('0'));
}

class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool memberOf(gid_t gid)
{
    if (::getegid() == gid)
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[size_t(i)] == gid)
            return true;
    return false;
}

// Opens the directory itself, never what a link names.
int openDirectory(const QByteArray &path)
{
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Through the open directory, never through its name: hands it to the
// group of the folder that holds it and opens it to that group. The group
// is refused when the user is not in it: the directory then stays of the
// user's own group, and only the user shares it.
bool openToGroup(const QByteArray &path, const struct stat &parent)
{
    const Fd fd(openDirectory(path));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || st.st_uid != ::geteuid())
        return false;
    if (st.st_gid != parent.st_gid && ::fchown(fd.get(), uid_t(-1), parent.st_gid) != 0)
        qWarning("El directorio de bloqueos %s no se ha podido dar al grupo de su carpeta", path.constData());
    return ::fchmod(fd.get(), 02770) == 0;
}

// Makes the missing directory under a temporary name, private (mode 0700),
// opens it to the group, and only then gives it its name, if no other copy
// did first: nobody ever finds it half made. A file system that cannot
// rename that way gets it made in place.
void createLockDirectory(const QString &lockDir, const QByteArray &path, const struct stat &parent)
{
    QByteArray temporary = path + ".nuevo-XXXXXX";
    if (!::mkdtemp(temporary.data()))
        lockDirectoryError(lockDir);
    const bool ready = openToGroup(temporary, parent);
    const int result =
        ready ? ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) : -1;
    const int error = errno;
    if (result == 0)
        return;
    ::rmdir(temporary.constData());
    if (ready && (error == EINVAL || error == ENOSYS)) {
        if (::mkdir(path.constData(), 0700) == 0) {
            if (!openToGroup(path, parent))
                lockDirectoryError(lockDir);
            return;
        }
        if (errno != EEXIST)
            lockDirectoryError(lockDir);
        return;
    }
    // Made meanwhile by another copy: checked as any other.
    if (!ready || error != EEXIST)
        lockDirectoryError(lockDir);
}

} // namespace

bool isServerPath(const QString &dataPath)
{
    if (dataPath.startsWith(u'/'))
        return false;
    return dataPath.indexOf(u':') > 0;
}

QString lockDirectoryFor(const QString &dataPath)
{
    const QString configured = qEnvironmentVariable("VANTREL_FIREBIRD_LOCK");
    if (!configured.isEmpty())
        return QDir::cleanPath(QFileInfo(configured).absoluteFilePath());
    if (dataPath.trimmed().isEmpty() || isServerPath(dataPath)) {
        QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (cache.isEmpty())
            cache = QDir::homePath() + QStringLiteral("/.cache");
        return QDir::cleanPath(cache + QStringLiteral("/vantrel/bloqueos"));
    }
    return QDir::cleanPath(QFileInfo(QDir(dataPath), QLatin1String(LockDirectoryName)).absoluteFilePath());
}

void prepareLockDirectory(const QString &lockDirIn)
{
    const QString lockDir = QDir::cleanPath(QFileInfo(lockDirIn).absoluteFilePath());
    const QString parentDir = QFileInfo(lockDir).absolutePath();
    if (!QFileInfo(parentDir).isDir() && !QDir().mkpath(parentDir))
        lockDirectoryError(lockDir);
    struct stat parent {};
    if (::stat(QFile::encodeName(parentDir).constData(), &parent) != 0)
        lockDirectoryError(lockDir);

    const QByteArray path = QFile::encodeName(lockDir);
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0) {
        if (errno != ENOENT)
            lockDirectoryError(lockDir);
        createLockDirectory(lockDir, path, parent);
    } else if (S_ISLNK(link.st_mode)) {
        refuse(lockDir, QStringLiteral("es un enlace a otro sitio"),
               QStringLiteral("Borre el enlace: el programa crea el directorio de nuevo."));
    }

    const Fd fd(openDirectory(path));
    struct stat st {};
    if (fd.get() < 0) {
        if (errno == ELOOP)
            refuse(lockDir, QStringLiteral("es un enlace a otro sitio"),
                   QStringLiteral("Borre el enlace: el programa crea el directorio de nuevo."));
        if (errno == ENOTDIR)
            refuse(lockDir, QStringLiteral("no es un directorio"),
                   QStringLiteral("Quítelo de ahí: el programa crea el directorio de nuevo."));
        lockDirectoryError(lockDir);
    }
    if (::fstat(fd.get(), &st) != 0)
        lockDirectoryError(lockDir);
    if (st.st_mode & S_IRWXO) {
        refuse(lockDir, QStringLiteral("da permisos a cualquier usuario del equipo (modo %1)").arg(octal(st.st_mode)),
               QStringLiteral("Quite los permisos de los demás usuarios (chmod o-rwx) o bórrelo: el programa lo crea "
                              "de nuevo."));
    }
    if (st.st_uid != ::geteuid()) {
        const bool shared = st.st_gid == parent.st_gid && memberOf(st.st_gid) && (st.st_mode & S_IRWXG) == S_IRWXG;
        if (!shared) {
            refuse(lockDir,
                   QStringLiteral("es de otro usuario (número %1) y no es del grupo de su carpeta con todos los "
                                  "permisos para ese grupo")
                       .arg(st.st_uid),
                   QStringLiteral("Para compartir los datos entre usuarios, hágalos miembros del grupo de la carpeta "
                                  "de datos y dé el directorio a ese grupo (chgrp y chmod 2770), o bórrelo: el "
                                  "programa lo crea de nuevo."));
        }
    }

    QTemporaryFile probe(QDir(lockDir).filePath(QStringLiteral(".prueba-XXXXXX")));
    if (!probe.open())
        lockDirectoryError(lockDir);
}

void initEmbedded(const QString &firebirdRoot, const QString &lockDir)
{
    checkRoot(firebirdRoot);
    prepareLockDirectory(lockDir);
    const QString dir = QDir::cleanPath(QFileInfo(lockDir).absoluteFilePath());
    // The client library reads both variables once, at its first call.
    qputenv("FIREBIRD", QFile::encodeName(firebirdRoot));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(dir));
    lockDirectory = dir;
    initialised = true;
}

bool embeddedInitialised()
{
    return initialised;
}

QString currentLockDirectory()
{
    return lockDirectory;
}

} // namespace fb
