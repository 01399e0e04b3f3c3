/*
 * Drives the startup windows through Qt Test: the data-link dialog, Enter moving focus like Tab,
 * the about box, the splash window, and the main window's close question and about action. Each
 * data-link test builds an EnlaceDatos, which gives the dialog its own temporary program folder so
 * the files it writes can be read back or shown to be absent. Tests that expect messages or
 * questions create a testsupport::ScriptedDialogs before the window. Its recorded lists are then
 * compared with what should have been shown. Keyboard tests activate their window first, so
 * setFocus and key clicks act on it.
 */
#include "Controles.h"
#include "ScriptedDialogs.h"

#include "app/Configuracion.h"
#include "app/TfrmAcerca.h"
#include "app/TfrmEnlaceDatos.h"
#include "app/TfrmInicio.h"
#include "app/TfrmPrincipal.h"
#include "platform/ui/widgets/EnterAsTab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using testsupport::control;

// Gathers every label's text in the order findChildren yields them, so comparing with a fixed list
// also checks the labels' order.
QStringList textos(const QWidget &ventana)
{
    QStringList lista;
    for (const QLabel *label : ventana.findChildren<QLabel *>())
        lista << label->text();
    return lista;
}

bool centradaEnPantalla(const QWidget &ventana)
{
    // Measured against the primary screen's available area, not its full geometry, so a taskbar
    // shifts the expected centre.
    const QPoint diferencia =
        ventana.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    // One pixel of total offset is accepted, for centres that integer halving of an odd size
    // rounds one way or the other.
    return diferencia.manhattanLength() <= 1;
}

// Shows a window and makes it the active one, so it takes the keyboard focus.
bool activar(QWidget &ventana)
{
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    // False when the window does not become active within Qt Test's timeout; callers turn that
    // into a failure with QVERIFY.
    return QTest::qWaitForWindowActive(&ventana);
}

// The data-path dialog on a program folder of its own.
struct EnlaceDatos
{
    QTemporaryDir programa;
    // Members initialise in declaration order. The folder must exist before Configuracion takes
    // its path, with a trailing slash. The dialog is built on that configuration before its
    // controls are looked up.
    Configuracion configuracion{programa.path() + u'/'};
    TfrmEnlaceDatos dialogo{configuracion};
    // Looked up by object name. enlaceDatosControles checks that all five were found, which the
    // other tests then take for granted.
    QLineEdit *txtEquipo = control<QLineEdit>(dialogo, "txtEquipo");
    QLineEdit *txtPath = control<QLineEdit>(dialogo, "txtPath");
    QLineEdit *txtUsuario = control<QLineEdit>(dialogo, "txtUsuario");
    QLineEdit *txtClave = control<QLineEdit>(dialogo, "txtClave");
    QPushButton *btnOk = control<QPushButton>(dialogo, "btnOk");

    // The configuration file's bytes, or an empty array when it was never written, which is how
    // enlaceDatosOk expresses not written.
    QByteArray config() const { return leer(configuracion.fichero()); }
    // The same for the server account file, which only a named server causes to be written.
    QByteArray servidor() const { return leer(configuracion.ficheroServidor()); }

    static QByteArray leer(const QString &fichero)
    {
        QFile file(fichero);
        // A file that cannot be opened reads as a null array. Qt compares that equal to an empty
        // one, so a missing file and an empty file are not told apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// One control of each kind, for the Enter key.
QWidget *nuevoControl(const QString &tipo)
{
    if (tipo == u"línea")
        return new QLineEdit;
    if (tipo == u"número")
        return new QSpinBox;
    if (tipo == u"fecha")
        return new QDateEdit;
    if (tipo == u"pestañas") {
        auto *tabs = new QTabBar;
        tabs->addTab(QStringLiteral("Uno"));
        tabs->addTab(QStringLiteral("Dos"));
        return tabs;
    }
    if (tipo == u"memo")
        return new QPlainTextEdit;
    if (tipo == u"botón")
        return new QPushButton(QStringLiteral("Botón"));
    if (tipo == u"casilla")
        return new QCheckBox(QStringLiteral("Casilla"));
    // Any name not matched above, including plain "combo", yields a non-editable combo; only
    // "combo editable" makes it editable.
    auto *combo = new QComboBox;
    combo->setEditable(tipo == u"combo editable");
    combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
    return combo;
}

} // namespace

class TstVentanasInicio : public QObject
{
    Q_OBJECT

private slots:
    void enlaceDatosControles();
    void enlaceDatosSinRuta_data();
    void enlaceDatosSinRuta();
    void enlaceDatosOk_data();
    void enlaceDatosOk();
    void enlaceDatosServidorSinCuenta_data();
    void enlaceDatosServidorSinCuenta();
    void enlaceDatosCerradoSinOk();
    void enlaceDatosEnterPasaAlCampoSiguiente();
    void enterSegunElControl_data();
    void enterSegunElControl();
    void enterPasaPorAltoLoQueNoSeEscribe_data();
    void enterPasaPorAltoLoQueNoSeEscribe();
    void enterNoSaleDeLaVentanaHija();

