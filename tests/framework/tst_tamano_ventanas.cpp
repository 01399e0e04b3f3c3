// The windows as they open on a 1280×1024 screen: the main window
// maximised; every browse window of the main window and every record window
// showing its content whole (no heading cut, no tab bar that must scroll,
// no caption cut, nothing to scroll to), its grid one line per row and its
// figures uncut; boxes of a window in view mode looking read-only; each
// window's place and size remembered for each user.
#include "ProgramaPrueba.h"

#include "app/TfrmPrincipal.h"
#include "framework/TfrmGestion.h"
#include "framework/widgets/DBEdit.h"
#include "incidents/TfrmIncidencia.h"
#include "master/TfrmDireccion.h"
#include "master/TfrmNota.h"
#include "master/TfrmPersona.h"
#include "platform/ui/widgets/MemoriaVentanas.h"
#include "sales/TfrmAlbaranVenta.h"
#include "sales/TfrmLineaAlbaranVenta.h"
#include "sales/TmdlAlbaranesVenta.h"
#include "warehouse/TfrmFamilia.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// Shows the window, makes it the active one and waits for the platform to report it active. The
// result is false when that wait times out; fichas relies on it to decide whether to inspect the
// window, while other callers ignore it.
bool activar(QWidget &ventana)
{
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    return QTest::qWaitForWindowActive(&ventana);
}

// What of a window's content cannot be seen whole, each as "kind: name";
// empty when everything shows.
QStringList cortado(QWidget &ventana)
{
    // Each fault is one "kind: name" entry, so one failing check lists everything cut at once
    // instead of stopping at the first.
    QStringList faltas;
    // Grids the window itself hides are skipped. A shown grid is faulted three ways: a heading
    // section narrower than its size hint, a horizontal scroll bar with any range (the columns do
    // not all fit), or a first row at least two text lines tall.
    for (QTableView *rejilla : ventana.findChildren<QTableView *>()) {
        if (!rejilla->isVisibleTo(&ventana))
            continue;
        const QHeaderView *cabecera = rejilla->horizontalHeader();
        for (int c = 0; c < cabecera->count(); ++c)
            if (cabecera->sectionSize(c) < cabecera->sectionSizeHint(c))
                faltas << QStringLiteral("cabecera: ") + rejilla->model()->headerData(c, Qt::Horizontal).toString();
        if (rejilla->horizontalScrollBar()->maximum() > 0)
            faltas << QStringLiteral("columnas: ") + rejilla->objectName();
        // Only the first row is measured. With a 16-pixel font line, a row of 32 pixels or more
        // counts as wrapped, and an empty model yields no row fault.
        const int linea = rejilla->fontMetrics().height();
        if (rejilla->model()->rowCount() > 0 && rejilla->rowHeight(0) >= 2 * linea)
            faltas << QStringLiteral("fila: ") + rejilla->objectName();
    }
    // Bars with no tabs are skipped. The fault is reported under the first tab's text.
    for (QTabBar *pestanas : ventana.findChildren<QTabBar *>()) {
        if (!pestanas->isVisibleTo(&ventana) || pestanas->count() == 0)
            continue;
        // The bar fits only if its last tab ends left of the bar's right edge. A shown
        // scroll-arrow button, found among the bar's tool-button children, also counts as a fault
        // even when that rectangle fits.
        const bool caben = pestanas->tabRect(pestanas->count() - 1).right() < pestanas->width();
        const QList<QToolButton *> flechas = pestanas->findChildren<QToolButton *>();
        const bool conFlechas = std::any_of(flechas.begin(), flechas.end(),
                                            [&](const QToolButton *b) { return b->isVisibleTo(&ventana); });
        if (!caben || conFlechas)
            faltas << QStringLiteral("pestañas: ") + pestanas->tabText(0);
    }
    // Only shown labels with text are checked. A label narrower than its size hint has part of its
    // caption clipped.
    for (QLabel *etiqueta : ventana.findChildren<QLabel *>())
        if (etiqueta->isVisibleTo(&ventana) && !etiqueta->text().isEmpty()
            && etiqueta->width() < etiqueta->sizeHint().width())
            faltas << QStringLiteral("etiqueta: ") + etiqueta->text();
    // Only scroll areas named "areaContenido" are checked. Any scroll range, horizontal or
    // vertical, means part of the content needs scrolling, and the fault is reported under the
    // window's object name.
    for (QScrollArea *area : ventana.findChildren<QScrollArea *>(QStringLiteral("areaContenido")))
        if (area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0)
            faltas << QStringLiteral("desplazamiento: ") + ventana.objectName();
    return faltas;
}

