#include "DBMemo.h"

#include "EnlaceCampo.h"
#include "platform/ui/widgets/AspectoSoloLectura.h"

namespace fw {

DBMemo::DBMemo(ds::RecordSet &datos, const QString &columna, QWidget *parent)
    : QPlainTextEdit(parent), m_enlace(new EnlaceCampo(this, datos, columna))
{
    setTabChangesFocus(true);
    m_enlace->alGuardar([this] { return guardar(); });
    m_enlace->alPendiente([this] { return document()->isModified(); });
    m_enlace->alMostrar([this] { mostrar(); });
}

void DBMemo::focusOutEvent(QFocusEvent *event)
{
    guardar();
    QPlainTextEdit::focusOutEvent(event);
}

void DBMemo::mostrar()
{
    const bool editable = m_enlace->editable();
    setReadOnly(!editable);
    ui::aspectoSoloLectura(this, !editable);
    if (editable && document()->isModified())
        return;
    setPlainText(m_enlace->valor().toString());
    document()->setModified(false);
}

bool DBMemo::guardar()
{
    if (!document()->isModified() || !m_enlace->editable())
        return true;
    const QString texto = toPlainText();
    const QVariant valor = texto.isEmpty() ? QVariant() : QVariant(texto);
    document()->setModified(false);
    if (m_enlace->escribir(valor))
        return true;
    // A long comment refused for one character is not lost: it stays in the
    // box to be put right (see DBEdit).
    if (m_enlace->valorNoValido(valor)) {
        setPlainText(texto);
        document()->setModified(true);
    }
    return false;
}

} // namespace fw
