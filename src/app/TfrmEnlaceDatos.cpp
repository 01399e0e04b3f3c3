#include "TfrmEnlaceDatos.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/EnterAsTab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *nuevoCampo(const char *nombre, QWidget *parent)
{
    auto *campo = new QLineEdit(parent);
    campo->setObjectName(QLatin1String(nombre));
    campo->setMinimumWidth(320);
    return campo;
}

} // namespace

TfrmEnlaceDatos::TfrmEnlaceDatos(Configuracion configuracion, QWidget *parent)
    : QDialog(parent), m_configuracion(std::move(configuracion)),
      txtEquipo(nuevoCampo("txtEquipo", this)), txtPath(nuevoCampo("txtPath", this)),
      txtUsuario(nuevoCampo("txtUsuario", this)), txtClave(nuevoCampo("txtClave", this)),
      btnOk(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("TfrmEnlaceDatos"));
    setWindowTitle(QStringLiteral("ENLACE DATOS"));
    setModal(true);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    txtClave->setEchoMode(QLineEdit::Password);

    auto *campos = new QFormLayout;
    campos->setRowWrapPolicy(QFormLayout::WrapAllRows);
    campos->addRow(QStringLiteral("NOMBRE EQUIPO SERVIDOR"), txtEquipo);
    campos->addRow(QStringLiteral("RUTA COMPLETA DE DATOS (GENERAL.GDB)"), txtPath);
    // The embedded engine needs no account: the two boxes only take input
    // when a server is named.
    campos->addRow(QStringLiteral("USUARIO DEL SERVIDOR"), txtUsuario);
    campos->addRow(QStringLiteral("CONTRASEÑA DEL SERVIDOR"), txtClave);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnOk);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botones);
    setFixedSize(sizeHint());

    ui::EnterAsTab::install(this);
    connect(btnOk, &QPushButton::clicked, this, &TfrmEnlaceDatos::btnOkClick);
    connect(txtEquipo, &QLineEdit::textChanged, this, &TfrmEnlaceDatos::txtEquipoChange);
    txtEquipoChange();
}

void TfrmEnlaceDatos::txtEquipoChange()
{
    const bool servidor = !txtEquipo->text().trimmed().isEmpty();
    txtUsuario->setEnabled(servidor);
    txtClave->setEnabled(servidor);
}

void TfrmEnlaceDatos::btnOkClick()
{
    if (txtPath->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Especifique la ruta a los daots"));
        txtPath->setFocus();
        return;
    }
    QString error;
    if (!txtEquipo->text().trimmed().isEmpty()) {
        if (txtUsuario->text().trimmed().isEmpty() || txtClave->text().isEmpty()) {
            ui::showMessage(QStringLiteral("Indique el usuario y la contraseña con que se entra en el servidor de datos"));
            (txtUsuario->text().trimmed().isEmpty() ? txtUsuario : txtClave)->setFocus();
            return;
        }
        // The account first: a data path naming a server without it would
        // only give a refused connection at every start.
        if (!m_configuracion.escribirCuentaServidor({txtUsuario->text(), txtClave->text()}, &error)) {
            ui::showError(error);
            return;
        }
    }
    if (!m_configuracion.escribirRutaDatos(
            Configuracion::componerRutaDatos(txtEquipo->text(), txtPath->text()), &error)) {
        ui::showError(error);
        return;
    }
    accept();
}