    void acerca();
    void inicio();
    void principalPreguntaAlCerrar_data();
    void principalPreguntaAlCerrar();
    void principalAbreAcerca();
};

void TstVentanasInicio::enlaceDatosControles()
{
    EnlaceDatos e;
    QCOMPARE(e.dialogo.objectName(), QStringLiteral("TfrmEnlaceDatos"));
    QCOMPARE(e.dialogo.windowTitle(), QStringLiteral("ENLACE DATOS"));
    QVERIFY(e.dialogo.isModal());
    QVERIFY(e.txtEquipo && e.txtPath && e.txtUsuario && e.txtClave && e.btnOk);
    QCOMPARE(e.btnOk->text(), QStringLiteral("OK"));
    // Compared as an ordered list, so reordering the labels fails this even if every text stays.
    QCOMPARE(textos(e.dialogo), (QStringList{QStringLiteral("NOMBRE EQUIPO SERVIDOR"),
                                             QStringLiteral("RUTA COMPLETA DE DATOS (GENERAL.GDB)"),
                                             QStringLiteral("USUARIO DEL SERVIDOR"),
                                             QStringLiteral("CONTRASEÑA DEL SERVIDOR")}));
    QCOMPARE(e.txtClave->echoMode(), QLineEdit::Password);
    // The account boxes take input only while a server is named.
    QVERIFY(!e.txtUsuario->isEnabled() && !e.txtClave->isEnabled());
    // Setting the text alone is enough to enable both boxes; no key press or focus change is
    // involved.
    e.txtEquipo->setText(QStringLiteral("SRV"));
    QVERIFY(e.txtUsuario->isEnabled() && e.txtClave->isEnabled());
}

void TstVentanasInicio::enlaceDatosSinRuta_data()
{
    // An empty path and one of only blanks are both treated as no path.
    QTest::addColumn<QString>("ruta");
    QTest::newRow("vacía") << QString();
    QTest::newRow("sólo blancos") << QStringLiteral("   ");
}

void TstVentanasInicio::enlaceDatosSinRuta()
{
    QFETCH(QString, ruta);
    testsupport::ScriptedDialogs dialogs;
    EnlaceDatos e;
    QVERIFY(activar(e.dialogo));
    e.txtEquipo->setText(QStringLiteral("SRV"));
    e.txtPath->setText(ruta);

    QTest::mouseClick(e.btnOk, Qt::LeftButton);

    // Only the path message appears, although a server is named and no account given, so the path
    // is validated before the account.
    QCOMPARE(dialogs.shown, QStringList{QStringLiteral("msg:Especifique la ruta a los daots")});
    QVERIFY(e.dialogo.isVisible());
    // Refusing leaves no configuration file behind.
    QVERIFY(!e.configuracion.existe());
}

void TstVentanasInicio::enlaceDatosOk_data()
{
    QTest::addColumn<QString>("equipo");
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QByteArray>("fichero");
    QTest::addColumn<QByteArray>("servidor"); // servidor.dat; null: not written

    // With a server, the path is written as server, colon, path and a closing slash, and the
    // account goes to the separate server file.
    QTest::newRow("servidor") << "SRV" << "/datos" << QByteArray("[Ruta Datos]\nRuta Datos=SRV:/datos/\n")
                              << QByteArray("[Servidor]\nUsuario=VANTREL\nClave=clave secreta\n");
    QTest::newRow("local") << "" << "D:/F" << QByteArray("[Ruta Datos]\nRuta Datos=D:/F/\n") << QByteArray();
    // A slash is appended whatever the path ends with, so "/datos/" is stored as "/datos//".
    QTest::newRow("ruta acabada en /") << "" << "/datos/" << QByteArray("[Ruta Datos]\nRuta Datos=/datos//\n")
                                       << QByteArray();
}

void TstVentanasInicio::enlaceDatosOk()
{
    QFETCH(QString, equipo);
    QFETCH(QString, ruta);
    QFETCH(QByteArray, fichero);
    QFETCH(QByteArray, servidor);
    testsupport::ScriptedDialogs dialogs;
    EnlaceDatos e;
    QVERIFY(activar(e.dialogo));
    // For the local rows this types nothing, so the account boxes stay disabled.
    QTest::keyClicks(e.txtEquipo, equipo);
    QTest::keyClicks(e.txtPath, ruta);
    // The account is typed only where naming the server enabled its boxes; the local rows expect
    // no server file.
    if (e.txtUsuario->isEnabled()) {
        QTest::keyClicks(e.txtUsuario, QStringLiteral("VANTREL"));
        QTest::keyClicks(e.txtClave, QStringLiteral("clave secreta"));
    }

    QTest::mouseClick(e.btnOk, Qt::LeftButton);

    QCOMPARE(e.config(), fichero);
    QCOMPARE(e.servidor(), servidor);
    QVERIFY(!e.dialogo.isVisible());
    // The dialog must close by accepting, not merely by hiding.
    QCOMPARE(e.dialogo.result(), int(QDialog::Accepted));
    QCOMPARE(dialogs.shown, QStringList());
}

void TstVentanasInicio::enlaceDatosServidorSinCuenta_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("foco");
    // foco names the box that should hold the focus afterwards: the first missing one, user before
    // password. A user of blanks counts as missing.
    QTest::newRow("sin nada") << "" << "" << "txtUsuario";
    QTest::newRow("sin contraseña") << "SYSDBA" << "" << "txtClave";
    QTest::newRow("sin usuario") << "  " << "x" << "txtUsuario";
}

