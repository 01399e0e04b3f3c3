// Leaving a record window without "Aceptar", for each kind of window (one
// on its browse window's data module, one with its own, a document with a
// line added): Escape is "Cancelar" and asks before dropping what was
// changed; the system close button stores what was changed (a document asks
// first) and keeps the window open, with everything typed, when the store is
// refused.
#include "ProgramaPrueba.h"

#include "framework/widgets/DBEdit.h"
#include "master/TfrmCliente.h"
#include "master/widgets/PestanaSatelites.h"
#include "platform/dataset/RecordSet.h"
#include "sales/TfrmAlbaranVenta.h"
#include "sales/TfrmLineaAlbaranVenta.h"
#include "warehouse/TfrmFamilia.h"
#include "warehouse/TfrmGestionFamilias.h"
#include "warehouse/TmdlFamilias.h"

#include <QPushButton>
#include <QAction>
#include <QTableView>
#include <QtTest>
#include <memory>

using testsupport::escribir;

namespace {

const QString kPreguntaGuardarDocumento = QStringLiteral("¿Desea guardar el documento y cerrar la ventana?");

bool activar(QWidget &ventana)
{
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    return QTest::qWaitForWindowActive(&ventana);
}

} // namespace

class TstCierreFichas : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    // The window of a kind open in modify mode, and what the change made in
    // it is: a description still in its box (not yet handed to the field), a
    // name handed over, a line added.
    std::unique_ptr<TmdlFamilias> m_familias;
    std::unique_ptr<TfrmRegistro> m_ventana;

    void abrir(const QString &tipo)
    {
        if (tipo == u"prestada") {
            m_familias = std::make_unique<TmdlFamilias>();
            m_familias->Familias.open(TfrmGestionFamilias::kSqlFamilias);
            m_ventana = std::make_unique<TfrmFamilia>(nullptr, true, m_familias.get());
            m_ventana->Mostrar({}, true);
        } else if (tipo == u"propia") {
            m_ventana = std::make_unique<TfrmCliente>(nullptr, true);
            m_ventana->Mostrar(QStringLiteral("C1"), true);
        } else {
            m_ventana = std::make_unique<TfrmAlbaranVenta>(nullptr, true);
            m_ventana->Mostrar(QStringLiteral("A        1"), true);
        }
        QVERIFY(activar(*m_ventana));
    }

    void cambiar(const QString &tipo)
    {
        if (tipo == u"prestada") {
            escribir(static_cast<TfrmFamilia &>(*m_ventana).txtDescripcion, QStringLiteral("Botas"));
        } else if (tipo == u"propia") {
            fw::DBEdit *nombre = static_cast<TfrmCliente &>(*m_ventana).txtNombre;
            escribir(nombre, QStringLiteral("Otro nombre"));
            emit nombre->editingFinished();
        } else {
            auto &albaran = static_cast<TfrmAlbaranVenta &>(*m_ventana);
            alAbrirse<TfrmLineaAlbaranVenta>([](TfrmLineaAlbaranVenta &l) {
                escribir(l.txtArticulo, QStringLiteral("A1"));
                emit l.txtArticulo->editingFinished();
                escribir(l.txtCantidad, QStringLiteral("4"));
                l.accAceptar->trigger();
            });
            albaran.pestanaLineas->accNueva->trigger();
            QVERIFY(activar(albaran)); // back from the line window, as the window system does
        }
    }

    // The change is still on screen.
    bool aLaVista(const QString &tipo) const
    {
        if (tipo == u"prestada")
            return static_cast<TfrmFamilia &>(*m_ventana).txtDescripcion->text() == u"Botas";
        if (tipo == u"propia")
            return static_cast<TfrmCliente &>(*m_ventana).txtNombre->text() == u"Otro nombre";
        return static_cast<TfrmAlbaranVenta &>(*m_ventana).pestanaLineas->rejilla->model()->rowCount() == 2;
    }

    // The change was stored: posted in the browse window's record set (which
    // applies it afterwards), or in the database.
    bool guardado(const QString &tipo)
    {
        if (tipo == u"prestada")
            return m_familias->Familias.value("DESCRIPCION").toString() == u"Botas"
                   && m_familias->Familias.state() == ds::State::Browse;
        if (tipo == u"propia")
            return valor("SELECT NOMBRE FROM CLIENTE WHERE CODIGO = 'C1'").toString() == u"Otro nombre";
        return filasDe("LINEA_ALBARAN_VENTA") == 2
               && valor("SELECT STOCK FROM STOCK WHERE ALMACEN = 'W1' AND ARTICULO = 'A1'").toDouble() == 16.0;
    }

