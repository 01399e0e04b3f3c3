#include "TmdlUsuarios.h"

#include "app/TmdlConexiones.h"
#include "database/Contrasenas.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/RecordSet.h"
#include "framework/Reglas.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/ui/Dialogs.h"

namespace {

// NOMBRE is CHAR(10): the stored name carries trailing blanks.
bool esAdmin(const ds::RecordSet &set)
{
    return set.value(QStringLiteral("NOMBRE")).toString().trimmed() == QStringLiteral("admin");
}

} // namespace

TmdlUsuarios::TmdlUsuarios(QObject *parent) : TmdlUsuarios(mdlConexiones().ConexionGeneral, parent) {}

TmdlUsuarios::TmdlUsuarios(fb::Connection &general, QObject *parent)
    : fw::DataModule(general, parent),
      Usuarios(addRecordSet(QStringLiteral("Usuarios"), QStringLiteral("SELECT * FROM USUARIO")))
{
    Usuarios.setKeyNumbering(QStringLiteral("CODIGO")); // taken when stored
    Usuarios.onNewRecord = [this](ds::RecordSet &set) { UsuariosNewRecord(set); };
    Usuarios.afterInsert = [this](ds::RecordSet &set) { UsuariosAfterInsert(set); };
    Usuarios.afterEdit = [this](ds::RecordSet &set) { UsuariosAfterEdit(set); };
    Usuarios.beforePost = [this](ds::RecordSet &set) { UsuariosBeforePost(set); };
    Usuarios.beforeDelete = [this](ds::RecordSet &set) { UsuariosBeforeDelete(set); };
}

void TmdlUsuarios::UsuariosNewRecord(ds::RecordSet &set)
{
    // Users added in the same window before an apply count too, so each one
    // gets its own number.
    set.setValue(QStringLiteral("CODIGO"),
                 fw::nextNumber(connection(), QStringLiteral("USUARIO"), QStringLiteral("CODIGO"), {}, {}, &set));
}

void TmdlUsuarios::UsuariosAfterInsert(ds::RecordSet &set)
{
    set.field(QStringLiteral("NOMBRE")).readOnly = false;
}

void TmdlUsuarios::UsuariosAfterEdit(ds::RecordSet &set)
{
    set.field(QStringLiteral("NOMBRE")).readOnly = esAdmin(set);
}

// A new password (given to a new user, or changed) is never stored as
// typed; the hash as read, or none, stays as it is.
void TmdlUsuarios::UsuariosBeforePost(ds::RecordSet &set)
{
    ds::Field &contrasena = set.field(QStringLiteral("CONTRASENA"));
    const QVariant valor = contrasena.value();
    if (valor.isNull() || db::esContrasenaCifrada(valor))
        return;
    if (set.state() == ds::State::Edit && valor == contrasena.oldValue())
        return;
    contrasena.setValue(db::cifrarContrasena(valor.toString()));
}

void TmdlUsuarios::UsuariosBeforeDelete(ds::RecordSet &set)
{
    if (!esAdmin(set))
        return;
    ui::showMessage(QStringLiteral("EL usuario ADMIN no se puede eliminar."));
    throw ds::SilentAbort();
}