// A server without its account would refuse every start: nothing is
// written and the dialog stays on the missing box.
void TstVentanasInicio::enlaceDatosServidorSinCuenta()
{
    QFETCH(QString, usuario);
    QFETCH(QString, clave);
    QFETCH(QString, foco);
    testsupport::ScriptedDialogs dialogs;
    EnlaceDatos e;
    QVERIFY(activar(e.dialogo));
    e.txtEquipo->setText(QStringLiteral("SRV"));
    e.txtPath->setText(QStringLiteral("/datos"));
    e.txtUsuario->setText(usuario);
    e.txtClave->setText(clave);

    QTest::mouseClick(e.btnOk, Qt::LeftButton);

    QCOMPARE(dialogs.shown, QStringList{QStringLiteral(
                                "msg:Indique el usuario y la contraseña con que se entra en el servidor de datos")});
    QVERIFY(e.dialogo.isVisible());
    QVERIFY(!e.configuracion.existe());
    QVERIFY(!QFile::exists(e.configuracion.ficheroServidor()));
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), foco);
}

void TstVentanasInicio::enlaceDatosCerradoSinOk()
{
    testsupport::ScriptedDialogs dialogs;
    EnlaceDatos e;
    QVERIFY(activar(e.dialogo));
    e.txtEquipo->setText(QStringLiteral("SRV"));
    e.txtPath->setText(QStringLiteral("/datos"));

    // Escape closes the dialog without validating: the filled fields are dropped and no message
    // appears.
    QTest::keyClick(e.txtPath, Qt::Key_Escape);

    QVERIFY(!e.dialogo.isVisible());
    QVERIFY(!e.configuracion.existe());
    QCOMPARE(dialogs.shown, QStringList());
}

// Enter in a field moves on to the next field, passing over the buttons,
// without pressing OK; on the button it presses it.
void TstVentanasInicio::enlaceDatosEnterPasaAlCampoSiguiente()
{
    testsupport::ScriptedDialogs dialogs;
    EnlaceDatos e;
    QVERIFY(activar(e.dialogo));
    e.txtEquipo->setFocus();

    QTest::keyClick(e.txtEquipo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), e.txtPath);
    // Keypad Enter behaves like Return. From the path it wraps to the first field, passing the
    // disabled account boxes and the OK button.
    QTest::keyClick(e.txtPath, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), e.txtEquipo);
    QVERIFY(e.dialogo.isVisible());
    QCOMPARE(dialogs.shown, QStringList());

    e.btnOk->setFocus();
    // On the button, Enter presses it, so validation runs and complains about the empty path.
    QTest::keyClick(e.btnOk, Qt::Key_Return);
    QCOMPARE(dialogs.shown, QStringList{QStringLiteral("msg:Especifique la ruta a los daots")});
}