// The same for every page of the window's tabs, one after the other.
QStringList cortadoEnCadaPagina(QWidget &ventana)
{
    // The page currently shown is checked first. Each page of each tab widget is then made
    // current, and events are processed so the layout settles before measuring. Every tab widget
    // is put back on its first page afterwards.
    QStringList faltas = cortado(ventana);
    for (QTabWidget *paginas : ventana.findChildren<QTabWidget *>()) {
        for (int i = 0; i < paginas->count(); ++i) {
            paginas->setCurrentIndex(i);
            QApplication::processEvents();
            faltas << cortado(ventana);
        }
        paginas->setCurrentIndex(0);
    }
    // A part shown on every page would otherwise be reported once per page.
    faltas.removeDuplicates();
    return faltas;
}

// Whether the box shows its whole text.
bool textoEntero(const QLineEdit *caja)
{
    // The box fits its text when the text's measured width, plus the text margins, plus 8 pixels
    // of frame and cursor room, is at most the box width. For example, 90 + 2 + 2 + 8 = 102 must
    // be ≤ the width.
    const int ancho = caja->fontMetrics().horizontalAdvance(caja->text());
    const QMargins margenes = caja->textMargins();
    return ancho + margenes.left() + margenes.right() + 8 <= caja->width();
}

} // namespace

// arrancar, parar, ejecutar and alAbrirse come from the private base and are used unqualified.
class TstTamanoVentanas : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

private slots:
    // Every test starts from the same data. The customer's long name and the note's discount and
    // large base are there to stress widths, and the note refers to the warehouse and customer
    // inserted just before it.
    void init()
    {
        arrancar();
        ejecutar("INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Central')");
        ejecutar("INSERT INTO FAMILIA (CODIGO, DESCRIPCION) VALUES ('F1', 'Zapatos')");
        ejecutar("INSERT INTO CLIENTE (CODIGO, NOMBRE, CIF_NIF, RAZON_SOCIAL, TELEFONO1, TELEFONO2, REGIMEN_IVA,"
                 " RECARGO_EQUIVALENCIA, SALDO) VALUES ('C1', 'Suministros Industriales y Ferreteria del Norte SL',"
                 " 'B12345678', 'Suministros Industriales y Ferreteria del Norte SL', '+34 912 345 678',"
                 " '+34 600 123 456', 1, 'N', 0)");
        ejecutar("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE, STOCK)"
                 " VALUES ('A1', 'Tornillo', 10, 16, 4, 20)");
        // A note with a discount of 150 and large figures, as stored.
        ejecutar("INSERT INTO ALBARAN_VENTA (SERIE, NUMERO, ESTADO, CLIENTE, ALMACEN, DESCUENTO, BASE1, PIVA1)"
                 " VALUES ('A', 1, 'PENDIENTE', 'C1', 'W1', 150, 12345678.9, 16)");
    }
    void cleanup() { parar(); }

    void principalMaximizada();
    void ventanasDeConsulta_data();
    void ventanasDeConsulta();
    void fichas_data();
    void fichas();
    void cifrasSinCortar();
    void consultaConAspectoDeSoloLectura();
    void recuerdaCadaVentanaPorUsuario();
};

