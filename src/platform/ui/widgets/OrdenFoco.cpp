#include "OrdenFoco.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>

namespace ui {
namespace {

// Walks a window's layouts in the order they place their controls and
// collects the controls that take the focus by Tab.
class Recorrido
{
public:
    QWidgetList paradas;

    void control(QWidget *w)
    {
        if (m_vistos.contains(w))
            return;
        m_vistos.insert(w);
        if (auto *paginas = qobject_cast<QTabWidget *>(w)) {
            // The boxes of the pages first, then the tab bar (the tab
            // control's focus proxy): Tab goes through what the user fills
            // in before it reaches the way to another page.
            for (int i = 0; i < paginas->count(); ++i)
                control(paginas->widget(i));
            paradas << w;
        } else if (auto *desplazable = qobject_cast<QScrollArea *>(w)) {
            if (desplazable->widget())
                control(desplazable->widget());
        } else if (w->layout()) {
            if (tomaFoco(w))
                paradas << w;
            disposicion(w->layout());
        } else if (tomaFoco(w) || w->focusProxy()) {
            paradas << w;
        }
    }

    void disposicion(QLayout *layout)
    {
        if (auto *formulario = qobject_cast<QFormLayout *>(layout)) {
            for (int fila = 0; fila < formulario->rowCount(); ++fila)
                for (auto papel : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                    elemento(formulario->itemAt(fila, papel));
            return;
        }
        std::vector<QLayoutItem *> elementos;
        for (int i = 0; i < layout->count(); ++i)
            elementos.push_back(layout->itemAt(i));
        // A grid is read row by row, whatever order its cells were filled in.
        if (auto *rejilla = qobject_cast<QGridLayout *>(layout)) {
            const auto posicion = [rejilla](QLayoutItem *item) {
                int fila = 0, columna = 0, filas = 0, columnas = 0;
                rejilla->getItemPosition(rejilla->indexOf(item), &fila, &columna, &filas, &columnas);
                return std::pair(fila, columna);
            };
            std::stable_sort(elementos.begin(), elementos.end(),
                             [&](QLayoutItem *a, QLayoutItem *b) { return posicion(a) < posicion(b); });
        }
        for (QLayoutItem *item : elementos)
            elemento(item);
    }

    // Focusable controls outside every layout, in creation order; the
    // insides of a control already listed (the edit of a spin box, the tab
    // bar of a tab control) belong to it.
    void restantes(QWidget *ventana)
    {
        for (QWidget *w : ventana->findChildren<QWidget *>()) {
            if (m_vistos.contains(w) || !tomaFoco(w) || w->focusProxy() || w->isWindow()
                || dentroDeUnaParada(w, ventana))
                continue;
            m_vistos.insert(w);
            paradas << w;
        }
    }

private:
    static bool tomaFoco(const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

    void elemento(QLayoutItem *item)
    {
        if (!item)
            return;
        if (QWidget *w = item->widget())
            control(w);
        else if (QLayout *l = item->layout())
            disposicion(l);
    }

    bool dentroDeUnaParada(const QWidget *w, const QWidget *ventana) const
    {
        for (QWidget *p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
            if (paradas.contains(p) && !p->layout())
                return true;
        return false;
    }

    QSet<QWidget *> m_vistos;
};

QWidget *objetivo(QWidget *w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

// The radio buttons of one choice are one stop: the chosen one, or the first
// while none is chosen, as Tab does in any dialog.
bool representaSuGrupo(QRadioButton *radio)
{
    QList<QAbstractButton *> grupo;
    if (radio->group())
        grupo = radio->group()->buttons();
    else if (radio->autoExclusive() && radio->parentWidget())
        for (QRadioButton *otro : radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
            if (otro->autoExclusive() && !otro->group())
                grupo << otro;
    for (QAbstractButton *boton : grupo)
        if (boton->isChecked())
            return boton == radio;
    return grupo.isEmpty() || grupo.front() == radio;
}

bool elegible(QWidget *parada, QWidget *ventana)
{
    QWidget *destino = objetivo(parada);
    if (!parada->isVisibleTo(ventana) || !destino->isVisibleTo(ventana) || !destino->isEnabled()
        || (destino->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
        return false;
    auto *radio = qobject_cast<QRadioButton *>(destino);
    return !radio || representaSuGrupo(radio);
}

void enfocar(QWidget *parada, Qt::FocusReason motivo)
{
    QWidget *destino = objetivo(parada);
    destino->setFocus(motivo);
    // A window whose boxes scroll shows the box that took the focus.
    for (QWidget *w = destino->parentWidget(); w; w = w->parentWidget())
        if (auto *desplazable = qobject_cast<QScrollArea *>(w))
            desplazable->ensureWidgetVisible(destino);
}

int paradaActual(const QWidgetList &paradas, QWidget *ventana)
{
    for (QWidget *w = ventana->focusWidget(); w && w != ventana; w = w->parentWidget())
        if (const qsizetype i = paradas.indexOf(w); i >= 0)
            return int(i);
    return -1;
}

} // namespace

QWidgetList paradasDeFoco(QWidget *ventana)
{
    Recorrido recorrido;
    if (ventana->layout())
        recorrido.disposicion(ventana->layout());
    recorrido.restantes(ventana);
    return recorrido.paradas;
}

bool moverFoco(QWidget *ventana, bool adelante)
{
    const QWidgetList paradas = paradasDeFoco(ventana);
    const int n = int(paradas.size());
    const int actual = paradaActual(paradas, ventana);
    const int desde = actual >= 0 ? actual : (adelante ? -1 : n);
    for (int paso = 1; paso <= n; ++paso) {
        const int i = ((desde + (adelante ? paso : -paso)) % n + n) % n;
        if (elegible(paradas[i], ventana)) {
            enfocar(paradas[i], adelante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool aceptaEntrada(const QWidget *control)
{
    if (!control->isEnabled() || !control->isVisibleTo(control->window()))
        return false;
    // Edits, spin and date boxes, memos and the data-bound combo boxes say
    // whether they are read-only through the same property.
    if (control->property("readOnly").toBool())
        return false;
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QAbstractSpinBox *>(control)
           || qobject_cast<const QComboBox *>(control) || qobject_cast<const QPlainTextEdit *>(control)
           || qobject_cast<const QTextEdit *>(control) || qobject_cast<const QAbstractItemView *>(control)
           || qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control);
}

bool enfocarPrimera(QWidget *ventana)
{
    QWidget *primera = nullptr;
    for (QWidget *parada : paradasDeFoco(ventana)) {
        if (!elegible(parada, ventana))
            continue;
        if (aceptaEntrada(objetivo(parada))) {
            enfocar(parada, Qt::OtherFocusReason);
            return true;
        }
        if (!primera)
            primera = parada;
    }
    if (primera)
        enfocar(primera, Qt::OtherFocusReason);
    return primera != nullptr;
}

} // namespace ui
