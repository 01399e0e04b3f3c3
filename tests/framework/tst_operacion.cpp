// One user command as one operation on a company database: what joins it,
// what a rollback gives back to the record sets, numbers taken when rows are
// stored, retries of passing conflicts, messages held until the end, and a
// real conflict between two copies.
#include "EmpresaPrueba.h"
#include "framework/Operacion.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbOperation.h"

#include <QtTest>
#include <memory>

namespace {

std::unique_ptr<ds::RecordSet> conjunto(fb::Connection &db, const QString &sql)
{
    auto set = std::make_unique<ds::RecordSet>(QStringLiteral("Prueba"));
    set->setConnection(&db);
    set->open(sql);
    return set;
}

// Every row of the record set as text, with its change kind: what the user
// would see, and what the next apply would write.
QStringList contenido(const ds::RecordSet &set)
{
    QStringList filas;
    const auto describir = [&](const ds::RowView &fila) {
        QStringList valores{QString::number(int(fila.status()))};
        for (const ds::Field *f : set.fields())
            valores << fila.value(f->name()).toString().trimmed() << fila.oldValue(f->name()).toString().trimmed();
        filas << valores.join(u'|');
    };
    for (const auto &fila : set.liveRows())
        describir(fila);
    for (const auto &fila : set.deletedRows())
        describir(fila);
    return filas;
}

} // namespace

class TstOperacion : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::EmpresaPrueba> m_bd;
    fb::Connection &db() { return m_bd->conexion; }
    testsupport::ScriptedDialogs &dialogos() { return m_bd->dialogos; }
    int contar(const QString &sql) { return m_bd->contar(sql); }

