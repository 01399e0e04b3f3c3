#pragma once

#include "platform/firebird/FbServices.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TmdlConexiones;

// What the backup and restore dialogs share: the file box with its "..."
// button, and running the server's service on a thread of its own while the
// dialog shows the service's lines and a busy bar and the program keeps
// painting. While the service works nothing in the dialog can be used and
// it cannot be closed, so a second backup or restore cannot start. When the
// service ends the dialog closes, and a failure is then shown in the error
// box; the company is open again either way.
class TfrmCopia : public QDialog
{
    Q_OBJECT
public:
    QLabel *lblTitulo;
    QLineEdit *txtFichero;
    QPushButton *btnBuscar; // "BuscarFichero" or "BsucarFichero"
    QPushButton *btnAceptar;
    QPushButton *btnCancelar;
    // Shown when the company's database is on a server: what that changes.
    QLabel *lblServidor;
    QPlainTextEdit *txtProgreso;
    QProgressBar *prgCopia;

    // True while the service runs.
    bool enMarcha() const { return m_enMarcha; }

    void reject() override;

    struct Textos
    {
        const char *nombre;       // objectName of the dialog
        const char *titulo;       // window caption
        const char *cabecera;     // heading inside the dialog
        const char *boton;        // objectName of the "..." button
        const char *faltaFichero; // message for an empty box
    };

protected:
    TfrmCopia(TmdlConexiones &conexiones, const Textos &textos, QWidget *parent);

    // The file name the user chose with the system's file dialog, or empty.
    virtual QString elegirFichero() = 0;
    // Runs the service on `base` and `fichero`, on the worker thread.
    virtual void ejecutar(const QString &base, const QString &fichero, const fb::Services::Progress &progreso,
                          const fb::ConnectionSettings &cuenta) = 0;
    // True when ConexionEmpresa must be closed while the service works.
    virtual bool cierraEmpresa() const = 0;

    TmdlConexiones &conexiones() { return m_conexiones; }
    // The name of the company's database ("host:/path" on a server).
    QString baseDatos() const;
    bool enServidor() const;

    void closeEvent(QCloseEvent *event) override;

private:
    void btnAceptarClick();
    void btnBuscarClick();
    QString correr(const QString &base, const QString &fichero);
    void ponerEnMarcha(bool enMarcha);
    void mostrarLinea(const QString &linea);

    TmdlConexiones &m_conexiones;
    QString m_faltaFichero;
    bool m_enMarcha = false;
};
