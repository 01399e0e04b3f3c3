#include "TfrmImprimirCobro.h"

#include "framework/TfrmImprimir.h"
#include "framework/widgets/Formularios.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"
#include "platform/ui/widgets/EnterAsTab.h"
#include "sales/ImpresionVenta.h"
#include "sales/ModeloDocumento.h"
#include "sales/TmdlCobros.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmImprimirCobro::TfrmImprimirCobro(QWidget *owner, int numero) : QDialog(owner), cobros(new TmdlCobros(this))
{
    setObjectName(QStringLiteral("TfrmImprimirCobro"));
    setWindowTitle(QStringLiteral("IMPRIMIR COBRO"));
    setModal(true);

    auto *tipo = new QGroupBox(QStringLiteral("TIPO"), this);
    tipo->setObjectName(QStringLiteral("TIPO"));
    rbRecibo = new QRadioButton(QStringLiteral("RECIBO"), tipo);
    rbRecibo->setObjectName(QStringLiteral("rbRecibo"));
    rbRecibo->setChecked(true);
    rbLetra = new QRadioButton(QStringLiteral("LETRA"), tipo);
    rbLetra->setObjectName(QStringLiteral("rbLetra"));
    // Enter on the choice is OK, as in every dialog of one choice.
    rbRecibo->setProperty(ui::EnterAsTab::kEnterPulsaDefecto, true);
    rbLetra->setProperty(ui::EnterAsTab::kEnterPulsaDefecto, true);
    auto *opciones = new QVBoxLayout(tipo);
    opciones->addWidget(rbRecibo);
    opciones->addWidget(rbLetra);

    btnOK = fw::botonDialogo("btnOK", QStringLiteral("OK"), this);
    btnCancel = fw::botonDialogo("btnCancel", QStringLiteral("Cancel"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmImprimirCobro::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnOK);
    botones->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tipo);
    layout->addLayout(botones);
    rbRecibo->setFocus();

    cobros->abrirCobro(numero);
    m_datos.agregar(QStringLiteral("Listado_Cobros"), cobros->Cobros);
    const bool hay = !cobros->Cobros.isEmpty();
    const QString factura = hay ? cobros->Cobros.value(QStringLiteral("FACTURA")).toString() : QString();
    const doc::PartesClave partes = doc::partes(factura);
    m_datos.consulta(QStringLiteral("Listado_Facturas_Venta"), cobros->connection(),
                     QStringLiteral("SELECT * FROM FACTURA_VENTA WHERE SERIE = ? AND NUMERO = ?"),
                     {partes.serie, partes.numero});
    QString cliente = hay ? cobros->Cobros.value(QStringLiteral("CLIENTE")).toString().trimmed() : QString();
    if (cliente.isEmpty() && partes.valida)
        cliente = cobros->connection()
                      .query(QStringLiteral("SELECT CLIENTE FROM FACTURA_VENTA WHERE SERIE = ? AND NUMERO = ?"),
                             {partes.serie, partes.numero})
                      .scalar()
                      .toString();
    m_datos.consulta(impresion::kClientes, cobros->connection(), QStringLiteral("SELECT * FROM CLIENTE WHERE CODIGO = ?"),
                     {cliente});
    ui::EnterAsTab::install(this);
}

TfrmImprimirCobro::~TfrmImprimirCobro() = default;

void TfrmImprimirCobro::Imprimir()
{
    exec();
}

QString TfrmImprimirCobro::informe() const
{
    return rbLetra->isChecked() ? QStringLiteral("Cobro") : QStringLiteral("Recibo_Cobro");
}

void TfrmImprimirCobro::btnOKClick()
{
    TfrmImprimir::abrir(this, m_datos.conexiones(), informe());
    accept();
}
