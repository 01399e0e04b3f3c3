#include "DBEdit.h"

#include "EnlaceCampo.h"
#include "Medidas.h"
#include "platform/dataset/Field.h"
#include "platform/ui/widgets/AspectoSoloLectura.h"

#include <algorithm>

namespace fw {

DBEdit::DBEdit(ds::RecordSet &datos, const QString &columna, QWidget *parent)
    : QLineEdit(parent), m_enlace(new EnlaceCampo(this, datos, columna))
{
    connect(this, &QLineEdit::editingFinished, this, &DBEdit::guardar);
    m_enlace->alGuardar([this] { return guardar(); });
    m_enlace->alPendiente([this] { return isModified(); });
    m_enlace->alMostrar([this] { mostrar(); });
}

void DBEdit::mostrar()
{
    const bool editable = m_enlace->editable();
    setReadOnly(!editable);
    ui::aspectoSoloLectura(this, !editable);
    // Typing not yet handed over stays while other fields change.
    if (editable && isModified())
        return;
    if (const ds::Field *f = m_enlace->campo()) {
        if (f->size > 0)
            setMaxLength(f->size);
        ajustarAncho(*f);
    }
    setText(m_enlace->texto());
    setModified(false);
}

// Wide enough for the field's usual value (up to a long name's worth): a
// box squeezed by its neighbours in a row would cut figures ("15" for 150).
void DBEdit::ajustarAncho(const ds::Field &campo)
{
    const int maximo = fontMetrics().horizontalAdvance(u'N') * 24;
    const QMargins margenes = textMargins() + contentsMargins();
    setMinimumWidth(std::min(fw::anchoTipico(this, campo), maximo) + margenes.left() + margenes.right() + 12);
}

bool DBEdit::guardar()
{
    if (!isModified() || !m_enlace->editable())
        return true;
    const QString texto = text();
    const QVariant valor = texto.isEmpty() ? QVariant() : QVariant(texto);
    setModified(false);
    if (m_enlace->escribir(valor))
        return true;
    // A text that is no value for the field stays in the box to be put
    // right, and the window cannot be accepted until it is; a change a rule
    // or a read-only field refuses shows the field's value again.
    if (m_enlace->valorNoValido(valor)) {
        setText(texto);
        setModified(true);
    }
    return false;
}

} // namespace fw
