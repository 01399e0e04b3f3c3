#pragma once

#include "framework/DatosImpresion.h"

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QRadioButton;
class TmdlPresupuestosVenta;

// What the print and mailing windows of a sales quote share: a small modal
// dialog with the choice "TIPO" ("PRESUPUESTO", first chosen, or "FACTURA
// FROFORMA": the same data titled as a pro-forma invoice) and an "OK"
// button, over the data of the quote of the number given: the company, the
// customer, the header, its lines and the VAT table, under the names the
// reports "Presupuesto_Venta" and "Factura_Proforma" read.
class TfrmTipoPresupuestoVenta : public QDialog
{
    Q_OBJECT
public:
    ~TfrmTipoPresupuestoVenta() override;

    // The report of the choice made.
    QString informe() const;

    QRadioButton *rbPresupuesto;
    QRadioButton *rbProforma;
    QPushButton *btnOK;
    TmdlPresupuestosVenta *presupuestos;

protected:
    TfrmTipoPresupuestoVenta(QWidget *owner, int numero, const QString &caption);

    // What "OK" does before the window closes.
    virtual void aceptar() = 0;

    QHBoxLayout *botones() const { return m_botones; }
    const rpt::Conexiones &conexiones() const { return m_datos.conexiones(); }
    ds::RecordSet &clientes() { return *m_clientes; }
    int numero() const { return m_numero; }

private:
    fw::DatosImpresion m_datos;
    ds::RecordSet *m_clientes;
    QHBoxLayout *m_botones;
    int m_numero;
};
