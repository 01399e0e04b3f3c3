#include "TfrmUsuario.h"

#include "app/TmdlUsuarios.h"
#include "database/Contrasenas.h"
#include "framework/widgets/DBEdit.h"
#include "framework/widgets/EnlaceCampo.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/RecordSet.h"
#include "platform/ui/widgets/AspectoSoloLectura.h"

#include <QFormLayout>

namespace {

constexpr int kLargoContrasena = 10; // as the login's box

DescripcionRegistro descripcionUsuario()
{
    return {
        .caption = QStringLiteral("DATOS DE USUARIO"),
        .titulo = QStringLiteral("USUARIO"),
        .tabla = QStringLiteral("USUARIO"),
        .codigoNumerico = true,
    };
}

// The password box: tied to CONTRASENA like any box (the window hands its
// typing over before storing and knows it holds a change), but it shows
// only what was typed in this visit, never the stored value.
QLineEdit *cajaContrasena(ds::RecordSet &usuarios, QWidget *parent)
{
    auto *caja = new QLineEdit(parent);
    caja->setObjectName(QStringLiteral("txtContrasena"));
    caja->setMaxLength(kLargoContrasena);
    auto *enlace = new fw::EnlaceCampo(caja, usuarios, QStringLiteral("CONTRASENA"));
    const auto guardar = [caja, enlace] {
        // Left empty: the stored password stays.
        if (!caja->isModified() || !enlace->editable() || caja->text().isEmpty())
            return true;
        caja->setModified(false);
        if (enlace->escribir(caja->text()))
            return true;
        caja->setModified(true);
        return false;
    };
    QObject::connect(caja, &QLineEdit::editingFinished, enlace, guardar);
    enlace->alGuardar(guardar);
    enlace->alPendiente([caja] { return caja->isModified() && !caja->text().isEmpty(); });
    enlace->alMostrar([caja, enlace] {
        const bool editable = enlace->editable();
        caja->setReadOnly(!editable);
        ui::aspectoSoloLectura(caja, !editable);
        if (editable && caja->isModified())
            return;
        // A new password handed over in this visit and not yet stored stays
        // in sight (as '*'); anything stored, never.
        const ds::Field *campo = enlace->campo();
        const QVariant valor = enlace->valor();
        if (editable && campo && !valor.isNull() && !db::esContrasenaCifrada(valor)
            && (enlace->datos().state() == ds::State::Insert || valor != campo->oldValue()))
            return;
        caja->clear();
        caja->setModified(false);
    });
    return caja;
}

} // namespace

TfrmUsuario::TfrmUsuario(QWidget *owner, bool modal, TmdlUsuarios *modulo)
    : TfrmRegistro(owner, modal, modulo != nullptr, descripcionUsuario()),
      mdlUsuarios(modulo ? modulo : new TmdlUsuarios(this))
{
    setObjectName(QStringLiteral("TfrmUsuario"));
    setDatos(mdlUsuarios->Usuarios);
    txtNombre = nuevaCaja("txtNombre", QStringLiteral("NOMBRE"));
    txtContrasena = cajaContrasena(mdlUsuarios->Usuarios, this);
    txtContrasena->setEchoMode(QLineEdit::Password);
    txtContrasena->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // '*'

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("NOMBRE"), txtNombre);
    campos->addRow(QStringLiteral("CONTRASEÑA"), txtContrasena);
    cuerpo()->addLayout(campos);
}
