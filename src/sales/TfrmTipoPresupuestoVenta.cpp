#include "TfrmTipoPresupuestoVenta.h"

#include "framework/widgets/Formularios.h"
#include "platform/ui/widgets/EnterAsTab.h"
#include "sales/FamiliasVenta.h"
#include "sales/ImpresionVenta.h"
#include "sales/TmdlPresupuestosVenta.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmTipoPresupuestoVenta::TfrmTipoPresupuestoVenta(QWidget *owner, int numero, const QString &caption)
    : QDialog(owner), presupuestos(new TmdlPresupuestosVenta(this)), m_numero(numero)
{
    setWindowTitle(caption);
    setModal(true);

    auto *tipo = new QGroupBox(QStringLiteral("TIPO"), this);
    tipo->setObjectName(QStringLiteral("TIPO"));
    rbPresupuesto = new QRadioButton(QStringLiteral("PRESUPUESTO"), tipo);
    rbPresupuesto->setObjectName(QStringLiteral("rbPresupuesto"));
    rbPresupuesto->setChecked(true);
    rbProforma = new QRadioButton(QStringLiteral("FACTURA FROFORMA"), tipo);
    rbProforma->setObjectName(QStringLiteral("rbProforma"));
    // The choice is all there is to fill: Enter on it is "OK".
    for (QRadioButton *opcion : {rbPresupuesto, rbProforma})
        opcion->setProperty(ui::EnterAsTab::kEnterPulsaDefecto, true);
    auto *opciones = new QVBoxLayout(tipo);
    opciones->addWidget(rbPresupuesto);
    opciones->addWidget(rbProforma);

    btnOK = fw::botonDialogo("btnOK", QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        aceptar();
        accept();
    });
    m_botones = new QHBoxLayout;
    m_botones->addStretch();
    m_botones->addWidget(btnOK);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tipo);
    layout->addLayout(m_botones);
    rbPresupuesto->setFocus();
    // Wide enough for the whole caption.
    resize(340, 0);

    m_clientes = &impresion::prepararDocumento(m_datos, doc::presupuestosVenta(), presupuestos->PresupuestosVenta,
                                               presupuestos->LineasPresupuestoVenta,
                                               QStringLiteral("Listado_Presupuestos_Venta"),
                                               QStringLiteral("Listado_Lineas_Presupuesto"), QString::number(numero));
    ui::EnterAsTab::install(this);
}

TfrmTipoPresupuestoVenta::~TfrmTipoPresupuestoVenta() = default;

QString TfrmTipoPresupuestoVenta::informe() const
{
    return rbProforma->isChecked() ? QStringLiteral("Factura_Proforma") : QStringLiteral("Presupuesto_Venta");
}
