// The record windows of customers and suppliers over a company database:
// their tabs and commands in each mode, the Buscar buttons, and the lists of
// addresses, contacts and notes that only "Aceptar" stores.
#include "ProgramaPrueba.h"
#include "Controles.h"

#include "framework/widgets/DBEdit.h"
#include "master/TfrmCliente.h"
#include "master/TfrmDireccion.h"
#include "master/TfrmGestionClientes.h"
#include "master/TfrmGestionProveedores.h"
#include "master/TfrmGestionResponsablesCompras.h"
#include "master/TfrmGestionVendedores.h"
#include "master/TfrmNota.h"
#include "master/TfrmPersona.h"
#include "master/TfrmProveedor.h"
#include "platform/dataset/RecordSet.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

using testsupport::pestanas;

using testsupport::escribir;

// Modo lists the three ways a record window is opened. The data-driven tests carry it as a column
// of their data table, which is why it is declared as a metatype below.
enum class Modo { Alta, Modificacion, Consulta };

// Opens a record window in a mode on the row with this code, as its browse
// window would, and shows it.
template<typename Ventana>
void abrirEn(Ventana &w, Modo modo, const QString &codigo)
{
    // Alta calls Nuevo and ignores codigo. The other two modes load the row with that code through
    // Mostrar, and the flag is true only for Modificacion, so Consulta opens the same row with it
    // false.
    if (modo == Modo::Alta)
        w.Nuevo();
    else
        w.Mostrar(codigo, modo == Modo::Modificacion);
    // The window is shown so that isVisible on its buttons reflects the window's own settings; a
    // widget inside a window that was never shown always reports false.
    w.show();
}

} // namespace

// This is placed at global scope, outside the anonymous namespace, so that QTest::addColumn<Modo>
// and QFETCH can store and read the enum in the test data table.
Q_DECLARE_METATYPE(Modo)

class TstVentanasClientes : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    // A new address typed in its own window, opened by the owner's command.
    void nuevaDireccion(QAction *comando, const QString &descripcion)
    {
        // The handler is set up before the command fires, because the address window opens while
        // trigger() runs. The lambda captures descripcion by value, so the text is still valid
        // when that window appears.
        alAbrirse<TfrmDireccion>([descripcion](TfrmDireccion &d) {
            escribir(d.txtDescripcion, descripcion);
            // Accepting hands the address back to the owner's list only; listasDelCliente checks
            // that DIRECCION stays empty until the owner window itself is accepted.
            d.accAceptar->trigger();
        });
        comando->trigger();
    }

