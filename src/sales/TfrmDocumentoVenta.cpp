#include "TfrmDocumentoVenta.h"

#include "framework/widgets/DBEdit.h"
#include "framework/widgets/DBMemo.h"
#include "framework/widgets/Formularios.h"
#include "framework/widgets/Intentar.h"
#include "incidents/TmdlIncidencias.h"
#include "master/TfrmCliente.h"
#include "master/TfrmFormaPago.h"
#include "master/TfrmGestionClientes.h"
#include "master/TfrmGestionFormasPago.h"
#include "master/TfrmGestionVendedores.h"
#include "master/TfrmVendedor.h"
#include "master/widgets/PestanaSatelites.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/RecordSet.h"
#include "framework/widgets/DBComboBox.h"
#include "sales/TmdlCobros.h"
#include "warehouse/TfrmAlmacen.h"
#include "warehouse/TfrmGestionAlmacenes.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

TfrmDocumentoVenta::TfrmDocumentoVenta(QWidget *owner, bool modal, bool moduloPropio,
                                       DescripcionDocumentoVenta descripcion)
    : TfrmRegistro(owner, modal, !moduloPropio,
                   {.caption = descripcion.caption,
                    .titulo = descripcion.titulo,
                    .preguntaAlCerrar = QStringLiteral("¿Desea guardar el documento y cerrar la ventana?")}),
      m_descripcion(std::move(descripcion))
{
}

// The lists die with the window's children, a module of the window's own
// among them, and close their record sets then: this window must no longer
// hear of them.
TfrmDocumentoVenta::~TfrmDocumentoVenta()
{
    if (m_lineas)
        m_lineas->disconnect(this);
    if (pestanaIncidencias)
        pestanaIncidencias->mdlIncidencias->Incidencias.disconnect(this);
}

void TfrmDocumentoVenta::iniciar(ds::RecordSet &cabecera, ds::RecordSet &lineas)
{
    setDatos(cabecera);
    m_lineas = &lineas;
    crearCabecera();
    crearTotales();
    crearLineas();
    memObservaciones = fw::agregarPestanaComentario(PageControl1, cabecera);
    if (m_descripcion.presupuesto)
        return;
    pestanaIncidencias = new incidencias::PestanaIncidencias(*cabecera.connection(), m_descripcion.incidencias,
                                                             [this] { return claveActual(); });
    PageControl1->addTab(pestanaIncidencias, QStringLiteral("INCIDENCIAS"));
    // Lines and incidents carry the document's key: once there are any, the
    // series (and so the key) of a new document stays as it is.
    for (ds::RecordSet *lista : {m_lineas, &pestanaIncidencias->mdlIncidencias->Incidencias}) {
        connect(lista, &ds::RecordSet::rowsReset, this, &TfrmDocumentoVenta::actualizarSerie);
        connect(lista, &ds::RecordSet::rowInserted, this, &TfrmDocumentoVenta::actualizarSerie);
        connect(lista, &ds::RecordSet::rowRemoved, this, &TfrmDocumentoVenta::actualizarSerie);
    }
}

void TfrmDocumentoVenta::reabrir(const QVariant &clave) { abrirDocumento(clave.toString()); }

