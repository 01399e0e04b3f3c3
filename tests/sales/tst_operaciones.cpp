// Every command that writes is one operation: a write refused half-way
// (a test trigger) leaves every figure as it was and the window holding the
// user's changes, and the same command tried again stores everything once;
// a copy of the program killed half-way leaves all of its operation or
// none; two copies storing notes of the same series and articles at once
// both store them, each with its own lines and stock.
#include "AlbaranVentaPrueba.h"
#include "ProgramaPrueba.h"
#include "fiscal/AlmacenRegistros.h"
#include "framework/TfrmGestion.h"
#include "framework/widgets/DBEdit.h"
#include "master/Satelites.h"
#include "master/TfrmCliente.h"
#include "master/TfrmDireccion.h"
#include "master/TfrmGestionClientes.h"
#include "master/TfrmNota.h"
#include "master/TfrmPersona.h"
#include "master/TmdlClientes.h"
#include "master/widgets/PestanaSatelites.h"
#include "platform/dataset/RecordSet.h"
#include "sales/TfrmAlbaranVenta.h"
#include "sales/TfrmGestionAlbaranesVenta.h"
#include "sales/TfrmLineaAlbaranVenta.h"
#include "sales/TmdlAlbaranesVenta.h"
#include "warehouse/TfrmGestionMovimientosAlmacen.h"
#include "warehouse/TfrmMovimientoAlmacen.h"
#include "warehouse/TmdlMovimientosAlmacen.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>

using testsupport::escribir;
using testsupport::teclear;

namespace {

enum class Orden {
    AlbaranNuevo,
    AlbaranModificado,
    AlbaranEliminado,
    ClienteNuevo,
    ClienteEliminado,
    MovimientoNuevo,
    MovimientoEliminado,
};

// The tables a command may touch, every row as text: equal before and
// after means nothing at all was stored.
const char *const kTablas[] = {"ALBARAN_VENTA", "LINEA_ALBARAN_VENTA", "STOCK", "ARTICULO", "CLIENTE",
                               "DIRECCION", "PERSONA_CONTACTO", "NOTA", "INCIDENCIA", "MOVIMIENTO_ALMACEN"};

QString escritor() { return QCoreApplication::applicationDirPath() + QStringLiteral("/vantrel-escritor"); }

} // namespace

Q_DECLARE_METATYPE(Orden)

class TstOperaciones : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    QStringList huella()
    {
        // Builds one string per row of every table in kTablas, the table name first and then the
        // column values, all joined by '|'. Two such lists are equal only when no row was added,
        // removed or changed in any of those tables.
        QStringList filas;
        for (const char *tabla : kTablas) {
            // Sorting on the first two columns puts each table's rows in the same order in both
            // fingerprints, so the before and after lists line up row by row.
            const auto r = empresa().query(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QLatin1String(tabla)));
            for (const auto &fila : r.rows) {
                QStringList valores{QLatin1String(tabla)};
                for (const QVariant &v : fila)
                    valores << v.toString();
                filas << valores.join(u'|');
            }
        }
        return filas;
    }

    // The article's total is the sum of its stock rows, for every article.
    void comprobarTotales()
    {
        // COALESCE means an article with no stock rows must have a total of 0. A7 starts that way,
        // with STOCK 0 and no rows, and still passes.
        QCOMPARE(contar("SELECT COUNT(*) FROM ARTICULO a WHERE a.STOCK <> "
                        "(SELECT COALESCE(SUM(s.STOCK), 0) FROM STOCK s WHERE s.ARTICULO = a.CODIGO)"),
                 0);
    }

    double stock(const char *articulo)
    {
        // Reads only warehouse W1's row, the only warehouse the fixture creates. The tests compare
        // it against figures traced from A1's starting 20 units.
        return valor(QStringLiteral("SELECT STOCK FROM STOCK WHERE ALMACEN = 'W1' AND ARTICULO = ?"),
                     {QLatin1String(articulo)})
            .toDouble();
    }

    void annadirLinea(TfrmAlbaranVenta &f, const QString &articulo, const QString &cantidad)
    {
        // Adds the line through the note window itself, so it stays pending in the window's line
        // record set until the note is accepted.
        testsupport::annadirLineaAlbaran(esperas(), f, articulo, cantidad);
    }

    // A customer with many contacts, addresses and notes, written by one
    // statement.
    void clienteConSatelites(const QString &codigo, int porTabla, int desde)
    {
        // The customer row goes in first. Then each satellite table gets porTabla rows numbered
        // from desde, each tied to the customer by TIPO_DE 'C' and DE. With porTabla 2 and desde
        // 10, as init uses for C5, each table gets codes 10 and 11.
        ejecutar(QStringLiteral("INSERT INTO CLIENTE (CODIGO, NOMBRE) VALUES ('%1', 'Grande')").arg(codigo));
        // One EXECUTE BLOCK per table inserts all of that table's rows in a single statement, so
        // 1000 rows per table take three statements rather than 3000.
        for (const char *tabla : {"PERSONA_CONTACTO", "DIRECCION", "NOTA"})
            ejecutar(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < %1) DO BEGIN "
                                    "INSERT INTO %2 (CODIGO, TIPO_DE, DE) VALUES (%3 + :i, 'C', '%4'); i = i + 1; "
                                    "END END")
                         .arg(porTabla)
                         .arg(QLatin1String(tabla))
                         .arg(desde)
                         .arg(codigo));
    }

    // Full validation of the company database by the engine's own tool:
    // empty when the database is sound. Warnings are not faults: a process
    // killed after allocating pages leaves them orphaned (space, not data,
    // and gfix -mend frees it). The tool needs the database alone; the
    // test's connection is opened again afterwards.
    QString validar()
    {
        const QString base = carpeta() + QStringLiteral("empresa01.gdb");
        empresa().close();
        QProcess gfix;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // FIREBIRD and FIREBIRD_LOCK point gfix at the engine root and the lock directory of the
        // test environment, so it opens the database as the test's own engine does.
        entorno.insert(QStringLiteral("FIREBIRD"), testsupport::firebirdRoot());
        entorno.insert(QStringLiteral("FIREBIRD_LOCK"), testsupport::lockDirectory());
        gfix.setProcessEnvironment(entorno);
        // Merged channels put errors and report lines in one stream, so readAll returns everything
        // the tool printed.
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                            QStringLiteral("SYSDBA"), base});
        // Waits up to two minutes, because a full validation reads every page of the database.
        gfix.waitForFinished(120000);
        const QString salida = QString::fromLocal8Bit(gfix.readAll()).trimmed();
        // The connection is reopened as soon as the tool ends and before its exit code is checked,
        // so the test can go on querying even when validation fails.
        empresa().open(base);
        // A nonzero exit code is returned as a fault together with the whole output, whatever its
        // lines say.
        if (gfix.exitCode() != 0)
            return QStringLiteral("gfix %1: %2").arg(gfix.exitCode()).arg(salida);
        QStringList faltas;
        // Every nonblank line other than the summary and the warning counts is kept as a fault. An
        // empty result therefore means gfix printed nothing else.
        for (const QString &linea : salida.split(u'\n'))
            if (!linea.trimmed().isEmpty() && !linea.contains(QStringLiteral("Summary of validation"))
                && !linea.contains(QStringLiteral("warnings")))
                faltas << linea.trimmed();
        // The raw output is logged on one line even when it holds only warnings, so orphaned pages
        // still show in the test log.
        if (!salida.isEmpty())
            qInfo("gfix: %s", qPrintable(QString(salida).replace(u'\n', u' ')));
        return faltas.join(u'\n');
    }

    // Starts another copy storing or deleting; returns once it said it began
    // its operation.
    std::unique_ptr<QProcess> lanzar(const QStringList &argumentos)
    {
        auto p = std::make_unique<QProcess>();
        // The copy's error output goes straight to the test's own. Its standard output stays
        // readable through the returned process, and that is where the tests look for the EMPIEZA,
        // GUARDADO and FACTURADOS lines.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(escritor(), argumentos);
        // A copy that has not started within ten seconds yields nullptr. Every caller checks this
        // with QVERIFY before using the process.
        if (!p->waitForStarted(10000))
            return nullptr;
        return p;
    }

