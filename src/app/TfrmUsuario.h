#pragma once

#include "framework/TfrmRegistro.h"

class TmdlUsuarios;

class QLineEdit;

namespace fw {
class DBEdit;
}

// Record window of a user: login name and password. The user number comes
// from the next-number rule and is not shown. The password box never shows
// what is stored (a hash): it starts empty, and left empty it keeps the
// stored password; what is typed in it becomes the new one.
class TfrmUsuario final : public TfrmRegistro
{
    Q_OBJECT
public:
    // With the browse window's data module, or none (the window then creates its own).
    TfrmUsuario(QWidget *owner, bool modal, TmdlUsuarios *modulo = nullptr);

    TmdlUsuarios *mdlUsuarios;

    fw::DBEdit *txtNombre;
    QLineEdit *txtContrasena;
};
