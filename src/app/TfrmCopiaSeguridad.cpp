#include "TfrmCopiaSeguridad.h"

#include "platform/firebird/FbDatabaseName.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

namespace {

const TfrmCopia::Textos kTextos = {"TfrmCopiaSeguridad", "Copia de Seguridad", "HACER COPIA DE SEGURIDAD",
                                   "BuscarFichero", "Introduzca un fichero para la copia"};

} // namespace

TfrmCopiaSeguridad::TfrmCopiaSeguridad(TmdlConexiones &conexiones, QWidget *parent)
    : TfrmCopia(conexiones, kTextos, parent)
{
    if (enServidor()) {
        lblServidor->setText(QStringLiteral("La empresa está en el servidor %1: la copia la escribe el servidor, "
                                            "en su propio disco. Escriba la ruta del fichero en ese equipo.")
                                 .arg(fb::detail::DatabaseName::parse(baseDatos()).host));
        lblServidor->setVisible(true);
        btnBuscar->setEnabled(false);
    }
    setFixedSize(sizeHint());
}

QString TfrmCopiaSeguridad::elegirFichero()
{
    QFileDialog dialogo(this, windowTitle());
    dialogo.setObjectName(QStringLiteral("dlgFichero"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilter(QStringLiteral("Ficheros de Copia (*.bck)"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return nombreCopia(dialogo.selectedFiles().constFirst());
}

void TfrmCopiaSeguridad::ejecutar(const QString &base, const QString &fichero,
                                  const fb::Services::Progress &progreso, const fb::ConnectionSettings &cuenta)
{
    fb::Services::backup(base, fichero, progreso, cuenta);
}