void TstVentanasInicio::enterSegunElControl_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("avanza");

    // Enter on these moves the focus on to the next box.
    for (const char *tipo : {"línea", "número", "fecha", "pestañas", "combo", "casilla"})
        QTest::newRow(tipo) << QString::fromUtf8(tipo) << true;
    // These keep Enter for themselves, so the focus must stay where it is.
    for (const char *tipo : {"memo", "combo editable", "botón"})
        QTest::newRow(tipo) << QString::fromUtf8(tipo) << false;
}

void TstVentanasInicio::enterSegunElControl()
{
    QFETCH(QString, tipo);
    QFETCH(bool, avanza);
    QWidget ventana;
    auto *layout = new QVBoxLayout(&ventana);
    // Added after the control in the layout, so it comes next in focus order.
    QWidget *control = nuevoControl(tipo);
    auto *siguiente = new QLineEdit;
    layout->addWidget(control);
    layout->addWidget(siguiente);
    ui::EnterAsTab::install(&ventana);
    QVERIFY(activar(ventana));
    control->setFocus();
    QWidget *enfocado = QApplication::focusWidget();
    // Some controls hand the focus to an inner widget, so a descendant is accepted and the key
    // goes to whichever widget holds the focus.
    QVERIFY(enfocado == control || control->isAncestorOf(enfocado));

    QTest::keyClick(enfocado, Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget() == siguiente, avanza);
}

void TstVentanasInicio::enterPasaPorAltoLoQueNoSeEscribe_data()
{
    QTest::addColumn<QString>("tipo");
    // The tab bar is passed over here, although enterSegunElControl shows that Enter on a focused
    // tab bar moves on.
    for (const char *tipo : {"botón", "solo lectura", "desactivada", "imagen", "pestañas"})
        QTest::newRow(tipo) << QString::fromUtf8(tipo);
}

// Between two boxes, Enter passes over whatever takes no typing, where Tab
// would stop.
void TstVentanasInicio::enterPasaPorAltoLoQueNoSeEscribe()
{
    QFETCH(QString, tipo);
    QWidget ventana;
    auto *layout = new QVBoxLayout(&ventana);
    auto *primera = new QLineEdit;
    QWidget *enMedio = nullptr;
    // One QLineEdit covers both cases: read-only but enabled, or disabled but not read-only.
    if (tipo == u"solo lectura" || tipo == u"desactivada") {
        auto *caja = new QLineEdit(QStringLiteral("fija"));
        caja->setReadOnly(tipo == u"solo lectura");
        caja->setEnabled(tipo != u"desactivada");
        enMedio = caja;
    } else if (tipo == u"imagen") {
        enMedio = new QFrame; // a picture box takes the focus to paste into
        enMedio->setFocusPolicy(Qt::StrongFocus);
        enMedio->setMinimumSize(40, 40);
    } else {
        enMedio = nuevoControl(tipo);
    }
    auto *ultima = new QLineEdit;
    for (QWidget *w : {static_cast<QWidget *>(primera), enMedio, static_cast<QWidget *>(ultima)})
        layout->addWidget(w);
    ui::EnterAsTab::install(&ventana);
    QVERIFY(activar(ventana));
    primera->setFocus();

    QTest::keyClick(primera, Qt::Key_Return);

    // A single press must reach the last box, skipping the middle control entirely.
    QCOMPARE(QApplication::focusWidget(), ultima);
}

// After the last field of a child window Enter goes back to its first
// field, never into another child window.
void TstVentanasInicio::enterNoSaleDeLaVentanaHija()
{
    QMdiArea area;
    QList<QLineEdit *> campos;
    // Two child windows of two boxes each: campos[0] and campos[1] belong to the first, campos[2]
    // and campos[3] to the second.
    for (int i = 0; i < 2; ++i) {
        auto *hija = new QWidget;
        auto *layout = new QVBoxLayout(hija);
        for (int j = 0; j < 2; ++j) {
            campos << new QLineEdit;
            layout->addWidget(campos.back());
        }
        // Installed on each child window separately, which is the boundary the test checks.
        ui::EnterAsTab::install(hija);
        area.addSubWindow(hija);
    }
    QVERIFY(activar(area));
    campos[1]->setFocus();

    // campos[1] is the last box of the first child; Enter must wrap to campos[0] rather than reach
    // campos[2].
    QTest::keyClick(campos[1], Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), campos[0]);
}

