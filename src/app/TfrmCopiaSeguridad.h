#pragma once

#include "app/TfrmCopia.h"

// Backup dialog ("Mantenimiento Datos", "Nueva Copia de Seguridad"): writes
// a backup of the current company's database to the file in txtFichero
// through the database server's backup service. The company stays open
// meanwhile. For a company on a server the server writes the file, on its
// own disk: the box then takes a path on that machine and "..." is off.
class TfrmCopiaSeguridad final : public TfrmCopia
{
    Q_OBJECT
public:
    explicit TfrmCopiaSeguridad(TmdlConexiones &conexiones, QWidget *parent = nullptr);

    // The name put in the box for a name chosen in the file dialog: the
    // extension is added even when the name already has it.
    static QString nombreCopia(const QString &elegido) { return elegido + QStringLiteral(".bck"); }

protected:
    QString elegirFichero() override;
    void ejecutar(const QString &base, const QString &fichero, const fb::Services::Progress &progreso,
                  const fb::ConnectionSettings &cuenta) override;
    bool cierraEmpresa() const override { return false; }
};
