// The companies and users windows over a fresh general database (admin and
// company 01): the company chooser, the company record window with its logo
// and its tabs, and the built-in admin user as the windows show its rules.
#include "database/Contrasenas.h"
#include "Controles.h"
#include "ProgramaPrueba.h"
#include "app/TfrmEmpresa.h"
#include "app/TfrmGestionEmpresas.h"
#include "app/TfrmGestionUsuarios.h"
#include "app/TfrmUsuario.h"
#include "app/TmdlEmpresas.h"
#include "framework/widgets/DBCheckBox.h"
#include "framework/widgets/DBEdit.h"
#include "framework/widgets/DBImage.h"
#include "framework/widgets/DBMemo.h"
#include "platform/dataset/RecordSet.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {

using testsupport::escribir;
using testsupport::pestanas;

} // namespace

// Each test slot runs against the fresh general database that init prepares. The fixture works in
// a fixed order: it uses alAbrirse to queue what to do inside a window of a given type, then
// triggers the command or exec that opens that window, and finally checks the tables with valor
// and contar and the recorded dialogs with dialogos.
class TstVentanasEmpresas : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    void nuevaEmpresa(const QString &codigo, const QString &nombre)
    {
        // Writes the EMPRESA row straight through SQL, without the windows, so a test can start
        // with more companies than the single 01 of the fresh database; the two values bind to the
        // placeholders in order.
        ejecutar(QStringLiteral("INSERT INTO EMPRESA (CODIGO, NOMBRE) VALUES (?, ?)"), {codigo, nombre});
    }

private slots:
    // QtTest calls this before every test function and before every data row, so each row of a
    // data-driven test starts from its own fresh databases.
    void init()
    {
        // The data folder is also the program folder: general.gdb beside
        // the program, and the template the new companies are copied from.
        arrancar(false);
    }
    // Paired with arrancar in init and run after every test function and data row, even one that
    // failed.
    void cleanup()
    {
        parar();
    }

    void gestionEmpresas();
    // Each _data slot supplies the rows that QFETCH reads in the test slot of the same name.
    void elegirEmpresa_data();
    void elegirEmpresa();
    void enterEnLaRejillaDeEmpresas_data();
    void enterEnLaRejillaDeEmpresas();
    void nuevaEmpresaCreaSuBase();
    void codigoDeEmpresaRepetido();
    void modificarEmpresa();
    void logoPegadoDelPortapapeles_data();
    void logoPegadoDelPortapapeles();
    void fichaDeEmpresaConSuModulo();
    void gestionUsuarios();
    void nuevoUsuario();
    void adminNoSeRenombra();
    void eliminarUsuario_data();
    void eliminarUsuario();
    void seleccionarUsuario();
};

void TstVentanasEmpresas::gestionEmpresas()
{
    TfrmGestionEmpresas w(nullptr, true);
    QVERIFY(w.Abrir(TfrmGestionEmpresas::kSqlEmpresas, false));
    QCOMPARE(w.windowTitle(), QStringLiteral("GESTION DE EMPRESAS"));
    QCOMPARE(w.lblTitulo->text(), QStringLiteral("EMPRESAS"));
    QCOMPARE(w.cmbOrden->count(), 2);
    QCOMPARE(w.cmbOrden->itemText(1), QStringLiteral("NOMBRE"));
    QCOMPARE(w.DBGrid1->model()->columnCount(), 2);
    QCOMPARE(w.accNuevo->text(), QStringLiteral("&Nueva"));
    QCOMPARE(w.accNuevo->shortcut(), QKeySequence(QStringLiteral("Alt+N")));
    QVERIFY(!w.accListar->isVisible());
    QCOMPARE(w.accCerrar->statusTip(), QStringLiteral("Cerrar Ventana"));
    // The fresh database holds only company 01, so the grid shows one row.
    QCOMPARE(w.datos().rowCount(), 1);

    // The next confirmation question is primed with a "no", so the delete is declined and the
    // count below stays at 1.
    dialogos().answer(false);
    w.accEliminar->trigger();
    QCOMPARE(dialogos().questions, QStringList{QStringLiteral("¿Desea eliminar la Empresa?")});
    QCOMPARE(contar("SELECT COUNT(*) FROM EMPRESA"), 1);
}