// The main window is only shown here, never resized, so being maximised must come from the window
// itself.
void TstTamanoVentanas::principalMaximizada()
{
    TfrmPrincipal principal;
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    QVERIFY(principal.isMaximized());
}

// Each row is the object name of a main-window action that opens a browse window.
void TstTamanoVentanas::ventanasDeConsulta_data()
{
    QTest::addColumn<QString>("orden");
    for (const char *orden :
         {"accEmpresas", "accUsuarios", "accFormasPago", "accCuentasBancarias", "acVendedores", "accREspCompras",
          "accRespAlmacen", "accClientes", "accProveedores", "accFamilias", "accArticulos", "accAlmacenes",
          "accMovimientosAlmacen", "accPresupuestosCliente", "accPedidosVenta", "accAlbaranesVenta",
          "accIncidenciasCompra", "accIncidenciasVenta", "accRegistrosFiscales"})
        QTest::newRow(orden) << orden;
}

// Each browse window opens inside the window area showing all its columns
// with their headings whole, one line per row.
void TstTamanoVentanas::ventanasDeConsulta()
{
    QFETCH(QString, orden);
    TfrmPrincipal principal;
    QVERIFY(activar(principal));
    // The action is looked up by object name, so a renamed action makes findChild return null
    // here.
    principal.findChild<QAction *>(orden)->trigger();
    auto *area = principal.findChild<QMdiArea *>();
    QMdiSubWindow *marco = area->activeSubWindow();
    QVERIFY(marco);
    // The frame's whole geometry must lie inside the MDI area's viewport, not merely overlap it.
    QVERIFY2(area->viewport()->rect().contains(marco->geometry()), qPrintable(orden));
    const QStringList faltas = cortado(*marco->widget());
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral("; "))));
    // Room for rows: not a window of five rows.
    auto *rejilla = marco->widget()->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    // With a default row height of 24 pixels, the grid's viewport must be at least 360 pixels
    // tall.
    QVERIFY(rejilla->viewport()->height() >= 15 * rejilla->verticalHeader()->defaultSectionSize());
}

void TstTamanoVentanas::fichas_data()
{
    // The branch at the trigger tells the two kinds apart by the prefix "ac", which covers both
    // the "acc…" names and "acVendedores".
    QTest::addColumn<QString>("ventana"); // a browse command whose "Nuevo" opens it, or the window itself
    for (const char *orden : {"accEmpresas", "accUsuarios", "accFormasPago", "accCuentasBancarias", "acVendedores",
                              "accREspCompras", "accRespAlmacen", "accClientes", "accProveedores", "accFamilias",
                              "accArticulos", "accAlmacenes", "accMovimientosAlmacen", "accPresupuestosCliente",
                              "accPedidosVenta", "accAlbaranesVenta"})
        QTest::newRow(orden) << orden;
    for (const char *ficha : {"TfrmNota", "TfrmPersona", "TfrmDireccion", "TfrmLineaAlbaranVenta", "TfrmIncidencia"})
        QTest::newRow(ficha) << ficha;
}