private slots:
    // Each test, and each of its data rows, starts a fresh program through arrancar with the same
    // rows: customer C1 with one note and one pending order, salesperson V1, buyer R1, and
    // supplier P1 whose RESPONSABLE is R1.
    void init()
    {
        arrancar();
        ejecutar("INSERT INTO CLIENTE (CODIGO, NOMBRE) VALUES ('C1', 'Uno')");
        // Owned rows point at their owner through the TIPO_DE and DE pair, here 'C' and 'C1'; the
        // later counts filter on the same pair.
        ejecutar("INSERT INTO NOTA (CODIGO, TIPO_DE, DE, ASUNTO) VALUES (1, 'C', 'C1', 'Llamar')");
        // This order is the one row the customer window's order grid shows outside Alta, read back
        // as series and number in one cell.
        ejecutar("INSERT INTO PEDIDO_VENTA (SERIE, NUMERO, CLIENTE, ESTADO) VALUES ('A', 7, 'C1', 'PENDIENTE')");
        ejecutar("INSERT INTO VENDEDOR (CODIGO, NOMBRE) VALUES ('V1', 'Vera')");
        ejecutar("INSERT INTO RESPONSABLE_COMPRAS (CODIGO, NOMBRE) VALUES ('R1', 'Rosa')");
        // P1 starts with R1 as its buyer; buscarGuardaElCodigo clears this before choosing R1
        // again through the search.
        ejecutar("INSERT INTO PROVEEDOR (CODIGO, NOMBRE, RESPONSABLE) VALUES ('P1', 'Prov', 'R1')");
    }
    // parar undoes arrancar after every data row, so nothing one mode stores reaches the next.
    void cleanup()
    {
        parar();
    }

    void fichaDeClientePorModo_data()
    {
        // There are three rows, one per mode, and each one runs the whole check list below.
        QTest::addColumn<Modo>("modo");
        QTest::newRow("alta") << Modo::Alta;
        QTest::newRow("modificacion") << Modo::Modificacion;
        QTest::newRow("consulta") << Modo::Consulta;
    }
    void fichaDeClientePorModo()
    {
        QFETCH(Modo, modo);
        TfrmCliente w(nullptr, true);
        abrirEn(w, modo, QStringLiteral("C1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("DATOS DE CLIENTE"));
        // The captions are compared in order, so moving or renaming a tab breaks this check.
        QCOMPARE(pestanas(w.PageControl1), (QStringList{"DOMICILIO SOCIAL", "CONDICIONES", "BANCO", "DIRECCIONES",
                                                         "PERSONAS", "COMENTARIO", "NOTAS", "DOCUMENTOS"}));
        QCOMPARE(w.PageControl1->currentIndex(), 0);
        // The documents tabs are a nested QTabWidget found by object name; if that name changes,
        // findChild returns null.
        auto *documentos = w.findChild<QTabWidget *>(QStringLiteral("PageControl2"));
        QCOMPARE(pestanas(documentos), (QStringList{"PRESUPUESTOS", "PEDIDOS", "ALBARANES", "FACTURAS", "COBROS"}));
        QCOMPARE(documentos->currentIndex(), 0);
        // The customer's order, by its key, read-only; a new customer has none.
        auto *pedidos = w.findChild<QTableView *>(QStringLiteral("DBGridPEDIDOS"));
        // In Alta the grid has no rows. In the other two modes it holds exactly C1's single order.
        QCOMPARE(pedidos->model()->rowCount(), modo == Modo::Alta ? 0 : 1);
        if (modo != Modo::Alta)
            QCOMPARE(pedidos->model()->index(0, 0).data().toString(), QStringLiteral("A        7"));
        // The grid is read-only in every mode, Modificacion included.
        QCOMPARE(pedidos->editTriggers(), QAbstractItemView::NoEditTriggers);

        const bool alta = modo == Modo::Alta;
        const bool consulta = modo == Modo::Consulta;
        // The code and the balance are editable only while creating a customer.
        QCOMPARE(w.txtCodigo->isEnabled(), alta);
        QCOMPARE(w.txtSaldo->isEnabled(), alta);
        // Cancelar is hidden only in Consulta.
        QCOMPARE(w.btnCancelar->isVisible(), !consulta);
        QCOMPARE(w.BuscarVendedor->isEnabled(), !consulta);
        // C1 was inserted without a VENDEDOR, so in all three modes there is nothing to view;
        // buscarGuardaElCodigo shows this command becoming enabled once a salesperson is chosen.
        QVERIFY(!w.VerVendedor->isEnabled()); // no salesperson yet
        // This lambda finds a QAction child by object name, for the commands the window does not
        // reach through members.
        const auto comando = [&w](const char *nombre) { return w.findChild<QAction *>(QLatin1String(nombre)); };
        QCOMPARE(comando("accDireccionNueva")->isEnabled(), !consulta);
        QVERIFY(!comando("accDireccionVer")->isEnabled()); // no address
        // Notes can be changed only in Modificacion: Alta has no stored note, and Consulta allows
        // no edits.
        QCOMPARE(comando("accNotasModificar")->isEnabled(), !alta && !consulta);
        QCOMPARE(comando("accNotasVer")->isEnabled(), !alta); // the stored note, not in add mode
        // The status tip and the tool tip differ only in the shortcut, which the tool tip adds in
        // parentheses.
        QCOMPARE(comando("accNotasEliminar")->statusTip(), QStringLiteral("Eliminar lanota del cliente"));
        QCOMPARE(comando("accNotasEliminar")->toolTip(), QStringLiteral("Eliminar lanota del cliente (Supr)"));
        // The window is closed with Cancelar so that nothing it holds is written.
        w.accCancelar->trigger();
    }

    void fichaDeProveedorPorModo_data()
    {
        // These are the same three modes as for the customer window.
        QTest::addColumn<Modo>("modo");
        QTest::newRow("alta") << Modo::Alta;
        QTest::newRow("modificacion") << Modo::Modificacion;
        QTest::newRow("consulta") << Modo::Consulta;
    }
    // In view mode the search buttons are gone, not greyed, while the view
    // buttons stay usable; "Articulos" works except while creating.
    void fichaDeProveedorPorModo()
    {
        QFETCH(Modo, modo);
        TfrmProveedor w(nullptr, true);
        // The sentinel text shows whether the callback ran at all. It stays "(ninguno)" when it
        // did not.
        QString articulosDe = QStringLiteral("(ninguno)");
        // The callback records the supplier code it receives. It captures articulosDe by
        // reference, so the check after the click sees what it wrote.
        w.setVerArticulos([&articulosDe](const QString &proveedor) { articulosDe = proveedor; });
        abrirEn(w, modo, QStringLiteral("P1"));
        QCOMPARE(pestanas(w.PageControl1), (QStringList{"DOMICILIO SOCIAL", "CONDICIONES", "DIRECCIONES",
                                                         "PERSONAS CONTACTO", "BANCO", "DOCUMENTOS", "COMENTARIO",
                                                         "NOTAS"}));
        const bool alta = modo == Modo::Alta;
        const bool consulta = modo == Modo::Consulta;
        QCOMPARE(w.txtCodigo->isEnabled(), alta);
        // isHidden reads only the button's own hidden flag, so it is true in Consulta and false
        // otherwise, whether or not the window is on screen.
        for (const char *boton : {"btnBuscarResponsable", "btnBuscarFormaPago"})
            QCOMPARE(w.findChild<QToolButton *>(QLatin1String(boton))->isHidden(), consulta);
        QVERIFY(!w.findChild<QToolButton *>(QStringLiteral("btnVerResponsable"))->isHidden());
        // VerResponsable is disabled only in Alta; in the other modes P1's buyer R1 is loaded.
        QCOMPARE(w.VerResponsable->isEnabled(), !alta);
        QCOMPARE(w.VerArticulos->toolTip(), QStringLiteral("Ver los Articulos del Provedor"));
        QCOMPARE(w.VerArticulos->isEnabled(), !alta);
        w.findChild<QPushButton *>(QStringLiteral("btnArticulos"))->click();
        // In Alta the click leaves the sentinel untouched. Otherwise the callback receives P1.
        QCOMPARE(articulosDe, alta ? QStringLiteral("(ninguno)") : QStringLiteral("P1"));
        w.accCancelar->trigger();
    }

    // A code chosen in the search window is stored and its name shown;
    // closing the search without a choice keeps it.
    void buscarGuardaElCodigo()
    {
        TfrmCliente cliente(nullptr, true);
        abrirEn(cliente, Modo::Modificacion, QStringLiteral("C1"));
        // V1 is the only salesperson, so the row the browse selects and returns is V1.
        alAbrirse<TfrmGestionVendedores>([](TfrmGestionVendedores &g) { g.accSeleccionar->trigger(); });
        cliente.BuscarVendedor->trigger();
        // The stored code is compared trimmed, so any blank padding the field carries does not
        // matter.
        QCOMPARE(cliente.datos().value("VENDEDOR").toString().trimmed(), QStringLiteral("V1"));
        QCOMPARE(cliente.txtNVendedor->text(), QStringLiteral("Vera"));
        // VerVendedor becomes usable once a salesperson is set; fichaDeClientePorModo shows it
        // disabled before that.
        QVERIFY(cliente.VerVendedor->isEnabled());
        // This second search closes the browse with accCerrar, without a choice.
        alAbrirse<TfrmGestionVendedores>([](TfrmGestionVendedores &g) { g.accCerrar->trigger(); });
        cliente.BuscarVendedor->trigger();
        QCOMPARE(cliente.datos().value("VENDEDOR").toString().trimmed(), QStringLiteral("V1"));
        // Cancelar leaves C1's row as it was in the database.
        cliente.accCancelar->trigger();

        // Clearing RESPONSABLE means the count below proves that the search set R1, not init.
        ejecutar("UPDATE PROVEEDOR SET RESPONSABLE = NULL");
        TfrmProveedor proveedor(nullptr, true);
        abrirEn(proveedor, Modo::Modificacion, QStringLiteral("P1"));
        alAbrirse<TfrmGestionResponsablesCompras>(
            [](TfrmGestionResponsablesCompras &g) { g.accSeleccionar->trigger(); });
        proveedor.BuscarResponsable->trigger();
        QCOMPARE(proveedor.datos().value("RESPONSABLE").toString().trimmed(), QStringLiteral("R1"));
        proveedor.accAceptar->trigger();
        // The count reads the database, so it also proves that Aceptar wrote the chosen code.
        QCOMPARE(contar("SELECT COUNT(*) FROM PROVEEDOR WHERE RESPONSABLE = 'R1'"), 1);
    }

    void listasDelCliente_data()
    {
        // The same edits run twice: once closed with Aceptar and once with Cancelar.
        QTest::addColumn<bool>("aceptar");
        QTest::newRow("aceptar") << true;
        QTest::newRow("cancelar") << false;
    }
    // Two addresses added and the note removed reach the database only
    // through "Aceptar"; "Cancelar" leaves it untouched.
    void listasDelCliente()
    {
        QFETCH(bool, aceptar);
        TfrmGestionClientes gestion(nullptr, true);
        gestion.Abrir(TfrmGestionClientes::kSqlClientes, false);
        // This handler runs when accModificar below opens the record window for the browse's
        // current row, which is C1, the only customer.
        alAbrirse<TfrmCliente>([&](TfrmCliente &f) {
            QAction *nueva = f.findChild<QAction *>(QStringLiteral("accDireccionNueva"));
            nuevaDireccion(nueva, QStringLiteral("Almacen"));
            nuevaDireccion(nueva, QStringLiteral("Tienda"));
            // Both additions are in the window's own list, while the check further on shows none
            // in DIRECCION yet.
            QCOMPARE(f.satelites->lista(master::Satelite::Direcciones).rowCount(), 2);
            // A yes is queued before the delete, so the confirmation it asks for is answered.
            dialogos().answer(true);
            f.findChild<QAction *>(QStringLiteral("accNotasEliminar"))->trigger();
            // Exactly one question is asked, with this text, and it uses the question icon.
            QCOMPARE(dialogos().questions, QStringList{"¿Desea eliminar la Nota del cliente?"});
            QCOMPARE(dialogos().questionIcons.front(), ui::Dialogs::Icon::Question);
            QCOMPARE(contar("SELECT COUNT(*) FROM DIRECCION"), 0);
            (aceptar ? f.accAceptar : f.accCancelar)->trigger();
        });
        gestion.accModificar->trigger();
        // With Aceptar both addresses are stored under C1 (TIPO_DE 'C', DE 'C1'); with Cancelar
        // none are.
        QCOMPARE(contar("SELECT COUNT(*) FROM DIRECCION WHERE TIPO_DE = 'C' AND DE = 'C1'"), aceptar ? 2 : 0);
        // C1's note from init is the only note; it is gone only after Aceptar.
        QCOMPARE(contar("SELECT COUNT(*) FROM NOTA"), aceptar ? 0 : 1);
        // DIRECCION was empty, so the two addresses take codes 1 and 2 and MAX is 2. With Cancelar
        // the table has no rows and contar is expected to give 0.
        QCOMPARE(contar("SELECT MAX(CODIGO) FROM DIRECCION"), aceptar ? 2 : 0);
    }

    // The browse window lists; deleting from it asks first and takes the owned rows along.
    void eliminarDesdeLaGestion()
    {
        // This address belongs to supplier P1 (TIPO_DE 'P') and has to disappear with it.
        ejecutar("INSERT INTO DIRECCION (CODIGO, TIPO_DE, DE) VALUES (1, 'P', 'P1')");
        TfrmGestionProveedores gestion(nullptr, true);
        gestion.Abrir(TfrmGestionProveedores::kSqlProveedores, false);
        QCOMPARE(gestion.windowTitle(), QStringLiteral("GESTION DE PROVEEDORES"));
        // The Listar command is shown in this browse.
        QVERIFY(gestion.accListar->isVisible());
        // The yes is queued before the delete asks for confirmation.
        dialogos().answer(true);
        // P1 is the only supplier, so it is the current row that gets deleted.
        gestion.accEliminar->trigger();
        QCOMPARE(dialogos().questions, QStringList{"¿Desea eliminar el Proveedor?"});
        QCOMPARE(contar("SELECT COUNT(*) FROM PROVEEDOR"), 0);
        // P1's address went with it, leaving DIRECCION empty.
        QCOMPARE(contar("SELECT COUNT(*) FROM DIRECCION"), 0);
    }

    void codigoFinalDeUnClienteNuevo_data()
    {
        // An empty value means nothing is typed before adding. "ANTES" is a code typed and
        // confirmed first, then replaced by NUEVO.
        QTest::addColumn<QString>("codigoAlAnadir");
        QTest::newRow("sin codigo todavia") << "";
        QTest::newRow("codigo cambiado despues") << "ANTES";
    }
    // What is added while the new customer has no code yet, or before its
    // code is changed, belongs to it once it is accepted.
    void codigoFinalDeUnClienteNuevo()
    {
        QFETCH(QString, codigoAlAnadir);
        TfrmGestionClientes gestion(nullptr, true);
        gestion.Abrir(TfrmGestionClientes::kSqlClientes, false);
        alAbrirse<TfrmCliente>([&](TfrmCliente &f) {
            // Only the ANTES row types a code before adding. editingFinished is emitted directly
            // so the window handles it as a code the user has finished typing.
            if (!codigoAlAnadir.isEmpty()) {
                escribir(f.txtCodigo, codigoAlAnadir);
                emit f.txtCodigo->editingFinished();
            }
            // One address, one contact and one note are added while the code is still empty or
            // still ANTES.
            nuevaDireccion(f.findChild<QAction *>(QStringLiteral("accDireccionNueva")), QStringLiteral("Almacen"));
            // As with addresses, the contact window's handler is set before accPersonasNueva opens
            // it.
            alAbrirse<TfrmPersona>([](TfrmPersona &p) {
                escribir(p.txtNombre, QStringLiteral("Ana"));
                p.accAceptar->trigger();
            });
            f.findChild<QAction *>(QStringLiteral("accPersonasNueva"))->trigger();
            // The note is accepted exactly as it opens, with nothing typed.
            alAbrirse<TfrmNota>([](TfrmNota &n) { n.accAceptar->trigger(); });
            f.findChild<QAction *>(QStringLiteral("accNotasNueva"))->trigger();
            // The final code is typed only after the three owned rows exist.
            escribir(f.txtCodigo, QStringLiteral("NUEVO"));
            escribir(f.txtNombre, QStringLiteral("Nuevo cliente"));
            f.accAceptar->trigger();
        });
        // accNuevo opens the record window in Alta, and the handler above then does all the work.
        gestion.accNuevo->trigger();
        QCOMPARE(contar("SELECT COUNT(*) FROM CLIENTE WHERE CODIGO = 'NUEVO'"), 1);
        // Both owned tables are checked with the same filter: each must hold exactly one row under
        // NUEVO.
        for (const char *tabla : {"DIRECCION", "PERSONA_CONTACTO"})
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TIPO_DE = 'C' AND DE = 'NUEVO'")
                                .arg(QLatin1String(tabla))),
                     1);
        // The filter on DE keeps C1's note from init out of the count, so 1 is only the new note.
        QCOMPARE(contar("SELECT COUNT(*) FROM NOTA WHERE TIPO_DE = 'C' AND DE = 'NUEVO'"), 1);
    }
};

// QTEST_MAIN creates the application object that widget tests need, then runs every private slot
// in turn.
QTEST_MAIN(TstVentanasClientes)
#include "tst_ventanas_clientes.moc"