void TstVentanasEmpresas::elegirEmpresa_data()
{
    QTest::addColumn<QStringList>("otras");
    QTest::addColumn<QString>("accion");
    QTest::addColumn<bool>("mostrada");
    QTest::addColumn<QString>("codigo");
    // Row "una sola" adds no company, so the window is never shown and 01 is chosen. Rows
    // "elegida" and "cerrada" add 02, so the window opens, and the row either picks a company or
    // closes with an empty code.
    QTest::newRow("una sola") << QStringList() << "" << false << "01";
    QTest::newRow("elegida") << QStringList{"02"} << "seleccionar" << true << "02";
    QTest::newRow("cerrada") << QStringList{"02"} << "cerrar" << true << "";
}

// The chooser of the start of a session: a single company is chosen without
// showing the window.
void TstVentanasEmpresas::elegirEmpresa()
{
    QFETCH(QStringList, otras);
    QFETCH(QString, accion);
    QFETCH(bool, mostrada);
    QFETCH(QString, codigo);
    for (const QString &otra : otras)
        nuevaEmpresa(otra, QStringLiteral("Empresa ") + otra);
    bool vista = false;
    alAbrirse<TfrmGestionEmpresas>([&](TfrmGestionEmpresas &w) {
        vista = true;
        QVERIFY(w.accSeleccionar->isVisible());
        // Moves to the last row, rowCount() - 1. With 01 and 02 present that is index 1, which the
        // "elegida" row expects to hold 02.
        w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(w.datos().rowCount() - 1, 0));
        (accion == u"seleccionar" ? w.accSeleccionar : w.accCerrar)->trigger();
    });
    // The static chooser returns both the code and the name; the handler above runs only if it
    // actually shows the window.
    const TfrmGestionEmpresas::Eleccion eleccion = TfrmGestionEmpresas::Elegir(nullptr);
    QCOMPARE(vista, mostrada);
    QCOMPARE(eleccion.codigo, codigo);
    // When nothing is chosen the name must be empty too; otherwise the expected name is read back
    // from EMPRESA for the chosen code.
    const QString nombre =
        codigo.isEmpty() ? QString()
                         : valor("SELECT NOMBRE FROM EMPRESA WHERE CODIGO = ?", {codigo}).toString().trimmed();
    QCOMPARE(eleccion.nombre, nombre);
}

void TstVentanasEmpresas::enterEnLaRejillaDeEmpresas_data()
{
    QTest::addColumn<bool>("seleccion");
    QTest::newRow("elección") << true;
    QTest::newRow("gestión") << false;
}

// Enter in the companies grid acts as a double click: it chooses in select
// mode and shows the record otherwise.
void TstVentanasEmpresas::enterEnLaRejillaDeEmpresas()
{
    QFETCH(bool, seleccion);
    nuevaEmpresa(QStringLiteral("02"), QStringLiteral("Segunda"));
    TfrmGestionEmpresas w(nullptr, true);
    w.Abrir(TfrmGestionEmpresas::kSqlEmpresas, seleccion);
    // Stays -1 unless the record window opens, which is how the selection row proves that Enter
    // did not open a record.
    int modoFicha = -1;
    alAbrirse<TfrmEmpresa>([&modoFicha](TfrmEmpresa &f) {
        modoFicha = int(f.modo());
        f.accAceptar->trigger();
    });
    alAbrirse<TfrmGestionEmpresas>([](TfrmGestionEmpresas &g) {
        // Row 1 is the second company added above, so Enter acts on 02.
        g.DBGrid1->setCurrentIndex(g.DBGrid1->model()->index(1, 0));
        QTest::keyClick(g.DBGrid1, Qt::Key_Return);
        // In select mode Enter has already chosen 02 and closed the window. Otherwise it is still
        // open after the record window is accepted, and rejecting it lets exec return in both
        // rows.
        if (g.isVisible())
            g.reject();
    });
    w.exec();
    QCOMPARE(w.CodigoSeleccionado(), seleccion ? QStringLiteral("02") : QString());
    // In management mode Enter must open the record in Ver mode; in select mode no record window
    // opens.
    QCOMPARE(modoFicha, seleccion ? -1 : int(TfrmRegistro::Modo::Ver));
}