// Each record window opens within the screen showing all its boxes, tabs
// and captions whole, on every page.
void TstTamanoVentanas::fichas()
{
    QFETCH(QString, ventana);
    // The check below only holds on the screen that main configures for the offscreen platform.
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(pantalla.size(), QSize(1280, 1024));
    // The list starts with a placeholder, so the test fails if comprobar never runs or its window
    // never becomes active.
    QStringList faltas = {QStringLiteral("(no se abrió)")};
    QRect sitio;
    // Geometry and faults are recorded only when the window becomes active. Cancel is triggered
    // either way, so the window closes and the code waiting on it can return.
    const auto comprobar = [&](TfrmRegistro &r) {
        if (activar(r)) {
            sitio = r.frameGeometry();
            faltas = cortadoEnCadaPagina(r);
        }
        r.accCancelar->trigger();
    };

    if (ventana.startsWith(u"ac")) {
        TfrmPrincipal principal;
        QVERIFY(activar(principal));
        principal.findChild<QAction *>(ventana)->trigger();
        auto *gestion = qobject_cast<TfrmGestion *>(principal.findChild<QMdiArea *>()->activeSubWindow()->widget());
        // The callback is registered before Nuevo is triggered, so it is already in place when the
        // record window opens.
        alAbrirse<TfrmRegistro>(comprobar);
        gestion->accNuevo->trigger();
    } else {
        // The module is declared before the window pointer, so the line window, which receives its
        // address, is destroyed first.
        TmdlAlbaranesVenta albaranes;
        std::unique_ptr<TfrmRegistro> r;
        if (ventana == u"TfrmLineaAlbaranVenta") {
            // This opens the delivery note inserted by init, and then its lines, so the line
            // window has a note to belong to.
            albaranes.abrirAlbaran(QStringLiteral("A        1"));
            albaranes.abrirLineas(albaranes.claveActual());
            r = std::make_unique<TfrmLineaAlbaranVenta>(nullptr, true, &albaranes);
        } else if (ventana == u"TfrmNota") {
            r = std::make_unique<TfrmNota>(nullptr, true);
        } else if (ventana == u"TfrmPersona") {
            r = std::make_unique<TfrmPersona>(nullptr, true);
        } else if (ventana == u"TfrmDireccion") {
            r = std::make_unique<TfrmDireccion>(nullptr, true);
        } else {
            r = std::make_unique<TfrmIncidencia>(nullptr, true);
        }
        // Every window is checked in add mode, the state Nuevo leaves it in.
        r->Nuevo();
        comprobar(*r);
    }
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral("; "))));
    // The frame, title bar included, must lie within the screen's available area. On failure the
    // message gives its place and size as "x,y wxh".
    QVERIFY2(pantalla.contains(sitio), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(sitio.x())
                                                       .arg(sitio.y())
                                                       .arg(sitio.width())
                                                       .arg(sitio.height())));
}

// A discount of 150 and figures of tens of millions show whole in the
// document window.
void TstTamanoVentanas::cifrasSinCortar()
{
    // The note inserted by init is opened with false, and later tests show that this argument
    // selects view mode.
    TfrmAlbaranVenta albaran(nullptr, true);
    albaran.Mostrar(QStringLiteral("A        1"), false);
    QVERIFY(activar(albaran));
    QCOMPARE(albaran.txtDescuento->text(), QStringLiteral("150"));
    // Twelve characters or more means the total was formatted with thousands separators and not
    // truncated.
    QVERIFY(albaran.txtTotal->text().size() >= 12); // millions, with thousands separators
    for (const fw::DBEdit *caja : {albaran.txtNumero, albaran.txtFecha, albaran.txtDescuento, albaran.txtDescuentoPP,
                                   albaran.txtSaldoCliente, albaran.txtBaseImponible, albaran.txtIva,
                                   albaran.txtRecargo, albaran.txtTotal})
        QVERIFY2(textoEntero(caja), qPrintable(caja->objectName() + QStringLiteral(": ") + caja->text()));
}

// In view mode the boxes take the window's grey, not the white of a box to
// type in.
void TstTamanoVentanas::consultaConAspectoDeSoloLectura()
{
    // A family window is opened with the given editability, and the description box is grabbed as
    // an image. One pixel is sampled 6 pixels in from the right edge at mid-height, clear of the
    // text at the left and inside the frame. The window is cancelled before the colour is
    // returned.
    const auto fondo = [this](bool editable) {
        TfrmFamilia familia(nullptr, true);
        familia.Mostrar(QStringLiteral("F1"), editable);
        activar(familia);
        const QImage imagen = familia.txtDescripcion->grab().toImage();
        const QColor color = imagen.pixelColor(imagen.width() - 6, imagen.height() / 2);
        familia.accCancelar->trigger();
        return color;
    };
    const QPalette paleta = QApplication::palette();
    // An editable box must show the palette's Base colour, and a box in view mode the Window
    // colour.
    QCOMPARE(fondo(true), paleta.color(QPalette::Active, QPalette::Base));
    QCOMPARE(fondo(false), paleta.color(QPalette::Active, QPalette::Window));
}