void TfrmDocumentoVenta::crearCabecera()
{
    const bool presupuesto = m_descripcion.presupuesto;
    txtNumero = cajaSoloLectura("txtNumero", QStringLiteral("NUMERO"));
    txtFecha = nuevaCaja("txtFecha", QStringLiteral("FECHA"));
    txtEstado = cajaSoloLectura("txtEstado", QStringLiteral("ESTADO"));

    const Referencia cliente = crearReferencia({
        "txtCliente", QStringLiteral("CLIENTE"), "txtNCliente", QStringLiteral("NCLIENTE"),
        "BuscarCliente",
        presupuesto ? QStringLiteral("Asignar un cliente al presupuesto") : QStringLiteral("Asignar Cliente"),
        [](QWidget *owner) { return new TfrmGestionClientes(owner, true); }, TfrmGestionClientes::kSqlClientes,
        "VerCliente", presupuesto ? QStringLiteral("Ver la ficha del cliente") : QStringLiteral("Ver ficha cliente"),
        [](QWidget *owner) { return new TfrmCliente(owner, true); },
    });
    const Referencia vendedor = crearReferencia({
        "txtVendedor", QStringLiteral("VENDEDOR"), "txtNVendedor", QStringLiteral("NVENDEDOR"),
        "BuscarVendedor",
        presupuesto ? QStringLiteral("Asignar un vendedor al presupuesto") : QStringLiteral("Asignar vendedor"),
        [](QWidget *owner) { return new TfrmGestionVendedores(owner, true); },
        TfrmGestionVendedores::sqlVendedores(),
        "VerVendedor", presupuesto ? QStringLiteral("Ver la ficha del vendedor") : QStringLiteral("Ver ficha vendedor"),
        [](QWidget *owner) { return new TfrmVendedor(owner, true); },
    });
    txtCliente = cliente.codigo;
    txtNCliente = cliente.nombre;
    BuscarCliente = cliente.buscar;
    VerCliente = cliente.ver;
    txtVendedor = vendedor.codigo;
    txtNVendedor = vendedor.nombre;
    BuscarVendedor = vendedor.buscar;
    VerVendedor = vendedor.ver;
    txtSaldoCliente = cajaSoloLectura("txtSaldoCliente", QStringLiteral("SALDOCLIENTE"));
    cliente.fila->addWidget(new QLabel(QStringLiteral("SALDO"), this));
    cliente.fila->addWidget(txtSaldoCliente);
    txtDescuento = nuevaCaja("txtDescuento", QStringLiteral("DESCUENTO"));

    auto *campos = new QFormLayout;
    cuerpo()->addLayout(campos);
    if (presupuesto) {
        campos->addRow(QStringLiteral("NUMERO"),
                       fw::enFila({txtNumero, new QLabel(QStringLiteral("FECHA"), this), txtFecha,
                                   new QLabel(QStringLiteral("ESTADO"), this), txtEstado}));
        campos->addRow(QStringLiteral("CLIENTE"), cliente.fila);
        campos->addRow(QStringLiteral("VENDEDOR"), vendedor.fila);
        campos->addRow(QStringLiteral("DESCUENTO"), txtDescuento);
        return;
    }

    cmbSerie = new fw::DBComboBox(datos(), QStringLiteral("SERIE"), fw::DBComboBox::series(), this);
    cmbSerie->setObjectName(QStringLiteral("cmbSerie"));
    const Referencia formaPago = crearReferencia({
        "txtFormaPago", QStringLiteral("FORMA_PAGO"), "txtNFormaPago", QStringLiteral("NFORMAPAGO"),
        "BuscarFormaPago", QStringLiteral("Asignar forma de pago"),
        [](QWidget *owner) { return new TfrmGestionFormasPago(owner, true); }, TfrmGestionFormasPago::kSqlFormasPago,
        "VerFormaPago", QStringLiteral("Ver frma de pago"),
        [](QWidget *owner) { return new TfrmFormaPago(owner, true); },
    });
    txtFormaPago = formaPago.codigo;
    txtNFormaPago = formaPago.nombre;
    BuscarFormaPago = formaPago.buscar;
    VerFormaPago = formaPago.ver;

    const Referencia almacen = crearReferencia({
        "txtAlmacen", QStringLiteral("ALMACEN"), "txtNAlmacen", QStringLiteral("NALMACEN"),
        "BuscarAlmacen", QStringLiteral("Asignar Almacen"),
        [](QWidget *owner) { return new TfrmGestionAlmacenes(owner, true); }, TfrmGestionAlmacenes::kSqlAlmacenes,
        "VerAlmacen", QStringLiteral("Ver ficha almacen"), [](QWidget *owner) { return new TfrmAlmacen(owner, true); },
    });
    txtAlmacen = almacen.codigo;
    txtNAlmacen = almacen.nombre;
    BuscarAlmacen = almacen.buscar;
    btnBuscarAlmacen = almacen.btnBuscar;
    VerAlmacen = almacen.ver;
    txtDescuentoPP = nuevaCaja("txtDescuentoPP", QStringLiteral("DESCUENTO_PP"));

    campos->addRow(QStringLiteral("SERIE"),
                   fw::enFila({cmbSerie, new QLabel(QStringLiteral("NUMERO"), this), txtNumero,
                                   new QLabel(QStringLiteral("FECHA"), this), txtFecha,
                                   new QLabel(QStringLiteral("ESTADO"), this), txtEstado}));
    campos->addRow(QStringLiteral("CLIENTE"), cliente.fila);
    campos->addRow(QStringLiteral("VENDEDOR"), vendedor.fila);
    campos->addRow(QStringLiteral("F. PAGO"), formaPago.fila);
    campos->addRow(QStringLiteral("ALMACEN"), almacen.fila);
    campos->addRow(QStringLiteral("DESCUENTO"),
                   fw::enFila(
                       {txtDescuento, new QLabel(QStringLiteral("DTO. PRONTO PAGO"), this), txtDescuentoPP}));
}