void TstVentanasEmpresas::nuevaEmpresaCreaSuBase()
{
    TfrmGestionEmpresas w(nullptr, true);
    w.Abrir(TfrmGestionEmpresas::kSqlEmpresas, false);
    alAbrirse<TfrmEmpresa>([](TfrmEmpresa &f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("DATOS DE EMPRESA"));
        QCOMPARE(f.lblTitulo->text(), QStringLiteral("EMPRESA"));
        QCOMPARE(pestanas(f.PageControl1), (QStringList{"DOMICILIO SOCIAL", "COMENTARIO", "CONFIGURAR"}));
        QCOMPARE(f.PageControl1->currentIndex(), 0);
        QVERIFY(f.txtCodigo->isEnabled());
        QVERIFY(!f.chkRecargoEquivalencia->isChecked()); // a new company starts with "N"
        escribir(f.txtCodigo, QStringLiteral("03"));
        escribir(f.txtNombre, QStringLiteral("Tercera"));
        escribir(f.txtCodPostal, QStringLiteral("28001"));
        // The signal is emitted directly so the postal-code lookup runs, and 28001 must fill the
        // province box with Madrid before the company is saved.
        f.txtCodPostal->editingFinished();
        QCOMPARE(f.txtProvincia->text(), QStringLiteral("Madrid"));
        // Return inside the memo inserts a line break, so the stored text must be "Linea
        // uno\nLinea dos".
        QTest::keyClicks(f.memObservaciones, QStringLiteral("Linea uno"));
        QTest::keyClick(f.memObservaciones, Qt::Key_Return);
        QTest::keyClicks(f.memObservaciones, QStringLiteral("Linea dos"));
        f.accAceptar->trigger();
    });
    w.accNuevo->trigger();
    QCOMPARE(valor("SELECT NOMBRE FROM EMPRESA WHERE CODIGO = '03'").toString().trimmed(), QStringLiteral("Tercera"));
    QCOMPARE(valor("SELECT REC_EQUIVALENCIA FROM EMPRESA WHERE CODIGO = '03'").toString(), QStringLiteral("N"));
    QCOMPARE(valor("SELECT OBSERVACIONES FROM EMPRESA WHERE CODIGO = '03'").toString(),
             QStringLiteral("Linea uno\nLinea dos"));
    QCOMPARE(valor("SELECT PROVINCIA FROM EMPRESA WHERE CODIGO = '03'").toString(), QStringLiteral("Madrid"));
    // Accepting a new company also creates its own database file, at the path nombreBaseEmpresa
    // builds from the code.
    QVERIFY(QFileInfo::exists(w.mdlEmpresas->nombreBaseEmpresa(QStringLiteral("03"))));
    // The grid now lists both 01 and 03.
    QCOMPARE(w.datos().rowCount(), 2);
}

void TstVentanasEmpresas::codigoDeEmpresaRepetido()
{
    TfrmGestionEmpresas w(nullptr, true);
    w.Abrir(TfrmGestionEmpresas::kSqlEmpresas, false);
    bool sigueAbierta = false;
    alAbrirse<TfrmEmpresa>([&sigueAbierta](TfrmEmpresa &f) {
        escribir(f.txtCodigo, QStringLiteral("01"));
        // 01 already exists, so Aceptar must refuse with a message and leave the window open.
        // Cancelar is then needed to close it so that the accNuevo trigger returns.
        f.accAceptar->trigger();
        sigueAbierta = f.isVisible();
        f.accCancelar->trigger();
    });
    w.accNuevo->trigger();
    QVERIFY(sigueAbierta);
    QCOMPARE(dialogos().messages.value(0), QStringLiteral("El CODIGO Ya Existe."));
    // The refused code adds no row, either to the table or to the grid.
    QCOMPARE(contar("SELECT COUNT(*) FROM EMPRESA"), 1);
    QCOMPARE(w.datos().rowCount(), 1);
}

