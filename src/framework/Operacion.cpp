#include "Operacion.h"

#include "platform/dataset/DatasetErrors.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbOperation.h"
#include "platform/ui/Dialogs.h"

#include <QRandomGenerator>
#include <QThread>
#include <vector>

namespace fw {

namespace {

// Attempts before a conflict with another copy reaches the user. Each one
// is short (the other copy's operation is what it waits for), and they are
// spread out a little so two copies do not meet again in step.
constexpr int kIntentos = 8;

int g_reintentos = 0;

// While an operation runs, what the rules say waits here: no transaction
// stays open while a box waits for the user. A question is still put at
// once (rules ask theirs before an operation; one asked inside is rare).
class DialogosDiferidos final : public ui::Dialogs
{
public:
    DialogosDiferidos() : m_anterior(ui::Dialogs::install(this)) {}
    ~DialogosDiferidos() override { soltar(); }

    void showMessage(const QString &text) override { m_cola.push_back({Tipo::Mensaje, text}); }
    void showNotice(const QString &text) override { m_cola.push_back({Tipo::Aviso, text}); }
    void showError(const QString &text) override { m_cola.push_back({Tipo::Error, text}); }
    bool ask(const QString &text, Icon icon) override { return m_anterior->ask(text, icon); }

    // An attempt that will be run again: what it said will be said again.
    void descartar() { m_cola.clear(); }

    // Puts the program's boxes back and shows what waited: everything when
    // the operation was stored; otherwise what explains the refusal, not the
    // notices of what was undone.
    void terminar(bool guardada)
    {
        soltar();
        for (const Entrada &e : m_cola) {
            if (e.tipo == Tipo::Aviso && !guardada)
                continue;
            if (e.tipo == Tipo::Error)
                ui::showError(e.texto);
            else
                ui::showMessage(e.texto);
        }
        m_cola.clear();
    }

private:
    enum class Tipo { Mensaje, Aviso, Error };
    struct Entrada
    {
        Tipo tipo;
        QString texto;
    };

    void soltar()
    {
        if (m_anterior) {
            ui::Dialogs::install(m_anterior);
            m_anterior = nullptr;
        }
    }

    ui::Dialogs *m_anterior;
    std::vector<Entrada> m_cola;
};

bool esConflicto(const fb::Error &e)
{
    using namespace fb::codes;
    return e.hasCode(UpdateConflict) || e.hasCode(Deadlock) || e.hasCode(LockConflict) || e.hasCode(LockTimeout);
}

bool esClaveRepetida(const fb::Error &e)
{
    return e.hasCode(fb::codes::UniqueKeyViolation) || e.hasCode(fb::codes::NoDuplicate);
}

void esperarAntesDeReintentar(int intento)
{
    const int base = 10 * intento;
    QThread::msleep(unsigned(base + QRandomGenerator::global()->bounded(base + 1)));
}

} // namespace

int reintentosHechos() { return g_reintentos; }

bool esReintentable(const fb::Error &error) { return esConflicto(error) || esClaveRepetida(error); }

QString textoError(const fb::Error &error)
{
    const QString cabecera = QStringLiteral("No se han podido guardar los cambios.\n");
    // Our own refusals carry no engine code and are already the user's text.
    if (error.codes().empty())
        return cabecera + error.text();
    // Already the user's text: what became of the work, what to do.
    if (error.connectionLost())
        return cabecera + error.text();
    QString motivo;
    if (esConflicto(error))
        motivo = QStringLiteral("Otro puesto estaba guardando a la vez los mismos datos. No se ha guardado nada; "
                                "vuelva a intentarlo.");
    else if (esClaveRepetida(error))
        motivo = QStringLiteral("Ya existe un registro con la misma clave: otro puesto acaba de guardarlo. "
                                "No se ha guardado nada.");
    else
        motivo = QStringLiteral("La base de datos ha rechazado la operación. No se ha guardado nada.");
    return cabecera + motivo + QStringLiteral("\n\nDetalle: ") + error.text();
}

bool operacion(fb::Connection &conexion, const std::function<void()> &orden)
{
    if (conexion.inOperation()) {
        orden();
        return true;
    }
    for (int intento = 1;; ++intento) {
        DialogosDiferidos diferidos;
        try {
            fb::Operation operacion(conexion);
            orden();
            operacion.commit();
        } catch (const ds::SilentAbort &) {
            diferidos.terminar(false);
            return false;
        } catch (const fb::Error &e) {
            if (esReintentable(e) && intento < kIntentos) {
                diferidos.descartar();
                ++g_reintentos;
                esperarAntesDeReintentar(intento);
                continue;
            }
            diferidos.terminar(false);
            ui::showError(textoError(e));
            return false;
        } catch (const ds::DatasetError &e) {
            diferidos.terminar(false);
            ui::showError(e.text());
            return false;
        } catch (const std::exception &e) {
            diferidos.terminar(false);
            ui::showError(QString::fromLocal8Bit(e.what()));
            return false;
        }
        diferidos.terminar(true);
        return true;
    }
}

void siSeDeshace(fb::Connection &conexion, const void *clave, std::function<void()> accion)
{
    conexion.onRollback(clave, [accion = std::move(accion)] { return accion; });
}

namespace detail {

void alDeshacer(fb::Connection &conexion, const void *clave, std::function<std::function<void()>()> crear)
{
    conexion.onRollback(clave, crear);
}

} // namespace detail

} // namespace fw