void TstVentanasInicio::acerca()
{
    TfrmAcerca acerca;
    QCOMPARE(acerca.windowTitle(), QStringLiteral("Acerca de..."));
    QVERIFY(acerca.isModal());
    QVERIFY(textos(acerca).contains(QStringLiteral("VANTREL FACTURACION")));
    QVERIFY(textos(acerca).contains(QStringLiteral("Versión 1.0.1")));
    auto *btnOk = control<QPushButton>(acerca, "btnOk");
    QVERIFY(btnOk);
    QCOMPARE(btnOk->text(), QStringLiteral("&OK"));

    QVERIFY(activar(acerca));
    // Checked after showing, once the window has its final geometry.
    QVERIFY(centradaEnPantalla(acerca));
    QTest::mouseClick(btnOk, Qt::LeftButton);
    QVERIFY(!acerca.isVisible());
}

void TstVentanasInicio::inicio()
{
    TfrmInicio inicio;
    // mostrar makes the window visible by itself; no show() call follows.
    inicio.mostrar();

    QVERIFY(inicio.isVisible());
    // The exact size is fixed, not just a minimum.
    QCOMPARE(inicio.size(), QSize(268, 257));
    QVERIFY(inicio.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(centradaEnPantalla(inicio));
    int imagenes = 0;
    for (const QLabel *label : inicio.findChildren<QLabel *>())
        imagenes += label->pixmap().isNull() ? 0 : 1;
    QCOMPARE(imagenes, 2);
    // Between the frame and the pictures the panel shows its colour.
    QCOMPARE(inicio.grab().toImage().pixelColor(5, 5), QColor(10, 114, 169));
}

void TstVentanasInicio::principalPreguntaAlCerrar_data()
{
    QTest::addColumn<bool>("si");
    QTest::newRow("sí") << true;
    QTest::newRow("no") << false;
}

void TstVentanasInicio::principalPreguntaAlCerrar()
{
    QFETCH(bool, si);
    testsupport::ScriptedDialogs dialogs;
    // The answer must be scripted before close() is called, because close() is what asks the
    // question.
    dialogs.answer(si);
    TfrmPrincipal principal;
    QCOMPARE(principal.objectName(), QStringLiteral("TfrmPrincipal"));
    QCOMPARE(principal.windowTitle(), QStringLiteral("Vantrel Facturacion"));
    principal.show();

    // close() succeeds only on a yes; on a no the window stays visible.
    QCOMPARE(principal.close(), si);

    QCOMPARE(principal.isVisible(), !si);
    QCOMPARE(dialogs.questions, QStringList{QStringLiteral("¿Desea salir de Vantrel Facturacion?")});
    // Exactly one question, shown with the question icon.
    QCOMPARE(dialogs.questionIcons, QList<ui::Dialogs::Icon>{ui::Dialogs::Icon::Question});
}

void TstVentanasInicio::principalAbreAcerca()
{
    TfrmPrincipal principal;
    // The about box is a child of the main window and is handed over with setAcerca before the
    // action is triggered.
    auto *acerca = new TfrmAcerca(&principal);
    principal.setAcerca(acerca);
    auto *accion = principal.findChild<QAction *>(QStringLiteral("accAcercaAyuda"));
    QVERIFY(accion);
    QCOMPARE(accion->text(), QStringLiteral("&Acerca de..."));
    QWidget *modal = nullptr;
    // trigger() blocks while the about box runs modally. A zero-delay timer fires inside that
    // loop, records the active modal widget and closes it so trigger() can return.
    QTimer::singleShot(0, [&modal] {
        modal = QApplication::activeModalWidget();
        if (modal)
            modal->close();
    });

    accion->trigger();

    // The modal widget must be the very box given to setAcerca, not a new one.
    QCOMPARE(modal, acerca);
}

// A full QApplication, since these tests show and activate windows.
QTEST_MAIN(TstVentanasInicio)
#include "tst_ventanas_inicio.moc"