// In modify mode the code box stays enabled, and the read-only code field
// refuses a change; the CONFIGURAR tab sets the surcharge flag.
void TstVentanasEmpresas::modificarEmpresa()
{
    TfrmGestionEmpresas w(nullptr, true);
    w.Abrir(TfrmGestionEmpresas::kSqlEmpresas, false);
    alAbrirse<TfrmEmpresa>([this](TfrmEmpresa &f) {
        QVERIFY(f.txtCodigo->isEnabled());
        escribir(f.txtCodigo, QStringLiteral("09"));
        // The signal is emitted by hand to run the field check, which reports the error and puts
        // the box back to 01.
        f.txtCodigo->editingFinished();
        QCOMPARE(dialogos().errors, QStringList{QStringLiteral("El campo 'CODIGO' no puede ser modificado")});
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("01"));
        // Index 2 is the CONFIGURAR tab, following the tab order checked in
        // nuevaEmpresaCreaSuBase.
        f.PageControl1->setCurrentIndex(2);
        // Company 01 starts with "N", so one click must store "S".
        f.chkRecargoEquivalencia->click();
        escribir(f.txtDatosRegistrales, QStringLiteral("Registro Mercantil"));
        f.accAceptar->trigger();
    });
    w.accModificar->trigger();
    QCOMPARE(valor("SELECT REC_EQUIVALENCIA FROM EMPRESA WHERE CODIGO = '01'").toString(), QStringLiteral("S"));
    QCOMPARE(valor("SELECT DATOS_REGISTRALES FROM EMPRESA WHERE CODIGO = '01'").toString(),
             QStringLiteral("Registro Mercantil"));
    // The refused change of code must not leave a row under 09.
    QCOMPARE(contar("SELECT COUNT(*) FROM EMPRESA WHERE CODIGO = '09'"), 0);
}

void TstVentanasEmpresas::logoPegadoDelPortapapeles_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<bool>("guardado");
    // The comando column holds the objectName of the action that the test finds with findChild.
    // Modificar must show and store the pasted logo; Ver must accept neither, so the size stays an
    // invalid QSize and LOGO stays empty.
    QTest::newRow("modificar") << "accModificar" << true;
    QTest::newRow("ver") << "accVer" << false;
}

void TstVentanasEmpresas::logoPegadoDelPortapapeles()
{
    QFETCH(QString, comando);
    QFETCH(bool, guardado);
    // A 40×20 solid red image is placed on the clipboard for the Ctrl+V below.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QApplication::clipboard()->setImage(logo);

    TfrmGestionEmpresas w(nullptr, true);
    w.Abrir(TfrmGestionEmpresas::kSqlEmpresas, false);
    QSize mostrada;
    alAbrirse<TfrmEmpresa>([&mostrada](TfrmEmpresa &f) {
        // The logo widget needs the focus for the Ctrl+V key press to reach it.
        f.imgLogo->setFocus();
        QTest::keyClick(f.imgLogo, Qt::Key_V, Qt::ControlModifier);
        // The size is recorded only if the paste took effect; in Ver mode the image stays null.
        if (!f.imgLogo->imagen().isNull())
            mostrada = f.imgLogo->imagen().size();
        f.accAceptar->trigger();
    });
    w.findChild<QAction *>(comando)->trigger();
    QCOMPARE(mostrada, guardado ? logo.size() : QSize());
    const QByteArray blob = valor("SELECT LOGO FROM EMPRESA WHERE CODIGO = '01'").toByteArray();
    QCOMPARE(blob.isEmpty(), !guardado);
    if (guardado) {
        // The stored blob is decoded again, and its size and a sample pixel must match the red
        // image that was pasted.
        const QImage guardada = QImage::fromData(blob);
        QCOMPARE(guardada.size(), logo.size());
        QCOMPARE(guardada.pixelColor(5, 5), QColor(Qt::red));
    }
}