private slots:
    void init()
    {
        arrancar();
        ejecutar("INSERT INTO FAMILIA (CODIGO, DESCRIPCION) VALUES ('F1', 'Zapatos')");
        ejecutar("INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Central')");
        ejecutar("INSERT INTO CLIENTE (CODIGO, NOMBRE, REGIMEN_IVA, RECARGO_EQUIVALENCIA, SALDO)"
                 " VALUES ('C1', 'Uno', 1, 'N', 0)");
        ejecutar("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE, STOCK)"
                 " VALUES ('A1', 'Tornillo', 10, 16, 4, 20)");
        ejecutar("INSERT INTO STOCK (CODIGO, ALMACEN, ARTICULO, STOCK) VALUES (1, 'W1', 'A1', 20)");
        ejecutar("INSERT INTO ALBARAN_VENTA (SERIE, NUMERO, FECHA, ESTADO, CLIENTE, ALMACEN, BASE1)"
                 " VALUES ('A', 1, '2026-12-01', 'PENDIENTE', 'C1', 'W1', 20)");
        ejecutar("INSERT INTO LINEA_ALBARAN_VENTA (CODIGO, ALBARAN, ARTICULO, DESCRIPCION, CANTIDAD, PRECIO, DESCUENTO,"
                 " P_IVA, P_RE) VALUES (1, 'A        1', 'A1', 'Tornillo', 2, 10, 0, 16, 4)");
    }
    void cleanup()
    {
        m_ventana.reset();
        m_familias.reset();
        parar();
    }

    void escape_data();
    void escape();
    void botonCerrar_data();
    void botonCerrar();
    void cierreRechazadoConservaLoEscrito();
    void cancelarConAlgoMalEscrito();
};

void TstCierreFichas::escape_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("cambio");
    QTest::addColumn<bool>("descartar"); // the answer to the question
    for (const char *tipo : {"prestada", "propia", "documento"}) {
        QTest::addRow("%s sin cambios", tipo) << tipo << false << false;
        QTest::addRow("%s, no descartar", tipo) << tipo << true << false;
        QTest::addRow("%s, descartar", tipo) << tipo << true << true;
    }
}

// Escape closes an untouched window at once; with a change it asks (a
// warning), keeps the window as it is on No and drops everything on Yes.
void TstCierreFichas::escape()
{
    QFETCH(QString, tipo);
    QFETCH(bool, cambio);
    QFETCH(bool, descartar);
    abrir(tipo);
    if (cambio)
        cambiar(tipo);
    dialogos().clear();
    dialogos().answer(descartar);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QCOMPARE(dialogos().questions, cambio ? QStringList{TfrmRegistro::kPreguntaDescartar} : QStringList());
    if (cambio)
        QCOMPARE(dialogos().questionIcons.front(), ui::Dialogs::Icon::Warning);
    const bool sigueAbierta = cambio && !descartar;
    QCOMPARE(m_ventana->isVisible(), sigueAbierta);
    if (sigueAbierta) {
        QVERIFY(aLaVista(tipo));
        m_ventana->accCancelar->trigger();
    }
    QVERIFY(!guardado(tipo));
    if (tipo == u"prestada")
        QCOMPARE(m_familias->Familias.state(), ds::State::Browse);
}