private slots:
    // Qt Test calls init before every test function and every data row, so each case gets these
    // rows anew. cleanup calls parar after each case.
    void init()
    {
        arrancar();
        // FALLO_PRUEBA is the exception that every trigger in falloAMitad_data raises to refuse a
        // write half-way through a command.
        ejecutar("CREATE EXCEPTION FALLO_PRUEBA 'Fallo provocado por la prueba'");
        ejecutar("INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Central')");
        ejecutar("INSERT INTO VENDEDOR (CODIGO, NOMBRE) VALUES ('V1', 'Ana')");
        ejecutar("INSERT INTO FORMA_PAGO (CODIGO, DESCRIPCION, NUMERO_VENCIMIENTOS) VALUES ('G30', '30 dias', 1)");
        ejecutar("INSERT INTO CLIENTE (CODIGO, NOMBRE, VENDEDOR, FORMA_PAGO, REGIMEN_IVA, RECARGO_EQUIVALENCIA, SALDO)"
                 " VALUES ('C1', 'Uno', 'V1', 'G30', 1, 'S', 0)");
        // A1 starts at 20 units, the same as its single W1 stock row below. A7 starts at 0 with no
        // stock row, so a note for A7 must create that row and drives its stock negative.
        ejecutar("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE, STOCK)"
                 " VALUES ('A1', 'Tornillo', 10, 16, 4, 20)");
        ejecutar("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE, STOCK)"
                 " VALUES ('A7', 'Libro', 5, 7, 1, 0)");
        ejecutar("INSERT INTO STOCK (CODIGO, ALMACEN, ARTICULO, STOCK) VALUES (1, 'W1', 'A1', 20)");
        // Note A 1 with one line of A1 (its stock already taken) and an incident.
        ejecutar("INSERT INTO ALBARAN_VENTA (SERIE, NUMERO, FECHA, ESTADO, CLIENTE, ALMACEN, BASE1)"
                 " VALUES ('A', 1, '2026-12-01', 'PENDIENTE', 'C1', 'W1', 20)");
        // ALBARAN holds the note's key: the series, then the number right-aligned in nine
        // characters. Series 'A' and number 1 give 'A        1'.
        ejecutar("INSERT INTO LINEA_ALBARAN_VENTA (CODIGO, ALBARAN, ARTICULO, DESCRIPCION, CANTIDAD, PRECIO, DESCUENTO,"
                 " P_IVA, P_RE) VALUES (1, 'A        1', 'A1', 'Tornillo', 2, 10, 0, 16, 4)");
        // The incident belongs to note A 1, so deleting that note must also remove it.
        ejecutar("INSERT INTO INCIDENCIA (CODIGO, TIPO, TIPO_DOC, DOCUMENTO, ESTADO, ASUNTO)"
                 " VALUES (1, 'V', 'A', 'A        1', 'PENDIENTE', 'Caja rota')");
        // A movement of 5 units in, already counted in A1's 20.
        ejecutar("INSERT INTO MOVIMIENTO_ALMACEN (CODIGO, FECHA, TIPO, ALMACEN, ARTICULO, CANTIDAD, VALOR)"
                 " VALUES (1, '2026-12-01', 'E', 'W1', 'A1', 5, 0)");
        // A customer with two of each owned row and no documents.
        clienteConSatelites(QStringLiteral("C5"), 2, 10);
    }
    void cleanup() { parar(); }

    // Each row gives a command and a trigger body, which goes after CREATE TRIGGER FALLO_PRUEBA_T.
    // Each trigger lets part of the command through and then refuses a later write, so some rows
    // are already written when the failure comes.
    void falloAMitad_data()
    {
        QTest::addColumn<Orden>("orden");
        QTest::addColumn<QString>("disparador");
        // Lets the first two lines of a note in and raises on the third. For the four-line new
        // note, the header and two lines are written before the refusal and must be undone.
        const QString lineas = QStringLiteral(
            "FOR LINEA_ALBARAN_VENTA BEFORE INSERT AS BEGIN IF ((SELECT COUNT(*) FROM LINEA_ALBARAN_VENTA "
            "WHERE ALBARAN = NEW.ALBARAN) >= 2) THEN EXCEPTION FALLO_PRUEBA; END");
        QTest::newRow("albaran nuevo: la tercera linea") << Orden::AlbaranNuevo << lineas;
        QTest::newRow("albaran nuevo: la fila de stock de un articulo")
            << Orden::AlbaranNuevo
            << "FOR STOCK BEFORE INSERT OR UPDATE AS BEGIN IF (NEW.ARTICULO = 'A7') THEN EXCEPTION FALLO_PRUEBA; END";
        QTest::newRow("albaran nuevo: el total del articulo")
            << Orden::AlbaranNuevo
            << "FOR ARTICULO BEFORE UPDATE AS BEGIN IF (NEW.CODIGO = 'A7') THEN EXCEPTION FALLO_PRUEBA; END";
        QTest::newRow("albaran modificado: la fila de stock de un articulo")
            << Orden::AlbaranModificado
            << "FOR STOCK BEFORE UPDATE AS BEGIN IF (NEW.ARTICULO = 'A1') THEN EXCEPTION FALLO_PRUEBA; END";
        // This trigger refuses only the header, which is deleted after its lines. Undoing must
        // therefore bring back the lines and the A1 stock they had taken.
        QTest::newRow("albaran eliminado: la cabecera tras sus lineas")
            << Orden::AlbaranEliminado << "FOR ALBARAN_VENTA BEFORE DELETE AS BEGIN EXCEPTION FALLO_PRUEBA; END";
        QTest::newRow("albaran eliminado: su incidencia")
            << Orden::AlbaranEliminado << "FOR INCIDENCIA BEFORE DELETE AS BEGIN EXCEPTION FALLO_PRUEBA; END";
        QTest::newRow("cliente nuevo: una nota")
            << Orden::ClienteNuevo << "FOR NOTA BEFORE INSERT AS BEGIN EXCEPTION FALLO_PRUEBA; END";
        QTest::newRow("cliente eliminado: una direccion")
            << Orden::ClienteEliminado << "FOR DIRECCION BEFORE DELETE AS BEGIN EXCEPTION FALLO_PRUEBA; END";
        // Refuses every update of ARTICULO, which stops the new movement when it updates A1's
        // total.
        QTest::newRow("movimiento nuevo: el total del articulo")
            << Orden::MovimientoNuevo << "FOR ARTICULO BEFORE UPDATE AS BEGIN EXCEPTION FALLO_PRUEBA; END";
        QTest::newRow("movimiento eliminado: la fila de stock")
            << Orden::MovimientoEliminado << "FOR STOCK BEFORE UPDATE AS BEGIN EXCEPTION FALLO_PRUEBA; END";
    }

    void falloAMitad()
    {
        QFETCH(Orden, orden);
        QFETCH(QString, disparador);

        // What the user typed, the command, whether the window still holds
        // it, and what exactly one successful run leaves.
        std::unique_ptr<QDialog> ventana;
        std::function<bool()> ejecutarOrden;
        std::function<bool()> pendiente;
        std::function<void()> guardadoUnaVez;
        switch (orden) {
        case Orden::AlbaranNuevo:
        case Orden::AlbaranModificado: {
            // ventana owns the window and deletes it when the test ends. The lambdas below capture
            // only the raw pointer and are called only while ventana still holds it.
            auto *f = new TfrmAlbaranVenta(nullptr, true);
            ventana.reset(f);
            const bool nuevo = orden == Orden::AlbaranNuevo;
            if (nuevo) {
                f->Nuevo();
                teclear(f->txtCliente, QStringLiteral("C1"));
                teclear(f->txtAlmacen, QStringLiteral("W1"));
                annadirLinea(*f, "A1", "1");
                annadirLinea(*f, "A7", "2");
                // A1 gets 1 and 3 units and A7 gets 2 and 4. One stored run leaves A1 at 20 − 4 =
                // 16 and A7 at 0 − 6 = −6.
                annadirLinea(*f, "A1", "3");
                annadirLinea(*f, "A7", "4");
            } else {
                // Note A 1 already holds 2 units of A1. Adding 2 of A7 and 1 of A1 gives three
                // lines, with A1 at 20 − 1 = 19 and A7 at −2.
                f->Mostrar(QStringLiteral("A        1"), true);
                annadirLinea(*f, "A7", "2");
                annadirLinea(*f, "A1", "1");
            }
            // A reference to the line record set inside the window's model. pendiente captures it
            // to count the lines not yet stored.
            ds::RecordSet &lineas = f->findChild<TmdlAlbaranesVenta *>()->Ventas;
            ejecutarOrden = [f] {
                f->btnAceptar->click();
                // The command counts as a success only when the dialog result is Accepted. A
                // refused save leaves the dialog with any other result.
                return f->result() == QDialog::Accepted;
            };
            pendiente = [f, &lineas, nuevo] {
                // After a refused save, the header must still be in Insert for a new note or in
                // Edit for a changed one. All 4 or 2 typed lines must still be pending.
                return f->datos().state() == (nuevo ? ds::State::Insert : ds::State::Edit)
                       && lineas.pendingCount() == (nuevo ? 4 : 2);
            };
            guardadoUnaVez = [this, nuevo] {
                // The new note takes number 2 after the fixture's note 1, so its key is 'A
                // 2'.
                const char *clave = nuevo ? "A        2" : "A        1";
                QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LINEA_ALBARAN_VENTA WHERE ALBARAN = '%1'")
                                    .arg(QLatin1String(clave))),
                         nuevo ? 4 : 3);
                // Total lines in the table: the fixture's one plus 4 for a new note, or just the
                // changed note's 3.
                QCOMPARE(filasDe("LINEA_ALBARAN_VENTA"), nuevo ? 5 : 3);
                QCOMPARE(stock("A1"), nuevo ? 16.0 : 19.0);
                QCOMPARE(stock("A7"), nuevo ? -6.0 : -2.0);
            };
            break;
        }
        case Orden::AlbaranEliminado:
        case Orden::ClienteEliminado:
        case Orden::MovimientoEliminado: {
            TfrmGestion *g = nullptr;
            QString fila;
            if (orden == Orden::AlbaranEliminado) {
                g = new TfrmGestionAlbaranesVenta(nullptr, true);
                // The delete acts on the current row, and the grid opens on note A 1, the only
                // note.
                g->Abrir(TfrmGestionAlbaranesVenta::kSqlAlbaranesVenta, false);
            } else if (orden == Orden::ClienteEliminado) {
                g = new TfrmGestionClientes(nullptr, true);
                g->Abrir(TfrmGestionClientes::kSqlClientes, false);
                // Selects C5, which has two rows in each satellite table and no documents.
                g->datos().locate(QStringLiteral("CODIGO"), QStringLiteral("C5"));
            } else {
                g = new TfrmGestionMovimientosAlmacen(nullptr, true);
                g->Abrir(TfrmGestionMovimientosAlmacen::kSqlMovimientos, false);
            }
            ventana.reset(g);
            // Row count and current row are read before the command, so pendiente can check that a
            // refused delete leaves the grid exactly as it was.
            const int filas = g->datos().rowCount();
            const int actual = g->datos().currentRow();
            ejecutarOrden = [this, g, filas] {
                // Queues a yes for the confirmation question, so triggering the delete needs no
                // person to answer.
                dialogos().answer(true);
                g->accEliminar->trigger();
                return g->datos().rowCount() == filas - 1;
            };
            pendiente = [g, filas, actual] {
                // A refused delete must keep the row, keep the same row selected, and leave
                // nothing cached to be stored later.
                return g->datos().rowCount() == filas && g->datos().currentRow() == actual
                       && !g->datos().hasPendingChanges();
            };
            guardadoUnaVez = [this, orden] {
                if (orden == Orden::AlbaranEliminado) {
                    QCOMPARE(filasDe("ALBARAN_VENTA") + filasDe("LINEA_ALBARAN_VENTA") + filasDe("INCIDENCIA"), 0);
                    // Deleting note A 1 gives back its 2 units: 20 + 2 = 22.
                    QCOMPARE(stock("A1"), 22.0);
                } else if (orden == Orden::ClienteEliminado) {
                    // Only C1 is left, and every satellite row belonged to C5.
                    QCOMPARE(filasDe("CLIENTE"), 1);
                    QCOMPARE(filasDe("DIRECCION") + filasDe("PERSONA_CONTACTO") + filasDe("NOTA"), 0);
                } else {
                    QCOMPARE(filasDe("MOVIMIENTO_ALMACEN"), 0);
                    // Removing the entry of 5 units: 20 − 5 = 15.
                    QCOMPARE(stock("A1"), 15.0);
                }
            };
            break;
        }
        case Orden::ClienteNuevo: {
            auto *f = new TfrmCliente(nullptr, true);
            ventana.reset(f);
            f->Nuevo();
            escribir(f->txtCodigo, QStringLiteral("C9"));
            escribir(f->txtNombre, QStringLiteral("Nuevo"));
            // Each handler is registered before the action that opens its dialog is triggered. The
            // dialog is then filled and accepted as soon as it opens, leaving one pending address,
            // contact and note in the customer window.
            alAbrirse<TfrmDireccion>([](TfrmDireccion &d) {
                escribir(d.txtDescripcion, QStringLiteral("Almacen"));
                d.accAceptar->trigger();
            });
            f->findChild<QAction *>(QStringLiteral("accDireccionNueva"))->trigger();
            alAbrirse<TfrmPersona>([](TfrmPersona &p) {
                escribir(p.txtNombre, QStringLiteral("Ana"));
                p.accAceptar->trigger();
            });
            f->findChild<QAction *>(QStringLiteral("accPersonasNueva"))->trigger();
            alAbrirse<TfrmNota>([](TfrmNota &n) { n.accAceptar->trigger(); });
            f->findChild<QAction *>(QStringLiteral("accNotasNueva"))->trigger();
            ejecutarOrden = [f] {
                f->accAceptar->trigger();
                return f->result() == QDialog::Accepted;
            };
            pendiente = [f] {
                // All three satellite lists must still hold their single pending row, none stored
                // and none lost.
                return f->datos().state() == ds::State::Insert
                       && f->satelites->lista(master::Satelite::Notas).pendingCount() == 1
                       && f->satelites->lista(master::Satelite::Direcciones).pendingCount() == 1
                       && f->satelites->lista(master::Satelite::Personas).pendingCount() == 1;
            };
            guardadoUnaVez = [this] {
                QCOMPARE(contar("SELECT COUNT(*) FROM CLIENTE WHERE CODIGO = 'C9'"), 1);
                for (const char *tabla : {"DIRECCION", "PERSONA_CONTACTO", "NOTA"})
                    QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DE = 'C9'").arg(QLatin1String(tabla))),
                             1);
            };
            break;
        }
        case Orden::MovimientoNuevo: {
            auto *f = new TfrmMovimientoAlmacen(nullptr, true);
            ventana.reset(f);
            f->Nuevo();
            teclear(f->txtAlmacen, QStringLiteral("W1"));
            teclear(f->txtArticulo, QStringLiteral("A1"));
            teclear(f->txtCantidad, QStringLiteral("5"));
            ejecutarOrden = [f] {
                f->accAceptar->trigger();
                return f->result() == QDialog::Accepted;
            };
            pendiente = [f] {
                // The record must still be inserting and still hold the typed quantity of 5.
                return f->datos().state() == ds::State::Insert && f->datos().value("CANTIDAD").toDouble() == 5.0;
            };
            guardadoUnaVez = [this] {
                QCOMPARE(filasDe("MOVIMIENTO_ALMACEN"), 2);
                // The table holds the fixture's movement plus this one, and the entry of 5 lifts
                // A1 from 20 to 25.
                QCOMPARE(stock("A1"), 25.0);
            };
            break;
        }
        }

        // The trigger is created after the window is filled, and the fingerprint is taken after
        // that. Only what the command itself writes is compared.
        ejecutar(QStringLiteral("CREATE TRIGGER FALLO_PRUEBA_T ") + disparador);
        const QStringList antes = huella();
        const bool guardadoConFallo = ejecutarOrden();
        // If the command succeeds when it should not, the failure message lists the dialogs shown
        // and every fingerprinted row.
        QVERIFY2(!guardadoConFallo, qPrintable(dialogos().shown.join(u'/') + u'#' + huella().join(u'\n')));
        QCOMPARE(huella(), antes);
        QVERIFY(pendiente());
        // The failure must produce exactly one error dialog, and its text must open with the
        // generic could-not-store message.
        QCOMPARE(dialogos().errors.size(), 1);
        QVERIFY2(dialogos().errors.front().startsWith(QStringLiteral("No se han podido guardar los cambios.")),
                 qPrintable(dialogos().errors.front()));
        // A warning of negative stock spoke of a change that was undone.
        QVERIFY(!dialogos().messages.join(u' ').contains(QStringLiteral("stock negativo")));

        // With the trigger dropped, the same window runs the same command again. guardadoUnaVez
        // then shows that the refused run left nothing behind and nothing was stored twice.
        ejecutar("DROP TRIGGER FALLO_PRUEBA_T");
        dialogos().clear();
        QVERIFY(ejecutarOrden());
        QVERIFY(dialogos().errors.isEmpty());
        guardadoUnaVez();
        // Article totals must still equal their stock rows after the successful run.
        comprobarTotales();
    }

    // A copy killed at any moment of its operation leaves a sound database
    // holding all of the operation or none of it.
    void matarAMitad_data()
    {
        // true runs the copy's "albaranes" command to store one note of 200 lines. false runs
        // "borrar-cliente" to delete C8 and its 3,000 owned rows.
        QTest::addColumn<bool>("albaran");
        QTest::newRow("albaran de 200 lineas") << true;
        QTest::newRow("cliente con 3.000 filas propias") << false;
    }
    void matarAMitad()
    {
        QFETCH(bool, albaran);
        const QString base = carpeta() + QStringLiteral("empresa01.gdb");
        const QStringList argumentos =
            albaran ? QStringList{"albaranes", base, "1", "200", "A1", "A7"}
                    : QStringList{"borrar-cliente", base, "C8"};
        // Satellite codes start at 1000 and move up by 1000 each time C8 is rebuilt, so no code
        // repeats one from an earlier build or C5's 10 and 11.
        int siguienteSatelite = 1000;
        const auto preparar = [&] {
            // C8 is rebuilt only after a run deleted it. A killed run that deleted nothing leaves
            // C8 in place, and the next run reuses it.
            if (!albaran && contar("SELECT COUNT(*) FROM CLIENTE WHERE CODIGO = 'C8'") == 0) {
                clienteConSatelites(QStringLiteral("C8"), 1000, siguienteSatelite);
                siguienteSatelite += 1000;
            }
        };
        // One run to the end tells how long the operation takes.
        preparar();
        QElapsedTimer reloj;
        auto copia = lanzar(argumentos);
        QVERIFY(copia);
        // The clock starts at the copy's first output, so start-up and connection time are left
        // out of the duration the kills are spread over.
        QVERIFY(copia->waitForReadyRead(60000));
        reloj.start();
        QVERIFY(copia->waitForFinished(120000));
        // The duration is at least 20 ms, so even the earliest kill sleeps at least 1 ms.
        const qint64 duracion = std::max<qint64>(reloj.elapsed(), 20);
        QCOMPARE(copia->exitCode(), 0);

        int completas = 0;
        int nada = 0;
        // Ten kills, each at (2·vez + 1)/20 of the measured duration: 5 %, 15 %, … 95 %. With a
        // 400 ms duration, the first sleeps 20 ms and the last 380 ms.
        for (int vez = 0; vez < 10; ++vez) {
            preparar();
            // Counts taken before the copy starts, used afterwards to tell whether its operation
            // landed whole or not at all.
            const int notas = filasDe("ALBARAN_VENTA");
            const int lineas = filasDe("LINEA_ALBARAN_VENTA");
            const int satelites = filasDe("DIRECCION") + filasDe("PERSONA_CONTACTO") + filasDe("NOTA");
            // The engine's lock table keeps a process-shared mutex that a
            // process killed inside it never releases: any other process
            // attached at that moment would wait on it for ever. The copy is
            // killed alone; the next process to attach starts a fresh table.
            empresa().close();
            copia = lanzar(argumentos);
            QVERIFY(copia);
            // Reads until the copy prints EMPIEZA, so the sleep is measured from the start of its
            // operation, as the first run's clock was.
            while (!copia->readAll().contains("EMPIEZA"))
                QVERIFY(copia->waitForReadyRead(60000));
            QThread::msleep(unsigned(duracion * (2 * vez + 1) / 20));
            ::kill(pid_t(copia->processId()), SIGKILL);
            // SIGKILL cannot be caught, so the copy gets no chance to clean up. Only the engine's
            // own recovery decides what remains.
            QVERIFY(copia->waitForFinished(30000));

            // validar closes and reopens the test's connection, so the checks below read through a
            // fresh attachment.
            const QString validacion = validar();
            QVERIFY2(validacion.isEmpty(), qPrintable(validacion));
            comprobarTotales();
            // Each stored note takes 200 units from A1 and A7 together, which the check after the
            // loop adds up. With the measuring run plus four completed kills there are six notes,
            // and 20 − 200 × 5 = −980, since the fixture's note is already counted in the 20.
            if (albaran) {
                const int nuevas = filasDe("ALBARAN_VENTA") - notas;
                // Either no new note, or exactly one with all 200 of its lines.
                QVERIFY(nuevas == 0 || nuevas == 1);
                QCOMPARE(filasDe("LINEA_ALBARAN_VENTA") - lineas, 200 * nuevas);
                (nuevas ? completas : nada)++;
            } else {
                const int quedan = filasDe("DIRECCION") + filasDe("PERSONA_CONTACTO") + filasDe("NOTA");
                const bool borrado = contar("SELECT COUNT(*) FROM CLIENTE WHERE CODIGO = 'C8'") == 0;
                // Either C8 and all 3,000 of its rows are gone, or every one of them is still
                // there.
                QCOMPARE(quedan, borrado ? satelites - 3000 : satelites);
                (borrado ? completas : nada)++;
            }
        }
        // The stock left the warehouse exactly for the notes stored.
        if (albaran)
            QCOMPARE(stock("A1") + stock("A7"), 20.0 - 200.0 * (filasDe("ALBARAN_VENTA") - 1));
        qInfo("%d operaciones completas y %d deshechas", completas, nada);
        // At least one run must have been undone. Otherwise no kill fell inside an operation, and
        // the all-or-nothing checks proved nothing.
        QVERIFY(nada > 0);
    }

    // Two copies storing ten notes of twenty lines each, of the same
    // articles and series, at the same moment: all twenty stored with
    // distinct numbers and their own lines, the stock down by exactly what
    // was delivered, and no error for the conflicts the retries absorbed.
    void dosCopiasALaVez()
    {
        const QString base = carpeta() + QStringLiteral("empresa01.gdb");
        // Each copy stores ten notes of twenty lines, using articles A1 and A7.
        const QStringList argumentos{"albaranes", base, "10", "20", "A1", "A7"};
        // Three rounds on the same database, each adding to what earlier rounds stored, so every
        // expected count grows with ronda.
        for (int ronda = 1; ronda <= 3; ++ronda) {
            auto una = lanzar(argumentos);
            // Both copies start back to back without waiting for EMPIEZA, so their operations
            // overlap.
            auto otra = lanzar(argumentos);
            QVERIFY(una && otra);
            QVERIFY(una->waitForFinished(300000));
            QVERIFY(otra->waitForFinished(300000));
            const QString dichoUna = QString::fromLocal8Bit(una->readAll());
            const QString dichoOtra = QString::fromLocal8Bit(otra->readAll());
            QVERIFY2(una->exitCode() == 0, qPrintable(dichoUna));
            QVERIFY2(otra->exitCode() == 0, qPrintable(dichoOtra));
            QSet<QString> claves;
            // Each stored note is reported as "GUARDADO " followed by its key. Twenty distinct
            // keys per round show that the two copies never reported the same number.
            for (const QString &linea : (dichoUna + dichoOtra).split(u'\n'))
                if (linea.startsWith(QStringLiteral("GUARDADO ")))
                    claves.insert(linea.mid(9));
            QCOMPARE(claves.size(), 20);
            // The fixture's note plus 20 per round.
            QCOMPARE(filasDe("ALBARAN_VENTA"), 1 + 20 * ronda);
            // Counts the new notes that hold exactly 20 lines. A line stored on the wrong note
            // would lower this count.
            QCOMPARE(contar("SELECT COUNT(*) FROM (SELECT ALBARAN FROM LINEA_ALBARAN_VENTA WHERE ALBARAN <> 'A        1'"
                            " GROUP BY ALBARAN HAVING COUNT(*) = 20)"),
                     20 * ronda);
            QCOMPARE(filasDe("LINEA_ALBARAN_VENTA"), 1 + 400 * ronda);
            // Each round stores 400 lines and the stock drops by 400, one unit per line. A1 alone
            // drops by 200, half of those lines.
            QCOMPARE(stock("A1") + stock("A7"), 20.0 - 400.0 * ronda);
            QCOMPARE(stock("A1"), 20.0 - 200.0 * ronda);
            comprobarTotales();
            // section(-2, -2) takes the second-to-last piece, which is the last line when the
            // output ends with a newline.
            qInfo("ronda %d: %s / %s", ronda, qPrintable(dichoUna.section(u'\n', -2, -2)),
                  qPrintable(dichoOtra.section(u'\n', -2, -2)));
        }
    }

    // Two copies invoice the same pending notes in a batch at the same
    // moment: every note ends in exactly one invoice, each invoice holds the
    // lines of its notes, and balances and schedules add up to the invoices.
    void dosLotesALaVez()
    {
        ejecutar("UPDATE ALBARAN_VENTA SET ESTADO = 'FACTURADO'"); // the fixture's note stays out
        // With no equivalence surcharge, each invoice's total is its base plus 16 % VAT, which the
        // balance checks below rely on.
        ejecutar("UPDATE CLIENTE SET RECARGO_EQUIVALENCIA = 'N'");
        const auto cifra = [this](const char *sql) { return valor(QString::fromLatin1(sql)).toDouble(); };
        // C2 to C4 join C1, so the 24 notes are spread over four customers.
        for (int c = 2; c <= 4; ++c)
            ejecutar(QStringLiteral("INSERT INTO CLIENTE (CODIGO, NOMBRE, FORMA_PAGO, REGIMEN_IVA, RECARGO_EQUIVALENCIA, "
                                    "SALDO) VALUES ('C%1', 'Cliente %1', 'G30', 1, 'N', 0)")
                         .arg(c));
        for (int n = 1; n <= 24; ++n) {
            // 'B' followed by the number right-aligned in nine characters, matching SERIE ||
            // LPAD(NUMERO, 9, ' ') in the checks.
            const QString clave = QStringLiteral("B%1").arg(n, 9);
            // Note n goes to customer C(n % 4 + 1), six notes per customer, with base 10·n.
            ejecutar(QStringLiteral("INSERT INTO ALBARAN_VENTA (SERIE, NUMERO, FECHA, ESTADO, CLIENTE, ALMACEN, FORMA_PAGO, "
                                    "BASE1, PIVA1, PRE1) VALUES ('B', %1, '2026-12-01', 'PENDIENTE', 'C%2', 'W1', 'G30', "
                                    "%3, 16, 0)")
                         .arg(n)
                         .arg(n % 4 + 1)
                         .arg(10 * n));
            ejecutar(QStringLiteral("INSERT INTO LINEA_ALBARAN_VENTA (CODIGO, ALBARAN, ARTICULO, DESCRIPCION, CANTIDAD, "
                                    "PRECIO, DESCUENTO, P_IVA, P_RE) VALUES (%1, '%2', 'A1', 'Tornillo', %3, 10, 0, 16, 4)")
                         .arg(100 + n)
                         .arg(clave)
                         .arg(n));
        }
        const QString base = carpeta() + QStringLiteral("empresa01.gdb");
        // Under VERI*FACTU both copies chain their records onto one chain.
        {
            // The configuration is written through its own connection, which closes at the end of
            // the block before the copies start.
            fb::Connection empresa;
            empresa.open(base);
            fiscal::guardarConfiguracion(empresa, {true, fiscal::Entorno::Pruebas, QStringLiteral("B12345674"),
                                                   QStringLiteral("Prueba, S.L."), {}});
        }
        // Both copies run the same batch over the same 24 pending notes.
        auto una = lanzar({"facturar-lote", base});
        auto otra = lanzar({"facturar-lote", base});
        QVERIFY(una && otra);
        QVERIFY(una->waitForFinished(300000));
        QVERIFY(otra->waitForFinished(300000));
        const QString dicho = QString::fromLocal8Bit(una->readAll()) + QString::fromLocal8Bit(otra->readAll());
        QVERIFY2(una->exitCode() == 0 && otra->exitCode() == 0, qPrintable(dicho));
        int facturados = 0;
        // Each copy prints how many notes it invoiced in a "FACTURADOS " line. The sum must be 24,
        // so no note was invoiced twice or left out.
        for (const QString &linea : dicho.split(u'\n'))
            if (linea.startsWith(QStringLiteral("FACTURADOS ")))
                facturados += linea.mid(11).toInt();
        qInfo("%s", qPrintable(QString(dicho).replace(u'\n', u' ')));
        QCOMPARE(facturados, 24);
        // Every series B note must be marked as invoiced and point to an invoice that exists.
        QCOMPARE(contar("SELECT COUNT(*) FROM ALBARAN_VENTA WHERE SERIE = 'B' AND ESTADO = 'FACTURADO' AND FACTURA IN "
                        "(SELECT SERIE || LPAD(CAST(NUMERO AS VARCHAR(9)), 9, ' ') FROM FACTURA_VENTA)"),
                 24);
        // Each invoice holds exactly the lines of its notes, for their amount.
        QCOMPARE(contar("SELECT COUNT(*) FROM FACTURA_VENTA f WHERE (SELECT COUNT(*) FROM LINEA_FACTURA_VENTA l WHERE "
                        "l.FACTURA = f.SERIE || LPAD(CAST(f.NUMERO AS VARCHAR(9)), 9, ' ')) <> (SELECT COUNT(*) FROM "
                        "ALBARAN_VENTA a WHERE a.FACTURA = f.SERIE || LPAD(CAST(f.NUMERO AS VARCHAR(9)), 9, ' '))"),
                 0);
        // The bases add up to 10 × (1 + … + 24) = 10 × 24 × 25 / 2 = 3000.
        QCOMPARE(cifra("SELECT SUM(BASE1) FROM FACTURA_VENTA"), 10.0 * 24 * 25 / 2);
        // 25 is the fixture note plus the 24 series B notes, so the batch created no notes.
        QCOMPARE(filasDe("ALBARAN_VENTA"), 25); // no note of their own
        // Balances and schedules: the invoices' totals (16 % VAT, no surcharge).
        QCOMPARE(cifra("SELECT SUM(SALDO) FROM CLIENTE WHERE CODIGO IN ('C1', 'C2', 'C3', 'C4')"),
                 cifra("SELECT SUM(ROUND(BASE1 * 1.16, 2)) FROM FACTURA_VENTA"));
        // The COBRO rows must add up to the same invoice totals as the customers' balances.
        QCOMPARE(cifra("SELECT SUM(IMPORTE) FROM COBRO"), cifra("SELECT SUM(ROUND(BASE1 * 1.16, 2)) FROM FACTURA_VENTA"));
        comprobarTotales();
        // One issue record per invoice, in one unbroken chain.
        QCOMPARE(contar("SELECT COUNT(*) FROM REGISTRO_FISCAL"), filasDe("FACTURA_VENTA"));
        // Both counts equal the number of invoices, so every invoice has one record and none has
        // two.
        QCOMPARE(contar("SELECT COUNT(DISTINCT FACTURA) FROM REGISTRO_FISCAL"), filasDe("FACTURA_VENTA"));
        fb::Connection empresa;
        // A new connection reads the chain as both copies left it.
        empresa.open(base);
        const fiscal::ResultadoCadena cadena = fiscal::comprobarCadena(empresa);
        QVERIFY2(cadena.integra, qPrintable(cadena.motivo));
    }

    // The same customer changed in two copies: the second copy's window is
    // refused with the conflict, keeps what was typed, and once the user
    // cancels it the customer can be read again; a browse window with a
    // change that could not be stored asks before refreshing.
    void mismoClienteEnDosCopias()
    {
        // A second connection stands for the second copy. Its model reads the customers before the
        // first window's change, so it still holds the old C1.
        fb::Connection otraCopia;
        otraCopia.open(carpeta() + QStringLiteral("empresa01.gdb"));
        TmdlClientes suyo(otraCopia);
        suyo.Clientes.open(QStringLiteral("SELECT * FROM CLIENTE ORDER BY CODIGO"));
        {
            // The first window stores its change and is destroyed at the end of the block.
            TfrmCliente primera(nullptr, true);
            primera.Mostrar(QStringLiteral("C1"), true);
            escribir(primera.txtNombre, QStringLiteral("Primera"));
            primera.accAceptar->trigger();
            QCOMPARE(primera.result(), int(QDialog::Accepted));
        }
        TfrmCliente segunda(nullptr, true, &suyo);
        segunda.guardarAlAceptar(true); // as its browse window asks
        segunda.Mostrar(QStringLiteral("C1"), true);
        escribir(segunda.txtNombre, QStringLiteral("Segunda"));
        segunda.accAceptar->trigger();
        // The update based on the stale row is refused as a conflict.
        QVERIFY(segunda.result() != QDialog::Accepted);
        QCOMPARE(dialogos().errors.size(), 1);
        QVERIFY(dialogos().errors.front().contains(QStringLiteral("modificado o eliminado por otro usuario")));
        // The typed name stays in the window while the database keeps the first copy's name.
        QCOMPARE(segunda.txtNombre->text(), QStringLiteral("Segunda"));
        QCOMPARE(valor("SELECT NOMBRE FROM CLIENTE WHERE CODIGO = 'C1'").toString().trimmed(), QStringLiteral("Primera"));
        segunda.accCancelar->trigger();
        // After the cancel, refresh rereads C1 through the second connection and shows the stored
        // name.
        suyo.Clientes.refresh();
        QVERIFY(suyo.Clientes.locate(QStringLiteral("CODIGO"), QStringLiteral("C1")));
        QCOMPARE(suyo.Clientes.value("NOMBRE").toString().trimmed(), QStringLiteral("Primera"));

        // A change left pending in a browse window is given up only when the user says so.
        TfrmGestionClientes g(nullptr, true);
        g.Abrir(TfrmGestionClientes::kSqlClientes, false);
        g.datos().edit();
        g.datos().setValue(QStringLiteral("NOMBRE"), QStringLiteral("Pendiente"));
        // post ends the edit but only caches the change, so the grid now has a change that is not
        // yet stored.
        g.datos().post();
        dialogos().clear();
        // The first refresh is answered no: it must ask exactly once and keep the change. The
        // second is answered yes: it drops the change and shows the stored name again.
        dialogos().answer(false);
        g.accRefrescar->trigger();
        QCOMPARE(dialogos().questions.size(), 1);
        QVERIFY(g.datos().hasPendingChanges());
        dialogos().answer(true);
        g.accRefrescar->trigger();
        QVERIFY(!g.datos().hasPendingChanges());
        QCOMPARE(g.datos().value("NOMBRE").toString().trimmed(), QStringLiteral("Primera"));
    }
};

// Builds the application object and runs every private slot of TstOperaciones, calling init and
// cleanup around each.
QTEST_MAIN(TstOperaciones)
#include "tst_operaciones.moc"
