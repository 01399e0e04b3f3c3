#include "EnterAsTab.h"

#include "OrdenFoco.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

namespace ui {
namespace {

bool esEnter(const QKeyEvent *key)
{
    const bool tecla = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return tecla && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A line edit inside a grid (cell editor) or a combo box belongs to that
// control, where Enter has a meaning of its own.
bool dentroDeOtroControl(const QWidget *campo, const QWidget *container)
{
    for (const QWidget *w = campo->parentWidget(); w && w != container; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QComboBox *>(w))
            return true;
    }
    return false;
}

// A closed combo box, a check box and a radio button have no use for Enter
// (the list opens with the arrows or F4, a choice is made with the space
// bar): there Enter moves on too, so a form is filled Enter by Enter.
bool avanzaConEnter(const QWidget *campo, const QWidget *container)
{
    if (qobject_cast<const QAbstractSpinBox *>(campo) || qobject_cast<const QTabBar *>(campo)
        || qobject_cast<const QCheckBox *>(campo) || qobject_cast<const QRadioButton *>(campo))
        return true;
    if (const auto *lista = qobject_cast<const QComboBox *>(campo))
        return !lista->isEditable() && !dentroDeOtroControl(campo, container);
    return qobject_cast<const QLineEdit *>(campo) && !dentroDeOtroControl(campo, container);
}

// The window or child window within which Tab moves the focus.
QWidget *marcoDe(QWidget *campo)
{
    QWidget *marco = campo;
    while (!marco->isWindow() && marco->windowType() != Qt::SubWindow)
        marco = marco->parentWidget();
    return marco;
}

} // namespace

EnterAsTab::EnterAsTab(QWidget *container) : QObject(container), m_container(container)
{
    container->installEventFilter(this);
}

void EnterAsTab::install(QWidget *container)
{
    new EnterAsTab(container);
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_container || event->type() != QEvent::KeyPress
        || !esEnter(static_cast<QKeyEvent *>(event)))
        return false;
    QWidget *campo = QApplication::focusWidget();
    if (!campo || !m_container->isAncestorOf(campo) || !avanzaConEnter(campo, m_container)
        || campo->property(kEnterPulsaDefecto).toBool())
        return false;
    avanzar(marcoDe(campo), campo);
    return true;
}

// Tab, as many times as it takes to reach a box that takes input: buttons,
// pictures, read-only and disabled boxes are passed over. The Tab goes to the
// field's window (or child window), not to the field: a date box takes Tab to
// move between day, month and year. It stops once the focus is back where it
// started (no box takes input) or stays put, and after as many steps as the
// window has controls, whatever the window's order of Tab.
void EnterAsTab::avanzar(QWidget *marco, QWidget *desde)
{
    const qsizetype pasos = marco->findChildren<QWidget *>().size() + 1;
    QWidget *anterior = desde;
    for (qsizetype paso = 0; paso < pasos; ++paso) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(marco, &tab);
        QWidget *ahora = QApplication::focusWidget();
        if (!ahora || ahora == desde || ahora == anterior || aceptaEntrada(ahora))
            return;
        anterior = ahora;
    }
}

} // namespace ui
