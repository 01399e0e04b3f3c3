#pragma once

#include <QObject>
#include <QWidget>

class TfrmImprimirFacturaVenta;

// Mailing window of a sales invoice: it has no controls of its own. Enviar()
// renders the report "Factura_Venta" of ListadosDrelmo.rav over the data the
// print window gathers into "Factura.pdf" and hands it to the user's mail
// program with the subject "FACTURA " + key, addressed to the customer's
// EMAIL when there is one. It returns at once; the mail program shows the
// message. Failures reach the standard error box.
class TfrmMailingFacturaVenta final : public QObject
{
    Q_OBJECT
public:
    TfrmMailingFacturaVenta(QWidget *owner, const QString &clave);
    ~TfrmMailingFacturaVenta() override;

    void Enviar();

    // The attachment of the last send; empty before it or when it failed.
    const QString &adjunto() const { return m_adjunto; }

private:
    TfrmImprimirFacturaVenta *m_datos;
    QString m_clave;
    QString m_adjunto;
};