// Opened on its own (a "Ver" from elsewhere), the record window reopens the
// row by its code and its own data module applies on "Aceptar".
void TstVentanasEmpresas::fichaDeEmpresaConSuModulo()
{
    TfrmEmpresa f(nullptr, true);
    // Built alone, the record window is not sharing a manager's data module, so it has to open and
    // apply its own.
    QVERIFY(!f.ModuloCompartido);
    f.Mostrar(QStringLiteral("01"), true);
    // The record window reopens exactly the one row with code 01.
    QCOMPARE(f.datos().rowCount(), 1);
    escribir(f.txtRazonSocial, QStringLiteral("Demostracion S.L."));
    f.accAceptar->trigger();
    QCOMPARE(valor("SELECT RAZON_SOCIAL FROM EMPRESA WHERE CODIGO = '01'").toString(),
             QStringLiteral("Demostracion S.L."));
}

void TstVentanasEmpresas::gestionUsuarios()
{
    TfrmGestionUsuarios w(nullptr, true);
    QVERIFY(w.Abrir(QStringLiteral("SELECT * FROM USUARIO ORDER BY NOMBRE"), false));
    QCOMPARE(w.windowTitle(), QStringLiteral("GESTION DE USUARIOS"));
    QCOMPARE(w.lblTitulo->text(), QStringLiteral("USUARIOS"));
    // The users window offers a single ordering, by NOMBRE, and a single grid column.
    QCOMPARE(w.cmbOrden->count(), 1);
    QCOMPARE(w.cmbOrden->itemText(0), QStringLiteral("NOMBRE"));
    QCOMPARE(w.DBGrid1->model()->columnCount(), 1);
    QCOMPARE(w.accNuevo->text(), QStringLiteral("&Nuevo"));
    QCOMPARE(w.accRefrescar->text(), QStringLiteral("Refrescar"));
    QCOMPARE(w.accCerrar->text(), QStringLiteral("Cerrar"));
    QVERIFY(!w.accListar->isVisible());
}

void TstVentanasEmpresas::nuevoUsuario()
{
    TfrmGestionUsuarios w(nullptr, true);
    w.Abrir(QStringLiteral("SELECT * FROM USUARIO ORDER BY NOMBRE"), false);
    alAbrirse<TfrmUsuario>([](TfrmUsuario &f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("DATOS DE USUARIO"));
        QCOMPARE(f.lblTitulo->text(), QStringLiteral("USUARIO"));
        QVERIFY(f.PageControl1->isHidden());
        QCOMPARE(f.txtContrasena->echoMode(), QLineEdit::Password);
        escribir(f.txtNombre, QStringLiteral("ana"));
        escribir(f.txtContrasena, QStringLiteral("secreta"));
        f.accAceptar->trigger();
    });
    w.accNuevo->trigger();
    // The built-in admin holds code 1, so the first added user is expected to get 2.
    QCOMPARE(valor("SELECT CODIGO FROM USUARIO WHERE NOMBRE = 'ana'").toInt(), 2);
    const QVariant guardada = valor("SELECT CONTRASENA FROM USUARIO WHERE NOMBRE = 'ana'");
    // The password must be stored in its ciphered form. If the check fails, the stored value is
    // printed to help find the cause.
    QVERIFY2(db::esContrasenaCifrada(guardada), qPrintable(guardada.toString()));
    QCOMPARE(db::comprobarContrasena(QStringLiteral("secreta"), guardada), db::Comprobacion::Coincide);

    // Opened again, the box shows nothing of what is stored; left empty, the
    // password stays.
    w.Abrir(QStringLiteral("SELECT * FROM USUARIO WHERE NOMBRE = 'ana'"), false);
    alAbrirse<TfrmUsuario>([](TfrmUsuario &f) {
        QCOMPARE(f.txtContrasena->text(), QString());
        QVERIFY(!f.txtContrasena->isReadOnly());
        escribir(f.txtNombre, QStringLiteral("anabel"));
        f.accAceptar->trigger();
    });
    w.accModificar->trigger();
    // Leaving the box empty keeps the stored value exactly as it was, not a cipher of an empty
    // password.
    QCOMPARE(valor("SELECT CONTRASENA FROM USUARIO WHERE NOMBRE = 'anabel'"), guardada);
}

