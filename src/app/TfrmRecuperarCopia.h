#pragma once

#include "app/TfrmCopia.h"

// Restore dialog ("Mantenimiento Datos", "Recuperar Copia de Seguridad"):
// replaces the current company's database with the backup in txtFichero.
// The company's connection is closed meanwhile and opened again afterwards.
// The restore is refused while another copy of the program uses the
// company, and on any failure the company's file stays as it was (see
// fb::Services::restore). A company on a server is restored on the server
// with gbak: the dialog says so and does not run.
class TfrmRecuperarCopia final : public TfrmCopia
{
    Q_OBJECT
public:
    explicit TfrmRecuperarCopia(TmdlConexiones &conexiones, QWidget *parent = nullptr);

protected:
    QString elegirFichero() override;
    void ejecutar(const QString &base, const QString &fichero, const fb::Services::Progress &progreso,
                  const fb::ConnectionSettings &cuenta) override;
    bool cierraEmpresa() const override { return true; }
};