private slots:
    void init()
    {
        m_bd = std::make_unique<testsupport::EmpresaPrueba>();
        m_bd->sql("INSERT INTO FAMILIA (CODIGO, DESCRIPCION) VALUES ('F1', 'Uno')");
        m_bd->sql("INSERT INTO FAMILIA (CODIGO, DESCRIPCION) VALUES ('F2', 'Dos')");
    }
    void cleanup() { m_bd.reset(); }

    // Two record sets and an ad-hoc statement in one operation: a later step
    // reads what an earlier one wrote; a refusal anywhere leaves the database
    // and both record sets exactly as they were, and the command run again
    // stores everything once.
    void todoONada_data()
    {
        QTest::addColumn<QString>("fallo");
        QTest::newRow("negativa de una regla") << "regla";
        QTest::newRow("error de la base") << "base";
        QTest::newRow("error de la capa") << "capa";
    }
    void todoONada()
    {
        QFETCH(QString, fallo);
        auto familias = conjunto(db(), QStringLiteral("SELECT * FROM FAMILIA ORDER BY CODIGO"));
        auto articulos = conjunto(db(), QStringLiteral("SELECT * FROM ARTICULO"));
        familias->moveTo(0);
        familias->edit();
        familias->setValue(QStringLiteral("DESCRIPCION"), QStringLiteral("Cambiada"));
        familias->post();
        familias->moveTo(1);
        familias->remove();
        familias->append();
        familias->setValue(QStringLiteral("CODIGO"), QStringLiteral("F3"));
        familias->post();
        articulos->append();
        articulos->setValue(QStringLiteral("CODIGO"), QStringLiteral("A1"));
        articulos->setValue(QStringLiteral("FAMILIA"), QStringLiteral("F3"));
        const QStringList antesFamilias = contenido(*familias);
        const QStringList antesArticulos = contenido(*articulos);

        bool fallar = true;
        int visto = -1;
        const auto orden = [&] {
            familias->applyUpdates();
            // Inside the operation the new family is already there.
            visto = db().query(QStringLiteral("SELECT COUNT(*) FROM FAMILIA WHERE CODIGO = 'F3'")).scalar().toInt();
            articulos->applyUpdates();
            if (!fallar)
                return;
            if (fallo == QLatin1String("regla"))
                throw ds::SilentAbort();
            if (fallo == QLatin1String("base"))
                db().execute(QStringLiteral("INSERT INTO FAMILIA (CODIGO) VALUES (NULL)"));
            throw ds::DatasetError(QStringLiteral("Fallo de la capa"));
        };
        QVERIFY(!fw::operacion(db(), orden));
        QCOMPARE(visto, 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM FAMILIA"), 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM FAMILIA WHERE DESCRIPCION = 'Uno'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM ARTICULO"), 0);
        QCOMPARE(contenido(*familias), antesFamilias);
        QCOMPARE(contenido(*articulos), antesArticulos);
        QCOMPARE(articulos->state(), ds::State::Insert);
        QCOMPARE(dialogos().errors.size(), fallo == QLatin1String("regla") ? 0 : 1);

        fallar = false;
        QVERIFY(fw::operacion(db(), orden));
        QCOMPARE(contar("SELECT COUNT(*) FROM FAMILIA"), 2);
        QCOMPARE(contar("SELECT COUNT(*) FROM FAMILIA WHERE CODIGO = 'F3'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM FAMILIA WHERE DESCRIPCION = 'Cambiada'"), 1);
        QCOMPARE(contar("SELECT COUNT(*) FROM ARTICULO WHERE FAMILIA = 'F3'"), 1);
        QVERIFY(!familias->hasPendingChanges());
        QVERIFY(!articulos->hasPendingChanges());
    }

    // Nested scopes join the outer one; one left by an exception that the
    // caller swallowed still dooms the whole operation.
    void ambitosAnidados()
    {
        {
            fb::Operation fuera(db());
            db().execute(QStringLiteral("INSERT INTO FAMILIA (CODIGO) VALUES ('F3')"));
            try {
                fb::Operation dentro(db());
                QVERIFY(!dentro.isOutermost());
                db().execute(QStringLiteral("INSERT INTO FAMILIA (CODIGO) VALUES ('F4')"));
                throw ds::SilentAbort();
            } catch (const ds::SilentAbort &) {
            }
            QVERIFY_THROWS_EXCEPTION(fb::Error, fuera.commit());
        }
        QCOMPARE(contar("SELECT COUNT(*) FROM FAMILIA"), 2);
        QVERIFY(!db().inOperation());
    }

    // Numbers given when rows are begun are provisional: two copies that
    // began documents of the same series at once both store theirs, with
    // distinct numbers taken when they are stored, and each series counts
    // on its own.
    void numerosAlGuardar()
    {
        m_bd->sql("INSERT INTO ALBARAN_VENTA (SERIE, NUMERO, ESTADO, ALMACEN) VALUES ('A', 4, 'PENDIENTE', 'W1')");
        fb::Connection otra;
        otra.open(db().database());
        const QString sql = QStringLiteral("SELECT * FROM ALBARAN_VENTA WHERE SERIE = ''");
        auto nuestra = conjunto(db(), sql);
        auto suya = conjunto(otra, sql);
        for (auto *set : {nuestra.get(), suya.get()}) {
            set->setKeyNumbering(QStringLiteral("NUMERO"), {QStringLiteral("SERIE")});
            for (const char *serie : {"A", "B", "A"}) {
                set->append();
                set->setValue(QStringLiteral("SERIE"), QLatin1String(serie));
                set->setValue(QStringLiteral("NUMERO"), 5); // what the window showed
                set->setValue(QStringLiteral("ESTADO"), QStringLiteral("PENDIENTE"));
                set->setValue(QStringLiteral("ALMACEN"), QStringLiteral("W1"));
                set->post();
            }
        }
        QVERIFY(fw::operacion(otra, [&] { suya->applyUpdates(); }));
        QVERIFY(fw::operacion(db(), [&] { nuestra->applyUpdates(); }));
        QStringList numeros;
        for (int fila = 0; fila < nuestra->rowCount(); ++fila) {
            nuestra->moveTo(fila);
            numeros << nuestra->value("SERIE").toString() + nuestra->value("NUMERO").toString();
        }
        QCOMPARE(numeros, (QStringList{"A7", "B2", "A8"}));
        QCOMPARE(contar("SELECT COUNT(*) FROM ALBARAN_VENTA WHERE SERIE = 'A'"), 5);
        QCOMPARE(contar("SELECT MAX(NUMERO) FROM ALBARAN_VENTA WHERE SERIE = 'B'"), 2);
        QVERIFY(dialogos().errors.isEmpty());
    }

    // A passing conflict is run again by itself and nothing of the failed
    // attempt remains; one that never passes reaches the user in Spanish,
    // with the engine's text only as a detail.
    void reintentos_data()
    {
        QTest::addColumn<long>("codigo");
        QTest::addColumn<int>("fallos");
        QTest::addColumn<bool>("guardado");
        QTest::newRow("conflicto pasajero") << long(fb::codes::UpdateConflict) << 2 << true;
        QTest::newRow("bloqueo mutuo pasajero") << long(fb::codes::Deadlock) << 1 << true;
        QTest::newRow("numero tomado entretanto") << long(fb::codes::UniqueKeyViolation) << 1 << true;
        QTest::newRow("conflicto que no cesa") << long(fb::codes::LockTimeout) << 1000 << false;
    }
    void reintentos()
    {
        QFETCH(long, codigo);
        QFETCH(int, fallos);
        QFETCH(bool, guardado);
        auto familias = conjunto(db(), QStringLiteral("SELECT * FROM FAMILIA"));
        familias->append();
        familias->setValue(QStringLiteral("CODIGO"), QStringLiteral("F3"));
        familias->post();
        int intentos = 0;
        const bool hecho = fw::operacion(db(), [&] {
            ++intentos;
            familias->applyUpdates();
            ui::showNotice(QStringLiteral("Aviso del intento"));
            if (intentos <= fallos)
                throw fb::Error(QStringLiteral("deadlock\nupdate conflicts with concurrent update"), {codigo});
        });
        QCOMPARE(hecho, guardado);
        QCOMPARE(contar("SELECT COUNT(*) FROM FAMILIA WHERE CODIGO = 'F3'"), guardado ? 1 : 0);
        if (guardado) {
            QCOMPARE(intentos, fallos + 1);
            QCOMPARE(dialogos().messages, QStringList{"Aviso del intento"});
            QVERIFY(dialogos().errors.isEmpty());
        } else {
            QVERIFY(intentos > 3);
            QVERIFY(familias->hasPendingChanges());
            QVERIFY(dialogos().messages.isEmpty());
            QCOMPARE(dialogos().errors.size(), 1);
            const QString texto = dialogos().errors.front();
            QVERIFY(texto.startsWith(QStringLiteral("No se han podido guardar los cambios.\nOtro puesto")));
            QVERIFY(texto.contains(QStringLiteral("Detalle: deadlock")));
        }
    }

    // Messages wait for the end of the operation: a refusal's reason is
    // shown when it is refused, a notice of what was done only once stored.
    void mensajesAlTerminar()
    {
        QStringList vistoDentro;
        QVERIFY(!fw::operacion(db(), [&] {
            ui::showNotice(QStringLiteral("Stock negativo"));
            ui::showMessage(QStringLiteral("CLIENTE no existe."));
            vistoDentro = dialogos().messages;
            throw ds::SilentAbort();
        }));
        QVERIFY(vistoDentro.isEmpty());
        QCOMPARE(dialogos().messages, QStringList{"CLIENTE no existe."});
        dialogos().clear();
        QVERIFY(fw::operacion(db(), [&] { ui::showNotice(QStringLiteral("Stock negativo")); }));
        QCOMPARE(dialogos().messages, QStringList{"Stock negativo"});
    }

    // The same row changed by two copies: the second is refused with the
    // conflict's text, keeps the user's change to look at, and once the user
    // gives it up the record set reads the first copy's change again.
    void conflictoReal()
    {
        fb::Connection otra;
        otra.open(db().database());
        auto nuestra = conjunto(db(), QStringLiteral("SELECT * FROM FAMILIA ORDER BY CODIGO"));
        auto suya = conjunto(otra, QStringLiteral("SELECT * FROM FAMILIA ORDER BY CODIGO"));
        suya->edit();
        suya->setValue(QStringLiteral("DESCRIPCION"), QStringLiteral("Suya"));
        QVERIFY(fw::operacion(otra, [&] {
            suya->post();
            suya->applyUpdates();
        }));
        nuestra->edit();
        nuestra->setValue(QStringLiteral("DESCRIPCION"), QStringLiteral("Nuestra"));
        QVERIFY(!fw::operacion(db(), [&] {
            nuestra->post();
            nuestra->applyUpdates();
        }));
        QCOMPARE(dialogos().errors.size(), 1);
        QVERIFY(dialogos().errors.front().contains(QStringLiteral("modificado o eliminado por otro usuario")));
        QCOMPARE(nuestra->state(), ds::State::Edit);
        QCOMPARE(nuestra->value("DESCRIPCION").toString(), QStringLiteral("Nuestra"));
        nuestra->cancel();
        nuestra->refresh();
        QCOMPARE(nuestra->value("DESCRIPCION").toString(), QStringLiteral("Suya"));
        QCOMPARE(contar("SELECT COUNT(*) FROM FAMILIA WHERE DESCRIPCION = 'Suya'"), 1);
    }
};

QTEST_MAIN(TstOperacion)
#include "tst_operacion.moc"
