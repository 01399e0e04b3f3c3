#pragma once

#include <QLineEdit>

namespace ds {
class Field;
class RecordSet;
}

namespace fw {

class EnlaceCampo;

// Single-line box bound to a column. It accepts typing only while the record
// set is in edit or insert (typing never starts an edit by itself) and hands
// the text to the field when the user leaves the box or presses Enter, or
// when the window posts. An empty box writes a null value. A text that is no
// value for the field (see EnlaceCampo::valorNoValido) stays in the box,
// still pending, so the user can put it right. Outside edit and insert it
// looks read-only; it is always wide enough for its field's usual value.
class DBEdit final : public QLineEdit
{
    Q_OBJECT
public:
    DBEdit(ds::RecordSet &datos, const QString &columna, QWidget *parent = nullptr);

    EnlaceCampo &enlace() const { return *m_enlace; }

private:
    void mostrar();
    bool guardar();
    void ajustarAncho(const ds::Field &campo);

    EnlaceCampo *m_enlace;
};

} // namespace fw
