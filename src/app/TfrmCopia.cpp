#include "TfrmCopia.h"

#include "app/TmdlConexiones.h"
#include "platform/firebird/FbDatabaseName.h"
#include "platform/firebird/FbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/EnterAsTab.h"
#include "platform/ui/widgets/EtiquetaTitulo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <exception>

namespace {

QPushButton *nuevoBoton(const QString &texto, const char *nombre, QWidget *parent)
{
    auto *boton = new QPushButton(texto, parent);
    boton->setObjectName(QLatin1String(nombre));
    return boton;
}

} // namespace

TfrmCopia::TfrmCopia(TmdlConexiones &conexiones, const Textos &textos, QWidget *parent)
    : QDialog(parent), lblTitulo(ui::nuevaEtiquetaTitulo("lblTitulo", QString::fromUtf8(textos.cabecera), 12, this)),
      txtFichero(new QLineEdit(this)), btnBuscar(nuevoBoton(QStringLiteral("..."), textos.boton, this)),
      btnAceptar(nuevoBoton(QStringLiteral("&Aceptar"), "btnAceptar", this)),
      btnCancelar(nuevoBoton(QStringLiteral("&Cancelar"), "btnCancelar", this)), lblServidor(new QLabel(this)),
      txtProgreso(new QPlainTextEdit(this)), prgCopia(new QProgressBar(this)), m_conexiones(conexiones),
      m_faltaFichero(QString::fromUtf8(textos.faltaFichero))
{
    setObjectName(QLatin1String(textos.nombre));
    setWindowTitle(QString::fromUtf8(textos.titulo));
    setModal(true);

    txtFichero->setObjectName(QStringLiteral("txtFichero"));
    txtFichero->setMinimumWidth(420);
    btnBuscar->setAutoDefault(false);
    btnAceptar->setDefault(true);
    lblServidor->setObjectName(QStringLiteral("lblServidor"));
    lblServidor->setWordWrap(true);
    lblServidor->setVisible(false);
    txtProgreso->setObjectName(QStringLiteral("txtProgreso"));
    txtProgreso->setReadOnly(true);
    txtProgreso->setMaximumBlockCount(1000);
    txtProgreso->setFocusPolicy(Qt::NoFocus);
    txtProgreso->setMinimumHeight(120);
    prgCopia->setObjectName(QStringLiteral("prgCopia"));
    prgCopia->setRange(0, 1);
    prgCopia->setTextVisible(false);

    auto *fila = new QHBoxLayout;
    fila->addWidget(txtFichero);
    fila->addWidget(btnBuscar);
    auto *campos = new QFormLayout;
    campos->setRowWrapPolicy(QFormLayout::WrapAllRows);
    campos->addRow(QStringLiteral("NOMBRE COPIA"), fila);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addLayout(campos);
    layout->addWidget(lblServidor);
    layout->addWidget(txtProgreso);
    layout->addWidget(prgCopia);
    layout->addLayout(botones);

    ui::EnterAsTab::install(this);
    connect(btnAceptar, &QPushButton::clicked, this, &TfrmCopia::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmCopia::reject);
    connect(btnBuscar, &QPushButton::clicked, this, &TfrmCopia::btnBuscarClick);
    txtFichero->setFocus();
}

QString TfrmCopia::baseDatos() const
{
    return m_conexiones.ConexionEmpresa.database();
}

bool TfrmCopia::enServidor() const
{
    return fb::detail::DatabaseName::parse(baseDatos()).isRemote();
}

void TfrmCopia::reject()
{
    if (!m_enMarcha)
        QDialog::reject();
}

void TfrmCopia::closeEvent(QCloseEvent *event)
{
    if (m_enMarcha)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TfrmCopia::btnBuscarClick()
{
    const QString elegido = elegirFichero();
    if (!elegido.isEmpty())
        txtFichero->setText(elegido);
}

void TfrmCopia::btnAceptarClick()
{
    if (m_enMarcha)
        return;
    const QString fichero = txtFichero->text().trimmed();
    if (fichero.isEmpty()) {
        ui::showMessage(m_faltaFichero);
        txtFichero->setFocus();
        return;
    }
    const QString base = baseDatos();
    if (base.isEmpty()) {
        ui::showError(QStringLiteral("No hay ninguna empresa abierta: elija una empresa antes de trabajar con sus "
                                     "copias de seguridad."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ponerEnMarcha(true);
    const QString error = correr(base, fichero);
    ponerEnMarcha(false);
    QApplication::restoreOverrideCursor();
    accept();
    if (!error.isEmpty())
        ui::showError(error);
}

// Closes the company if the service needs it, runs the service on a thread
// while this thread keeps handling events, and opens the company again
// whatever happened. Returns the error to show, empty when all went well.
QString TfrmCopia::correr(const QString &base, const QString &fichero)
{
    QString error;
    fb::Connection &empresa = m_conexiones.ConexionEmpresa;
    const fb::ConnectionSettings cuenta = empresa.settings();
    if (cierraEmpresa())
        empresa.close();
    {
        const auto progreso = [this](const QString &linea) {
            if (!linea.isEmpty())
                QMetaObject::invokeMethod(this, [this, linea] { mostrarLinea(linea); }, Qt::QueuedConnection);
        };
        QEventLoop espera;
        QThread *hilo = QThread::create([&] {
            try {
                ejecutar(base, fichero, progreso, cuenta);
            } catch (const fb::Error &e) {
                error = e.text();
            } catch (const std::exception &e) {
                error = QString::fromLocal8Bit(e.what());
            } catch (...) {
                error = QStringLiteral("Error inesperado del servicio de copias de la base de datos.");
            }
        });
        connect(hilo, &QThread::finished, &espera, &QEventLoop::quit);
        hilo->start();
        espera.exec();
        hilo->wait();
        delete hilo;
    }
    try {
        m_conexiones.ReabrirEmpresa();
    } catch (const fb::Error &e) {
        error += (error.isEmpty() ? QString() : QStringLiteral("\n\n")) + e.text();
    }
    return error;
}

void TfrmCopia::ponerEnMarcha(bool enMarcha)
{
    m_enMarcha = enMarcha;
    for (QWidget *control : {static_cast<QWidget *>(txtFichero), static_cast<QWidget *>(btnAceptar),
                             static_cast<QWidget *>(btnCancelar)})
        control->setEnabled(!enMarcha);
    btnBuscar->setEnabled(!enMarcha && !enServidor());
    prgCopia->setRange(0, enMarcha ? 0 : 1); // a moving bar while the service works
    if (enMarcha)
        txtProgreso->clear();
}

void TfrmCopia::mostrarLinea(const QString &linea)
{
    txtProgreso->appendPlainText(linea);
}
