#include "Correo.h"

#include "app/TmdlConexiones.h"
#include "framework/MotorInformes.h"
#include "platform/reports/Informes.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace fw {

namespace {

const QString kPrefijoCarpeta = QStringLiteral("vantrel-correo-");

// Everything from descriptor 3 up is closed by exec: the database engine
// runs inside this process and its files and locks must not stay open in
// the mail program (which may outlive the program by hours).
void cerrarDescriptoresHeredados()
{
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    const long maximo = sysconf(_SC_OPEN_MAX);
    for (long fd = 3; fd < maximo; ++fd)
        fcntl(int(fd), F_SETFD, FD_CLOEXEC);
}

} // namespace

QStringList Correo::orden()
{
    QString texto = qEnvironmentVariable("VANTREL_CORREO").trimmed();
    if (texto.isEmpty())
        texto = QSettings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel Facturacion"))
                    .value(QStringLiteral("Correo/Programa"))
                    .toString()
                    .trimmed();
    const QStringList partes = QProcess::splitCommand(texto);
    return partes.isEmpty() ? QStringList{QStringLiteral("xdg-email")} : partes;
}

QStringList Correo::argumentos(const MensajeCorreo &mensaje)
{
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), mensaje.asunto,
                     QStringLiteral("--attach"), mensaje.adjunto};
    if (!mensaje.destinatario.isEmpty())
        args << mensaje.destinatario;
    return args;
}

QString Correo::destinatario(const QVariant &email)
{
    if (email.isNull())
        return {};
    const QString direccion = email.toString().trimmed();
    const bool segura = direccion.contains(u'@') && !direccion.startsWith(u'-')
                        && !direccion.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)
                        && std::none_of(direccion.begin(), direccion.end(),
                                        [](QChar c) { return c.category() == QChar::Other_Control; });
    return segura ? direccion : QString();
}

QString Correo::nuevaCarpeta()
{
    barrer();
    QTemporaryDir carpeta(QDir::tempPath() + u'/' + kPrefijoCarpeta + QStringLiteral("XXXXXX"));
    if (!carpeta.isValid())
        throw rpt::ErrorInforme(QStringLiteral("No se puede crear la carpeta temporal del correo en '%1': %2.")
                                    .arg(QDir::tempPath(), carpeta.errorString()));
    // It outlives the hand-off; the sweep removes it once it is old.
    carpeta.setAutoRemove(false);
    return carpeta.path() + u'/';
}

void Correo::barrer(qint64 segundos)
{
    const QDateTime limite = QDateTime::currentDateTime().addSecs(-segundos);
    const QFileInfoList carpetas = QDir(QDir::tempPath())
                                       .entryInfoList({kPrefijoCarpeta + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot
                                                                                  | QDir::Hidden | QDir::System);
    for (const QFileInfo &carpeta : carpetas) {
        // Only real folders of this user: never a link, never another's.
        if (carpeta.isSymLink() || !carpeta.isDir() || carpeta.ownerId() != uint(getuid()))
            continue;
        if (carpeta.lastModified() < limite)
            QDir(carpeta.filePath()).removeRecursively();
    }
}

QString Correo::textoFallo(int codigo, const QString &salidaError)
{
    QString texto = codigo == 3
                        ? QStringLiteral("No hay ningún programa de correo instalado o configurado en este equipo.")
                        : QStringLiteral("El programa de correo no pudo preparar el mensaje (código %1).").arg(codigo);
    // The command's own last word on it: xdg-email writes a line for every
    // program it tried before its summary.
    const QStringList lineas = salidaError.split(u'\n', Qt::SkipEmptyParts);
    const QString detalle = lineas.isEmpty() ? QString() : lineas.constLast().trimmed().left(300);
    if (!detalle.isEmpty())
        texto += u'\n' + detalle;
    return texto;
}

void Correo::entregar(const MensajeCorreo &mensaje, std::function<void(const QString &error)> alTerminar)
{
    const QStringList partes = orden();
    auto *proceso = new QProcess;
    proceso->setProgram(partes.first());
    proceso->setArguments(partes.mid(1) + argumentos(mensaje));
    proceso->setProcessChannelMode(QProcess::SeparateChannels);
    proceso->setStandardInputFile(QProcess::nullDevice());
    proceso->setChildProcessModifier(cerrarDescriptoresHeredados);

    // Once per process: a command that cannot start reports only an error,
    // one that crashes reports both.
    auto terminar = [proceso, alTerminar](const QString &error) {
        if (proceso->property("terminado").toBool())
            return;
        proceso->setProperty("terminado", true);
        proceso->deleteLater();
        if (!error.isEmpty())
            ui::showError(error);
        if (alTerminar)
            alTerminar(error);
    };
    QObject::connect(proceso, &QProcess::errorOccurred, proceso, [proceso, terminar](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            terminar(QStringLiteral("No se puede abrir el programa de correo: la orden '%1' no se puede ejecutar.\n"
                                    "Instale un programa de correo (y xdg-utils) o indique la orden en "
                                    "VANTREL_CORREO.")
                         .arg(proceso->program()));
    });
    QObject::connect(proceso, &QProcess::finished, proceso, [proceso, terminar](int codigo, QProcess::ExitStatus estado) {
        const QString salidaError = QString::fromLocal8Bit(proceso->readAllStandardError());
        if (estado == QProcess::CrashExit)
            terminar(QStringLiteral("El programa de correo '%1' terminó de forma anormal.").arg(proceso->program()));
        else if (codigo != 0)
            terminar(textoFallo(codigo, salidaError));
        else
            terminar(QString());
    });
    // A process still running when the program ends is left alone: the
    // mail program's window stays open with its message.
    proceso->start();
}

QString enviarDocumento(rpt::Conexiones conexiones, const QString &informe, const QString &nombrePdf,
                        const QString &asunto, const QString &destinatario,
                        std::function<void(const QString &error)> alTerminar)
{
    prepararMotorInformes();
    const rpt::Proyecto proyecto =
        rpt::Proyecto::cargar(mdlConexiones().directorioPrograma() + QStringLiteral("ListadosDrelmo.rav"));
    const rpt::Documento documento = rpt::componer(proyecto, informe, conexiones);
    const QString adjunto = Correo::nuevaCarpeta() + nombrePdf;
    rpt::escribirPdf(documento, adjunto);
    Correo::entregar({asunto, destinatario, adjunto}, std::move(alTerminar));
    return adjunto;
}

} // namespace fw