// The derived totals, read-only; they follow every line stored or removed.
void TfrmDocumentoVenta::crearTotales()
{
    txtBaseImponible = cajaSoloLectura("txtBaseImponible", QStringLiteral("BASE_IMP"));
    txtIva = cajaSoloLectura("txtIva", QStringLiteral("IVA"));
    txtRecargo = cajaSoloLectura("txtRecargo", QStringLiteral("RECARGO"));
    txtTotal = cajaSoloLectura("txtTotal", QStringLiteral("TOTAL"));
    m_filaTotales = new QHBoxLayout;
    const std::pair<const char *, fw::DBEdit *> totales[] = {
        {"BASE IMPONIBLE", txtBaseImponible}, {"IVA", txtIva}, {"REC. EQUIVAL.", txtRecargo}, {"TOTAL", txtTotal}};
    for (const auto &[etiqueta, caja] : totales) {
        m_filaTotales->addWidget(new QLabel(QLatin1String(etiqueta), this));
        m_filaTotales->addWidget(caja);
    }
    cuerpo()->addLayout(m_filaTotales);
    if (m_descripcion.presupuesto)
        return;

    // Not a column: what the customer pays when the document is made.
    txtEntregado = new QLineEdit(QStringLiteral("0"), this);
    txtEntregado->setObjectName(QStringLiteral("txtEntregado"));
    txtEntregado->setAlignment(Qt::AlignRight);
    txtEntregado->setMaximumWidth(txtTotal->sizeHint().width());
    lblEntregado = new QLabel(QStringLiteral("ENTREGADO"), this);
    lblEntregado->setBuddy(txtEntregado);
    auto *fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(lblEntregado);
    fila->addWidget(txtEntregado);
    cuerpo()->addLayout(fila);
}

void TfrmDocumentoVenta::crearLineas()
{
    m_lineas->field(QStringLiteral("CANTIDAD")).displayLabel = QStringLiteral("UDS");
    QStringList hints = m_descripcion.hintsLineas;
    if (hints.size() != 4)
        hints = {QStringLiteral("Añadir linea"), QStringLiteral("Modificar linea"), QStringLiteral("Eliminar linea"),
                 QStringLiteral("Ver linea")};
    const QString texto = m_descripcion.presupuesto ? QStringLiteral("CONCEPTO") : QStringLiteral("DESCRIPCION");
    const QStringList columnas = QStringList{QStringLiteral("ARTICULO"), texto,
                                             QStringLiteral("CANTIDAD"), QStringLiteral("PRECIO"),
                                             QStringLiteral("DESCUENTO"), QStringLiteral("IMPORTE")}
                                 + m_descripcion.columnasLineasExtra;
    pestanaLineas = new master::PestanaSatelites(
        *m_lineas,
        {"accAnnadirLinea", "accModificarLinea", "accEliminarLinea", "accVerLinea", hints.at(0), hints.at(1),
         hints.at(2), hints.at(3), m_descripcion.preguntaLinea, columnas},
        [this](QWidget *owner) { return crearLinea(owner); }, [] {});
    PageControl1->addTab(pestanaLineas, QStringLiteral("LINEAS"));
}

