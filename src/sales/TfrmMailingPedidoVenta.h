#pragma once

#include <QObject>
#include <QWidget>

class TfrmImprimirPedidoVenta;

// Mailing window of a sales order: it has no controls of its own. Enviar()
// renders the report "Pedido_Venta" of ListadosDrelmo.rav over the data the
// print window gathers into "Pedido.pdf" and hands it to the user's mail
// program with the subject "PEDIDO " + key, addressed to the customer's
// EMAIL when there is one. It returns at once; the mail program shows the
// message. Failures reach the standard error box.
class TfrmMailingPedidoVenta final : public QObject
{
    Q_OBJECT
public:
    TfrmMailingPedidoVenta(QWidget *owner, const QString &clave);
    ~TfrmMailingPedidoVenta() override;

    void Enviar();

    // The attachment of the last send; empty before it or when it failed.
    const QString &adjunto() const { return m_adjunto; }

private:
    TfrmImprimirPedidoVenta *m_datos;
    QString m_clave;
    QString m_adjunto;
};
