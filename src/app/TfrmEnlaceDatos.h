#pragma once

#include "app/Configuracion.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Data-path dialog, shown at first start when nothing tells where the
// databases are. "OK" writes config.dat, and when a server is named the
// account to reach it with in servidor.dat; closing it any other way writes
// nothing.
class TfrmEnlaceDatos final : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEnlaceDatos(Configuracion configuracion, QWidget *parent = nullptr);

private:
    void btnOkClick();
    void txtEquipoChange();

    Configuracion m_configuracion;
    QLineEdit *txtEquipo;
    QLineEdit *txtPath;
    QLineEdit *txtUsuario;
    QLineEdit *txtClave;
    QPushButton *btnOk;
};