// A stored document never changes series, nor warehouse unless it moves no
// stock; the lines of a stored invoice cannot change either.
void TfrmDocumentoVenta::aplicarModo()
{
    const bool alta = modo() == Modo::Annadir;
    pestanaLineas->setSoloLectura(modo() == Modo::Ver || (m_descripcion.lineasSoloEnAlta && !alta));
    if (m_descripcion.presupuesto)
        return;
    const bool almacen = m_descripcion.almacenSoloEnAlta ? alta : modo() != Modo::Ver;
    txtAlmacen->setEnabled(almacen);
    BuscarAlmacen->setVisible(almacen);
    btnBuscarAlmacen->setVisible(almacen);
    pestanaIncidencias->setSoloLectura(modo() == Modo::Ver);
    lblEntregado->setVisible(alta);
    txtEntregado->setVisible(alta);
    txtEntregado->setText(QStringLiteral("0"));
    actualizarSerie();
}

void TfrmDocumentoVenta::actualizarSerie()
{
    if (!cmbSerie)
        return;
    const bool sinLineas = !m_lineas->isOpen() || m_lineas->isEmpty();
    cmbSerie->setEnabled(modo() == Modo::Annadir && sinLineas && !pestanaIncidencias->hayIncidencias());
}

// Lines and incidents of the document the window stands on. A new one has
// none: its number is only provisional until it is stored, and may by then
// name another copy's document.
// A document prepared from another one (a credit note) comes with its lines
// already pending in the module: they are the ones shown.
void TfrmDocumentoVenta::alPosicionar()
{
    const QString clave = modo() == Modo::Annadir ? QString() : claveActual();
    const bool leido = fw::intentar([&] {
        // The customer's balance as it is now, not as the list first read it.
        datos().refreshLookups();
        if (!filaPreparada())
            abrirLineas(clave);
        if (pestanaIncidencias)
            pestanaIncidencias->abrir(clave);
    });
    // Unread (the connection was lost), the lists would still hold the
    // document shown before: they are emptied rather than pass for this one's.
    if (!leido && !filaPreparada()) {
        m_lineas->close();
        if (pestanaIncidencias)
            pestanaIncidencias->mdlIncidencias->Incidencias.close();
    }
    aplicarModo();
}

// Read the Spanish way ("12,50"), strictly: a text a reader could take two
// ways, or that is not a number at all, stops "Aceptar" before anything is
// stored, with the layer's own message naming the box.
void TfrmDocumentoVenta::antesDeGuardar()
{
    m_entregado = 0;
    if (modo() != Modo::Annadir || !txtEntregado)
        return;
    const QString texto = txtEntregado->text().trimmed();
    if (texto.isEmpty())
        return;
    double importe = 0;
    if (!ds::format::parseNumber(texto, importe))
        throw ds::DatasetError(ds::messages::notDecimal(texto, QStringLiteral("ENTREGADO")));
    m_entregado = importe;
}

// Inside "Aceptar"'s operation, once the header is stored with its final
// number (its lines have taken the final key with it): the lines, with every
// effect of their rules, then the incidents.
void TfrmDocumentoVenta::aplicarDependientes()
{
    if (m_lineas->isOpen())
        m_lineas->applyUpdates();
    if (pestanaIncidencias)
        pestanaIncidencias->aplicar(claveActual());
}

void TfrmDocumentoVenta::comprobarEntregadoSinFactura() const
{
    if (importeEntregado() < 0)
        throw ds::DatasetError(QStringLiteral("El importe ENTREGADO no puede ser negativo"));
}

// In "Aceptar"'s operation, once the lines and incidents are stored: all of
// it is stored, or none.
void TfrmDocumentoVenta::cobrarEntregadoSinFactura()
{
    if (importeEntregado() > 0)
        TmdlCobros::cobroAlMomento(*datos().connection(), datos().value(QStringLiteral("CLIENTE")).toString().trimmed(),
                                   QString(), importeEntregado());
}

void TfrmDocumentoVenta::cancelarDependientes()
{
    if (pestanaIncidencias)
        pestanaIncidencias->descartar();
    if (m_lineas->isOpen())
        m_lineas->cancelUpdates();
}

bool TfrmDocumentoVenta::hayCambiosDependientes() const
{
    return (m_lineas->isOpen() && m_lineas->hasPendingChanges())
           || (pestanaIncidencias && pestanaIncidencias->mdlIncidencias->Incidencias.hasPendingChanges());
}
