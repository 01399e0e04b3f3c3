#include "MemoriaVentanas.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace ui::memoria {
namespace {

QString &usuarioActual()
{
    static QString usuario;
    return usuario;
}

// The settings of the program for the user of the computer.
std::unique_ptr<QSettings> ajustes()
{
    return std::make_unique<QSettings>(QStringLiteral("Vantrel"), QStringLiteral("Vantrel Facturacion"));
}

// "ventanas/<user>/<window>": a '/' in a name would open a group of its own.
QString clave(const char *grupo, const QString &nombre)
{
    QString usuario = usuarioActual();
    usuario.replace(u'/', u'_').replace(u'\\', u'_');
    return QStringLiteral("%1/%2/%3").arg(QLatin1String(grupo), usuario, QString(nombre).replace(u'/', u'_'));
}

bool recuerda(const QWidget *ventana) { return !usuarioActual().isEmpty() && !ventana->objectName().isEmpty(); }

// Room on the screen for a window with its frame, whose size the window
// system only tells once the window is shown.
QRect espacioDe(const QWidget *ventana)
{
    const QWidget *referencia = ventana->parentWidget() ? ventana->parentWidget()->window() : ventana;
    QScreen *pantalla = referencia->screen() ? referencia->screen() : QGuiApplication::primaryScreen();
    return pantalla->availableGeometry().adjusted(8, 32, -8, -8);
}

void colocarPorPrimeraVez(QWidget *ventana, QSize natural)
{
    const QRect espacio = espacioDe(ventana);
    const QSize tamano = natural.boundedTo(espacio.size()).expandedTo(ventana->minimumSize());
    const QWidget *sobre = ventana->parentWidget() ? ventana->parentWidget()->window() : nullptr;
    QPoint centro = sobre && sobre->isVisible() ? sobre->geometry().center() : espacio.center();
    QRect sitio(QPoint(), tamano);
    sitio.moveCenter(centro);
    const QPoint ultimo(std::max(espacio.left(), espacio.right() - tamano.width()),
                        std::max(espacio.top(), espacio.bottom() - tamano.height()));
    sitio.moveLeft(std::clamp(sitio.left(), espacio.left(), ultimo.x()));
    sitio.moveTop(std::clamp(sitio.top(), espacio.top(), ultimo.y()));
    ventana->resize(sitio.size());
    ventana->move(sitio.topLeft());
}

class Recuerdo final : public QObject
{
public:
    Recuerdo(QWidget *ventana, std::function<QSize()> natural)
        : QObject(ventana), m_ventana(ventana), m_natural(std::move(natural))
    {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != m_ventana)
            return false;
        if (evento->type() == QEvent::Show && !m_colocada) {
            m_colocada = true;
            colocar();
        } else if (evento->type() == QEvent::Hide && m_colocada && recuerda(m_ventana)) {
            ajustes()->setValue(clave("ventanas", m_ventana->objectName()), m_ventana->saveGeometry());
        }
        return false;
    }

private:
    void colocar()
    {
        const QByteArray guardada = recuerda(m_ventana)
                                        ? ajustes()->value(clave("ventanas", m_ventana->objectName())).toByteArray()
                                        : QByteArray();
        if (guardada.isEmpty() || !m_ventana->restoreGeometry(guardada))
            colocarPorPrimeraVez(m_ventana, m_natural());
    }

    QWidget *m_ventana;
    std::function<QSize()> m_natural;
    bool m_colocada = false;
};

class RecuerdoHija final : public QObject
{
public:
    RecuerdoHija(QMdiSubWindow *marco, QString nombre) : QObject(marco), m_marco(marco), m_nombre(std::move(nombre))
    {
        marco->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto == m_marco && evento->type() == QEvent::Close && !usuarioActual().isEmpty()
            && !m_marco->isMinimized() && !m_marco->isMaximized())
            ajustes()->setValue(clave("hijas", m_nombre), m_marco->geometry());
        return false;
    }

private:
    QMdiSubWindow *m_marco;
    QString m_nombre;
};

bool ocupado(const QMdiSubWindow *marco, QPoint sitio)
{
    const QMdiArea *area = marco->mdiArea();
    if (!area)
        return false;
    const QList<QMdiSubWindow *> hijas = area->subWindowList();
    return std::any_of(hijas.begin(), hijas.end(),
                       [&](const QMdiSubWindow *otra) { return otra != marco && otra->pos() == sitio; });
}

} // namespace

void setUsuario(const QString &usuario) { usuarioActual() = usuario.trimmed(); }

QString usuario() { return usuarioActual(); }

void recordar(QWidget *ventana, std::function<QSize()> natural) { new Recuerdo(ventana, std::move(natural)); }

void colocarHija(QMdiSubWindow *marco, const QString &nombre, QPoint posicion)
{
    const bool conNombre = !usuarioActual().isEmpty() && !nombre.isEmpty();
    const QRect guardada = conNombre ? ajustes()->value(clave("hijas", nombre)).toRect() : QRect();
    QRect sitio = guardada.isValid() ? guardada : QRect(posicion, marco->sizeHint());
    if (guardada.isValid())
        while (ocupado(marco, sitio.topLeft()))
            sitio.translate(20, 20);
    // What does not fit in the window area scrolls inside the window.
    if (const QMdiArea *area = marco->mdiArea(); area && area->isVisible()) {
        const QSize espacio = area->viewport()->size();
        sitio.setSize(sitio.size().boundedTo(espacio));
        sitio.moveLeft(std::clamp(sitio.left(), 0, espacio.width() - sitio.width()));
        sitio.moveTop(std::clamp(sitio.top(), 0, espacio.height() - sitio.height()));
    }
    marco->setGeometry(sitio);
    if (conNombre)
        new RecuerdoHija(marco, nombre);
}

} // namespace ui::memoria
