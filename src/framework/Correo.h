#pragma once

#include "platform/reports/Conexiones.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace fw {

// A document sent by e-mail: the message handed to the user's mail program,
// which opens it prefilled in its compose window for the user to check,
// complete and send (or discard).
struct MensajeCorreo
{
    QString asunto;       // such as "FACTURA A        27"
    QString destinatario; // empty: the user types one
    QString adjunto;      // the attachment's full path
};

// The hand-off of messages to the user's mail program, shared by every
// mailing window.
//
// The command is `xdg-email`; another one (a mail program's own launcher, or
// a recorder in the tests) is taken from the environment variable
// VANTREL_CORREO or, failing it, from the setting "Correo/Programa" of the
// program's settings. It is run as
//   <command> --utf8 --subject <asunto> --attach <adjunto> [<destinatario>]
//
// Each send writes its files into a folder of its own below the system's
// temporary folder (mode 0700), so two sends at once, in this program or in
// another copy of it, never see each other's attachment. The folders are not
// removed when the hand-off returns: the command returns before the mail
// program has read the attachment, and the message may be sent much later.
// They are swept once they are a day old, by the next send.
class Correo
{
public:
    // The command and its leading arguments, as configured.
    static QStringList orden();
    // The arguments that follow the command for `mensaje`.
    static QStringList argumentos(const MensajeCorreo &mensaje);

    // The recipient a customer's or supplier's EMAIL gives: the address
    // without surrounding blanks, or empty when there is none, or when the
    // text would reach the mail program as something other than an address
    // (an option, or a "mailto:" link that could attach other files).
    static QString destinatario(const QVariant &email);

    // A new, empty folder for the files of one send, readable only by this
    // user, after sweeping the old ones. Throws rpt::ErrorInforme with a text
    // for the user when it cannot be made.
    static QString nuevaCarpeta();
    // Removes this user's send folders older than `segundos`.
    static void barrer(qint64 segundos = 24 * 3600);

    // Starts the hand-off and returns at once: the mail program may keep
    // the command waiting as long as its window is open, and the program
    // must not hang meanwhile. When the command ends, a failure (no mail
    // program, a command that cannot start, a non-zero exit) is shown in the
    // standard error box; then `alTerminar` is called with that text (empty
    // on success). The command inherits none of this process's files.
    static void entregar(const MensajeCorreo &mensaje,
                         std::function<void(const QString &error)> alTerminar = {});

    // What the user reads when the command ended with `codigo` (xdg-email's
    // exit codes), with the last line it wrote to its error output.
    static QString textoFallo(int codigo, const QString &salidaError);
};

// Sends a document: runs `informe` of ListadosDrelmo.rav (program directory)
// over `conexiones` into the PDF `nombrePdf` of a new send folder and hands
// it to the mail program with `asunto` and `destinatario`. Errors of the
// report engine or the database throw (their text for the standard error
// box); a failed hand-off is shown when the command ends. Returns the
// attachment's path.
QString enviarDocumento(rpt::Conexiones conexiones, const QString &informe, const QString &nombrePdf,
                        const QString &asunto, const QString &destinatario,
                        std::function<void(const QString &error)> alTerminar = {});

} // namespace fw