void TstCierreFichas::botonCerrar_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("cambio");
    QTest::addColumn<bool>("guardar"); // the answer, when there is a question
    QTest::newRow("prestada") << "prestada" << true << false;
    QTest::newRow("propia") << "propia" << true << false;
    QTest::newRow("documento, guardar") << "documento" << true << true;
    QTest::newRow("documento, no guardar") << "documento" << true << false;
    QTest::newRow("prestada sin cambios") << "prestada" << false << false;
    QTest::newRow("documento sin cambios") << "documento" << false << false;
}

// The close button stores what was changed, as "Aceptar" does, without a
// question; a document asks first, and No leaves it open and unstored. An
// untouched window just closes.
void TstCierreFichas::botonCerrar()
{
    QFETCH(QString, tipo);
    QFETCH(bool, cambio);
    QFETCH(bool, guardar);
    abrir(tipo);
    if (cambio)
        cambiar(tipo);
    dialogos().clear();
    dialogos().answer(guardar);

    m_ventana->close();

    const bool pregunta = cambio && tipo == u"documento";
    QCOMPARE(dialogos().questions, pregunta ? QStringList{kPreguntaGuardarDocumento} : QStringList());
    QCOMPARE(dialogos().errors, QStringList());
    const bool sigueAbierta = pregunta && !guardar;
    QCOMPARE(m_ventana->isVisible(), sigueAbierta);
    QCOMPARE(guardado(tipo), cambio && !sigueAbierta);
    if (sigueAbierta) {
        QVERIFY(aLaVista(tipo));
        m_ventana->accCancelar->trigger();
    }
}

// "Cancelar" clicked while the box with the focus holds what it cannot
// take (a date that is not one): the window is left at once, nothing is
// stored and nothing is said about the box.
void TstCierreFichas::cancelarConAlgoMalEscrito()
{
    abrir(QStringLiteral("documento"));
    auto &albaran = static_cast<TfrmAlbaranVenta &>(*m_ventana);
    albaran.txtFecha->setFocus();
    albaran.txtFecha->selectAll();
    QTest::keyClicks(albaran.txtFecha, QStringLiteral("e"));
    dialogos().clear();

    QTest::mouseClick(albaran.btnCancelar, Qt::LeftButton);

    QCOMPARE(dialogos().errors, QStringList());
    QVERIFY(!albaran.isVisible());
    QCOMPARE(valor("SELECT FECHA FROM ALBARAN_VENTA").toDate(), QDate(2026, 12, 1));
}

// A new customer closed with the close button before it has a code: the
// refusal is shown and the window stays open with the name typed; with the
// code typed the same button stores both.
void TstCierreFichas::cierreRechazadoConservaLoEscrito()
{
    TfrmCliente cliente(nullptr, true);
    cliente.Nuevo();
    QVERIFY(activar(cliente));
    escribir(cliente.txtNombre, QStringLiteral("Sin codigo"));

    QVERIFY(!cliente.close());

    QCOMPARE(dialogos().errors, QStringList{"El campo 'CODIGO' debe tener un valor"});
    QVERIFY(cliente.isVisible());
    QCOMPARE(cliente.modo(), TfrmRegistro::Modo::Annadir);
    QCOMPARE(cliente.txtNombre->text(), QStringLiteral("Sin codigo"));
    QCOMPARE(filasDe("CLIENTE"), 1);

    escribir(cliente.txtCodigo, QStringLiteral("C2"));
    QVERIFY(cliente.close());
    QCOMPARE(valor("SELECT NOMBRE FROM CLIENTE WHERE CODIGO = 'C2'").toString(), QStringLiteral("Sin codigo"));
}

QTEST_MAIN(TstCierreFichas)
#include "tst_cierre_fichas.moc"