void TstVentanasEmpresas::adminNoSeRenombra()
{
    TfrmGestionUsuarios w(nullptr, true);
    w.Abrir(QStringLiteral("SELECT * FROM USUARIO ORDER BY NOMBRE"), false);
    alAbrirse<TfrmUsuario>([](TfrmUsuario &f) {
        escribir(f.txtNombre, QStringLiteral("jefe"));
        // Emitting the signal runs the field check, which refuses the rename of admin and restores
        // the name.
        f.txtNombre->editingFinished();
        QCOMPARE(f.txtNombre->text(), QStringLiteral("admin"));
        escribir(f.txtContrasena, QStringLiteral("nueva"));
        f.accAceptar->trigger();
    });
    w.accModificar->trigger();
    QCOMPARE(dialogos().errors, QStringList{QStringLiteral("El campo 'NOMBRE' no puede ser modificado")});
    // The rename is refused, but the new password for admin is still saved with the same Aceptar.
    QCOMPARE(db::comprobarContrasena(QStringLiteral("nueva"), valor("SELECT CONTRASENA FROM USUARIO WHERE CODIGO = 1")),
             db::Comprobacion::Coincide);
    QCOMPARE(valor("SELECT NOMBRE FROM USUARIO WHERE CODIGO = 1").toString().trimmed(), QStringLiteral("admin"));
}

void TstVentanasEmpresas::eliminarUsuario_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<int>("quedan");
    // Both rows ask the question. Admin is refused with a message, so admin and pepe remain (2);
    // pepe is deleted without a message, which leaves 1.
    QTest::newRow("admin") << "admin" << "EL usuario ADMIN no se puede eliminar." << 2;
    QTest::newRow("otro") << "pepe" << "" << 1;
}

void TstVentanasEmpresas::eliminarUsuario()
{
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    QFETCH(int, quedan);
    // Adds a second user, pepe, next to admin, so there is something that can be deleted.
    ejecutar(QStringLiteral("INSERT INTO USUARIO (CODIGO, NOMBRE) VALUES (2, 'pepe')"));
    TfrmGestionUsuarios w(nullptr, true);
    w.Abrir(QStringLiteral("SELECT * FROM USUARIO ORDER BY NOMBRE"), false);
    // The name in the locate box moves the grid to that user, which accEliminar then acts on.
    w.txtLocalizar->setText(nombre);
    // The confirmation is answered "yes", so the only thing that can stop the delete is the rule
    // that protects admin.
    dialogos().answer(true);
    w.accEliminar->trigger();
    QCOMPARE(dialogos().questions, QStringList{QStringLiteral("¿Desea eliminar el Usuario?")});
    QCOMPARE(dialogos().messages.value(0), mensaje);
    QCOMPARE(w.datos().rowCount(), quedan);
    QCOMPARE(contar("SELECT COUNT(*) FROM USUARIO"), quedan);
}

void TstVentanasEmpresas::seleccionarUsuario()
{
    TfrmGestionUsuarios w(nullptr, true);
    w.Abrir(QStringLiteral("SELECT * FROM USUARIO ORDER BY NOMBRE"), true);
    QVERIFY(w.CodigoSeleccionado().isEmpty()); // only the companies window chooses by itself
    // Select is triggered on the current row; admin is the only user, so the code must be "1" and
    // the name "admin".
    alAbrirse<TfrmGestionUsuarios>([](TfrmGestionUsuarios &g) { g.accSeleccionar->trigger(); });
    w.exec();
    QCOMPARE(w.CodigoSeleccionado(), QStringLiteral("1"));
    QCOMPARE(w.NombreSeleccionado(), QStringLiteral("admin"));
}

// Unlike the server test, this one needs a full QApplication, because it uses widgets and the
// clipboard.
QTEST_MAIN(TstVentanasEmpresas)
#include "tst_ventanas_empresas.moc"