// Once a user has logged in, a window opens where that user left it (a
// record window, a child window of the main window); another user's
// windows open at their natural place and size.
void TstTamanoVentanas::recuerdaCadaVentanaPorUsuario()
{
    // Settings go to a temporary directory, so remembered places neither survive the test nor come
    // from earlier runs. The scope guard clears the user even when a check fails.
    QTemporaryDir ajustes;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
    const auto sinUsuario = qScopeGuard([] { ui::memoria::setUsuario({}); });

    // This returns the family window's geometry as it opened. When a rectangle is given, the
    // window is moved there before being cancelled, so the close is what gets remembered.
    const auto abrirFamilia = [](QRect *colocar) {
        TfrmFamilia familia(nullptr, true);
        familia.Nuevo();
        activar(familia);
        const QRect abierta = familia.geometry();
        if (colocar)
            familia.setGeometry(*colocar);
        familia.accCancelar->trigger();
        return abierta;
    };
    // This opens the families browse window as an MDI child and returns the frame's geometry as it
    // opened. A valid size places the frame at (120, 80) with that size before closing, and an
    // invalid QSize leaves the frame as it is.
    const auto abrirHija = [](const QSize &tamano) {
        TfrmPrincipal principal;
        activar(principal);
        principal.findChild<QAction *>(QStringLiteral("accFamilias"))->trigger();
        QMdiSubWindow *marco = principal.findChild<QMdiArea *>()->activeSubWindow();
        const QRect abierta = marco->geometry();
        if (tamano.isValid())
            marco->setGeometry(QRect(QPoint(120, 80), tamano));
        marco->close();
        return abierta;
    };

    ui::memoria::setUsuario(QStringLiteral("ana"));
    const QRect natural = abrirFamilia(nullptr);
    // For a natural size of 500×300, the user leaves the window at (200, 150) with size 590×340,
    // so a remembered place cannot equal the natural one by chance.
    QRect dejada(200, 150, natural.width() + 90, natural.height() + 40);
    abrirFamilia(&dejada);
    // The child's natural geometry is taken before ana's resize is stored, so it serves as the
    // reference for another user.
    const QRect hijaNatural = abrirHija(QSize(640, 400));
    QCOMPARE(abrirFamilia(nullptr), dejada);
    QCOMPARE(abrirHija({}), QRect(120, 80, 640, 400));

    ui::memoria::setUsuario(QStringLiteral("luis"));
    // Only the size is compared for the second user, since a window opened without a remembered
    // place need not open where the first one did.
    QCOMPARE(abrirFamilia(nullptr).size(), natural.size());
    QCOMPARE(abrirHija({}), hijaNatural);
}

int main(int argc, char *argv[])
{
    // The office's screen: 1280×1024, for the offscreen platform.
    QTemporaryDir dir;
    // main writes a screen description for the offscreen platform into a temporary directory that
    // lives until main returns. It returns 1 if the file cannot be written.
    QFile configuracion(dir.filePath(QStringLiteral("pantalla.json")));
    if (!configuracion.open(QIODevice::WriteOnly))
        return 1;
    configuracion.write(R"({"screens": [{"name": "Oficina", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    configuracion.close();
    // The variable must be set before QApplication is constructed, because the platform plugin is
    // chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuracion.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TstTamanoVentanas pruebas;
    return QTest::qExec(&pruebas, argc, argv);
}

#include "tst_tamano_ventanas.moc"
