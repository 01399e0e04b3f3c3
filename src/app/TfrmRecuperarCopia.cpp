#include "TfrmRecuperarCopia.h"

#include "platform/firebird/FbDatabaseName.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

namespace {

const TfrmCopia::Textos kTextos = {"TfrmRecuperarCopia", "RECUPERAR COPIA", "RECUPERAR COPIA DE SEGURIDAD",
                                   "BsucarFichero", "Introduzca un nombre para la copia"};

} // namespace

TfrmRecuperarCopia::TfrmRecuperarCopia(TmdlConexiones &conexiones, QWidget *parent)
    : TfrmCopia(conexiones, kTextos, parent)
{
    if (enServidor()) {
        lblServidor->setText(QStringLiteral("La empresa está en el servidor %1: sus copias se recuperan en el "
                                            "servidor con gbak, con la empresa cerrada en todos los puestos.")
                                 .arg(fb::detail::DatabaseName::parse(baseDatos()).host));
        lblServidor->setVisible(true);
        btnBuscar->setEnabled(false);
        btnAceptar->setEnabled(false);
    }
    setFixedSize(sizeHint());
}

QString TfrmRecuperarCopia::elegirFichero()
{
    QFileDialog dialogo(this, windowTitle());
    dialogo.setObjectName(QStringLiteral("dlgFichero"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilter(QStringLiteral("Ficheros de Copia (*.bck)"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

void TfrmRecuperarCopia::ejecutar(const QString &base, const QString &fichero,
                                  const fb::Services::Progress &progreso, const fb::ConnectionSettings &cuenta)
{
    fb::Services::restore(fichero, base, progreso, cuenta);
}
