/*
 * Builds and runs the program's main MDI window. Every command is created first as a named QAction
 * from a table; the menus, the shortcut toolbox and the command wiring then look the actions up by
 * object name, so each name they use must appear in kAcciones. Commands that open a window start
 * disabled and are enabled when registrarVentanas binds a factory or function to them; each
 * factory's window then opens as a sub-window of the MDI area, placed by the window memory. The
 * session object feeds the company and user panels of the status bar and triggers submission to
 * the tax agency when a company is opened. The login runs once, queued after the first show, and
 * closing asks for confirmation unless the program is leaving after a cancelled login.
 */
#include "TfrmPrincipal.h"

#include "app/ImagenesPrograma.h"
#include "platform/ui/widgets/Colores.h"
#include "app/ProcesoNuevo.h"
#include "app/Sesion.h"
#include "app/TfrmAcerca.h"
#include "app/TfrmCopiaSeguridad.h"
#include "app/TfrmGestionEmpresas.h"
#include "app/TfrmGestionUsuarios.h"
#include "app/TfrmRecuperarCopia.h"
#include "app/TfrmSesion.h"
#include "fiscal/TfrmRegistrosFiscales.h"
#include "incidents/TfrmGestionIncidencias.h"
#include "master/TfrmGestionClientes.h"
#include "master/TfrmGestionCuentasBancarias.h"
#include "master/TfrmGestionFormasPago.h"
#include "master/TfrmGestionResponsablesAlmacen.h"
#include "master/TfrmGestionProveedores.h"
#include "master/TfrmGestionResponsablesCompras.h"
#include "master/TfrmGestionVendedores.h"
#include "sales/TfrmGestionAlbaranesVenta.h"
#include "sales/TfrmGestionPedidosVenta.h"
#include "sales/TfrmGestionPresupuestosVenta.h"
#include "sales/TfrmGestionCobros.h"
#include "sales/TfrmGestionFacturasVenta.h"
#include "warehouse/TfrmGestionAlmacenes.h"
#include "warehouse/TfrmGestionArticulos.h"
#include "warehouse/TfrmGestionFamilias.h"
#include "warehouse/TfrmGestionMovimientosAlmacen.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/ComandosEdicion.h"
#include "platform/ui/widgets/EnterAsTabPrograma.h"
#include "app/TmdlConexiones.h"
#include "app/widgets/EstadoVerifactu.h"
#include "platform/ui/widgets/MemoriaVentanas.h"
#include "platform/ui/widgets/TeclasAccesoMdi.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One row of kAcciones: the data crearAcciones turns into a QAction.
struct DefinicionAccion
{
    // Object name of the action, the key accion() finds it by.
    const char *nombre;
    const char *texto;
    // Empty by default, which leaves the action without a shortcut.
    QKeySequence atajo = {};
};

// Every command of the main window with its menu caption.
const DefinicionAccion kAcciones[] = {
    {"accEmpresas", "&Empresas"},
    {"accCambiarEmpresa", "&Cambiar Empresa de Trabajo"},
    {"accUsuarios", "&Usuarios"},
    {"accCambioUsuario", "&Cambio de Usuario"},
    {"accNuevaCopia", "&Nueva Copia de Seguridad"},
    {"accRecuperarCopia", "&Recuperar Copia de Seguridad"},
    {"accSesionNueva", "&Nueva Sesión"},
    {"accFinalizaSesion", "&Finalizar sesión"},
    {"accCortarEdicion", "&Cortar", QKeySequence(Qt::CTRL | Qt::Key_X)},
    {"accCopiarEdicion", "C&opiar", QKeySequence(Qt::CTRL | Qt::Key_C)},
    {"accPegarEdicion", "&Pegar", QKeySequence(Qt::CTRL | Qt::Key_V)},
    {"accSeleccionarEdicion", "&Seleccionar Todo", QKeySequence(Qt::CTRL | Qt::Key_A)},
    {"acBorrarEdicion", "&Borrar", QKeySequence(Qt::Key_Delete)},
    {"accVErMenu", "&Menu", QKeySequence(Qt::Key_F11)},
    {"accVerEstado", "&Barra de Estado"},
    {"accVerAccesos", "B&arra de Accesos Directos"},
    {"accREspCompras", "&Responsables de Compras"},
    {"accProveedores", "&Proveedores"},
    {"accPedidosCompra", "Pe&didos Compra"},
    {"accAlbaranesCompra", "&Albaranes Compra"},
    {"accFacturasCompra", "Fa&cturas Compra"},
    {"accIncidenciasCompra", "&Incidencias de Compra"},
    {"accRespAlmacen", "R&esponsables de Almacen"},
    {"accAlmacenes", "&Almacenes"},
    {"accFamilias", "&Familias"},
    {"accArticulos", "A&rticulos"},
    {"accMovimientosAlmacen", "&Movimientos de Almacen"},
    {"acVendedores", "&Vendedores"},
    {"accClientes", "&Clientes"},
    {"accPresupuestosCliente", "&Presupuestos de Venta"},
    {"accPedidosVenta", "P&edidos de Venta"},
    {"accAlbaranesVenta", "&Albaranes de Venta"},
    {"accFacturasVenta", "&Facturas de Venta"},
    {"accRegistrosFiscales", "&Registros VERI*FACTU"},
    {"accRemitirAEAT", "Re&mitir a la AEAT"},
    {"accIncidenciasVenta", "&Incidencias Venta"},
    {"accCuentasBancarias", "&Cuentas Bancarias"},
    {"accFormasPago", "&Formas de Pago"},
    {"accCobros", "C&obros"},
    {"accPagos", "&Pagos"},
    {"accCascadaVentanas", "&Cascada"},
    {"accHorizontalVentanas", "&Mosaico Horizontal"},
    {"accVerticalVentanas", "M&osaico Vertical"},
    {"accMinimizarVentanas", "M&inimizar todas"},
    {"accCerrarVentanas", "C&errar Actual"},
    {"accCerrarTodas", "Ce&rrar Todas"},
    {"accClientesAyuda", "&Zona de Clientes"},
    {"accProductoAyuda", "&Página Producto"},
    {"accFabricanteAyuda", "&Vantrel Soluciones"},
    {"accAcercaAyuda", "&Acerca de..."},
};

// Commands that open a window of their own (browse windows, the backup
// dialogs): they start disabled and are enabled when their window is bound.
const char *const kComandosConVentana[] = {
    "accNuevaCopia", "accRecuperarCopia", "accEmpresas", "accUsuarios", "accREspCompras", "accProveedores",
    "accPedidosCompra", "accAlbaranesCompra", "accFacturasCompra", "accIncidenciasCompra", "accRespAlmacen",
    "accAlmacenes", "accFamilias", "accArticulos", "accMovimientosAlmacen", "acVendedores", "accClientes",
    "accPresupuestosCliente", "accPedidosVenta", "accAlbaranesVenta", "accFacturasVenta", "accRegistrosFiscales",
    "accRemitirAEAT", "accIncidenciasVenta", "accCuentasBancarias", "accFormasPago", "accCobros", "accPagos",
};

// Commands that arrange the child windows; actualizarVentanas enables them only while at least one
// child window exists.
const char *const kComandosOrdenVentanas[] = {
    "accCascadaVentanas", "accHorizontalVentanas", "accVerticalVentanas", "accMinimizarVentanas",
};

// A help command paired with the web page it opens in the desktop's default browser.
struct DireccionAyuda
{
    const char *accion;
    const char *url;
};

// Each entry gets its own lambda in conectarComandos, holding a copy of the URL.
const DireccionAyuda kAyuda[] = {
    {"accClientesAyuda", "https://clientes.vantrel.example/"},
    {"accProductoAyuda", "https://www.vantrel.example/facturacion/"},
    {"accFabricanteAyuda", "https://www.vantrel.example/"},
};

// Pairs an Edit menu command with the editing order it applies to the focused widget.
struct OrdenDeEdicion
{
    const char *accion;
    ui::OrdenEdicion orden;
};

// Drives three places: the triggered handlers in conectarComandos, the enabling in
// actualizarEdicion and the shortcuts given in kAcciones.
const OrdenDeEdicion kEdicion[] = {
    {"accCortarEdicion", ui::OrdenEdicion::Cortar},
    {"accCopiarEdicion", ui::OrdenEdicion::Copiar},
    {"accPegarEdicion", ui::OrdenEdicion::Pegar},
    {"accSeleccionarEdicion", ui::OrdenEdicion::SeleccionarTodo},
    {"acBorrarEdicion", ui::OrdenEdicion::Borrar},
};

// One button of the shortcut bar; texto becomes the action's icon text, so it also changes what
// any other widget showing that action's icon text displays.
struct BotonAcceso
{
    const char *accion;
    const char *texto;
};

// One page of the toolbox, its title and its buttons from top to bottom.
struct PaginaAccesos
{
    const char *titulo;
    std::initializer_list<BotonAcceso> botones;
};

// Each page becomes one toolbox page in crearBarraAccesos; every action named here must exist in
// kAcciones.
const PaginaAccesos kPaginas[] = {
    {"Compras",
     {{"accREspCompras", "Responsables"}, {"accProveedores", "Proveedores"}, {"accPedidosCompra", "Pedidos"},
      {"accAlbaranesCompra", "Albaranes"}, {"accFacturasCompra", "Facturas"},
      {"accIncidenciasCompra", "Incidencias"}}},
    {"Almacen",
     {{"accRespAlmacen", "Responsables"}, {"accAlmacenes", "Almacenes"}, {"accFamilias", "Familias"},
      {"accArticulos", "Articulos"}, {"accMovimientosAlmacen", "Movimientos"}}},
    {"Ventas",
     {{"acVendedores", "Vendedores"}, {"accClientes", "Clientes"}, {"accPresupuestosCliente", "Presupuestos"},
      {"accPedidosVenta", "Pedidos"}, {"accAlbaranesVenta", "Albaranes"}, {"accFacturasVenta", "Facturas"},
      {"accIncidenciasVenta", "Incidencias"}}},
    {"Tesorería",
     {{"accCuentasBancarias", "Cuentas"}, {"accFormasPago", "Formas Pago"}, {"accCobros", "Cobros"},
      {"accPagos", "Pagos"}}},
};

// Fixed pixel widths of the status bar panels, left to right; the constants below give the indices
// into m_paneles of the panels that get written.
const int kAnchosPaneles[] = {400, 200, 100, 70, 70, 50};
const int kPanelHint = 0;
const int kPanelEmpresa = 1;
const int kPanelUsuario = 2;
const int kPanelFecha = 3;
const int kPanelHora = 4;

// The system's long time format without the time zone, which would not fit
// in its panel.
QString formatoHora()
{
    // Starts from the system locale's long time format, which may include a time zone marker.
    QString formato = QLocale().timeFormat(QLocale::LongFormat);
    // Removes any run of 't' together with the whitespace before it and optional parentheses, e.g.
    // "HH:mm:ss t" or "HH:mm:ss (t)" both become "HH:mm:ss".
    formato.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?")));
    return formato.trimmed();
}

// A browse command: a new window of that class each time, opened on its
// command text outside select mode. An error while opening is shown by the
// window, which opens all the same.
template<typename Gestion>
TfrmPrincipal::FabricaVentana gestion(TfrmPrincipal *principal, const QString &sql)
{
    // Captures the main window and a copy of the SQL text, so the factory can be called again each
    // time the command fires and always gives a new window.
    return [principal, sql] {
        // The second argument false is the "outside select mode" the comment above speaks of.
        auto *ventana = new Gestion(principal, false);
        ventana->Abrir(sql, false);
        return ventana;
    };
}

} // namespace

// The order of the steps matters: the actions must exist before the menus, toolbox and connections
// look them up, and the status panels and the tax-agency widget must exist before conectarSesion
// writes to and connects them.
TfrmPrincipal::TfrmPrincipal(Sesion *sesion, QWidget *parent)
    : QMainWindow(parent), m_sesion(sesion), m_area(new QMdiArea), tlbAccesos(new QToolBox),
      tmrReloj(new QTimer(this))
{
    setObjectName(QStringLiteral("TfrmPrincipal"));
    setWindowTitle(QStringLiteral("Vantrel Facturacion"));
    // However it is shown, the main window fills the screen.
    setWindowState(Qt::WindowMaximized);
    // The MDI area's background gets the program colour.
    m_area->setBackground(ui::kColorPrograma);
    crearAcciones();
    crearMenus();
    crearBarraAccesos();
    crearBarraEstado();
    conectarComandos();
    conectarSesion();
    registrarVentanas();
    // Installed after all widgets exist, so the Enter-as-Tab handling covers the whole program.
    ui::EnterAsTabPrograma::install(this);
    // Needs the menu bar already filled, since it is given the menu bar together with the MDI
    // area.
    ui::TeclasAccesoMdi::install(m_area, menuBar());
    // Runs with no child windows open, so the window-arranging commands start disabled.
    actualizarVentanas();
    // Sets the initial enabling of the edit commands for whatever widget has focus.
    actualizarEdicion();
}

// The child windows are destroyed after this class's part of the window is
// gone: none of their signals may reach it any more.
TfrmPrincipal::~TfrmPrincipal()
{
    // Covers each sender connected to this object: the application's focus signal, the MDI area
    // and every sub-window's destroyed signal.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(m_area, nullptr, this, nullptr);
    for (QMdiSubWindow *sub : m_area->subWindowList())
        disconnect(sub, nullptr, this, nullptr);
}

// Creates one command owned by the main window; its status tip is its caption without '&', e.g.
// "&Cortar" gives "Cortar", and it is shown in the hint panel by event().
QAction *TfrmPrincipal::crearAccion(const char *nombre, const QString &texto, const QKeySequence &atajo)
{
    auto *a = new QAction(texto, this);
    a->setObjectName(QLatin1String(nombre));
    a->setShortcut(atajo);
    // Copied before remove() because remove() changes the string it is called on.
    a->setStatusTip(QString(texto).remove(u'&'));
    // Also on the window itself, so the shortcuts keep working with the menu bar hidden.
    addAction(a);
    return a;
}

// Only direct children are searched, which is where crearAccion puts every action; an unknown name
// gives nullptr, and callers use the result without a check.
QAction *TfrmPrincipal::accion(const char *nombre) const
{
    return findChild<QAction *>(QLatin1String(nombre), Qt::FindDirectChildrenOnly);
}

void TfrmPrincipal::crearAcciones()
{
    // The texts are UTF-8 literals, so captions with accents such as "Sesión" convert correctly.
    for (const DefinicionAccion &d : kAcciones)
        crearAccion(d.nombre, QString::fromUtf8(d.texto), d.atajo);
    // Disabled until registrarOrden binds a function; a command that is never registered stays
    // disabled.
    for (const char *nombre : kComandosConVentana)
        accion(nombre)->setEnabled(false);
    // The three View toggles start checked because the menu, status bar and toolbox all start
    // visible.
    for (const char *nombre : {"accVErMenu", "accVerEstado", "accVerAccesos"}) {
        accion(nombre)->setCheckable(true);
        accion(nombre)->setChecked(true);
    }
}

// Entries are action names, "-" for a separator.
QMenu *TfrmPrincipal::crearMenu(QMenu *padre, const QString &titulo, std::initializer_list<const char *> entradas)
{
    // A null parent adds a top-level menu to the menu bar; otherwise a submenu inside the parent.
    QMenu *menu = padre ? padre->addMenu(titulo) : menuBar()->addMenu(titulo);
    // The object name is "mnu" plus the title without '&' and spaces, e.g. "&Mantenimiento Datos"
    // gives "mnuMantenimientoDatos".
    menu->setObjectName(QStringLiteral("mnu") + QString(titulo).remove(u'&').remove(u' '));
    for (const char *entrada : entradas) {
        if (qstrcmp(entrada, "-") == 0)
            menu->addSeparator();
        else
            menu->addAction(accion(entrada));
    }
    return menu;
}

void TfrmPrincipal::crearMenus()
{
    menuBar()->setObjectName(QStringLiteral("mnuPrincipal"));
    // Created with no entries; its submenus and actions are added after it.
    QMenu *administracion = crearMenu(nullptr, QStringLiteral("&Administracion"), {});
    crearMenu(administracion, QStringLiteral("&Empresas"), {"accEmpresas", "-", "accCambiarEmpresa"});
    crearMenu(administracion, QStringLiteral("&Usuarios"), {"accUsuarios", "-", "accCambioUsuario"});
    administracion->addSeparator();
    crearMenu(administracion, QStringLiteral("&Mantenimiento Datos"), {"accNuevaCopia", "accRecuperarCopia"});
    administracion->addSeparator();
    administracion->addAction(accion("accSesionNueva"));
    administracion->addAction(accion("accFinalizaSesion"));

    // Inserts a separator between the top-level menus.
    const auto separar = [this] { menuBar()->addSeparator(); };
    separar();
    QMenu *edicion = crearMenu(nullptr, QStringLiteral("&Edicion"),
                               {"accCortarEdicion", "accCopiarEdicion", "accPegarEdicion", "-",
                                "accSeleccionarEdicion", "acBorrarEdicion"});
    // Re-checks the edit commands just before the menu opens, so their enabling matches the widget
    // focused at that moment.
    connect(edicion, &QMenu::aboutToShow, this, &TfrmPrincipal::actualizarEdicion);
    separar();
    crearMenu(nullptr, QStringLiteral("&Ver"), {"accVErMenu", "accVerEstado", "accVerAccesos"});
    separar();
    crearMenu(nullptr, QStringLiteral("C&ompras"),
              {"accREspCompras", "-", "accProveedores", "-", "accPedidosCompra", "accAlbaranesCompra",
               "accFacturasCompra", "-", "accIncidenciasCompra"});
    separar();
    crearMenu(nullptr, QStringLiteral("A&lmacen"),
              {"accRespAlmacen", "-", "accAlmacenes", "accFamilias", "accArticulos", "-",
               "accMovimientosAlmacen"});
    separar();
    crearMenu(nullptr, QStringLiteral("Ve&ntas"),
              {"acVendedores", "-", "accClientes", "-", "accPresupuestosCliente", "accPedidosVenta",
               "accAlbaranesVenta", "accFacturasVenta", "accRegistrosFiscales", "accRemitirAEAT", "-",
               "accIncidenciasVenta"});
    separar();
    crearMenu(nullptr, QStringLiteral("&Tesoreria"),
              {"accCuentasBancarias", "accFormasPago", "-", "accCobros", "accPagos"});
    separar();
    crearMenu(nullptr, QStringLiteral("Ventana&s"),
              {"accCascadaVentanas", "accHorizontalVentanas", "accVerticalVentanas", "-", "accMinimizarVentanas",
               "accCerrarVentanas", "accCerrarTodas"});
    separar();
    crearMenu(nullptr, QStringLiteral("A&yuda"),
              {"accClientesAyuda", "accProductoAyuda", "accFabricanteAyuda", "-", "accAcercaAyuda"});
}

// Each button shows its own short caption (the action's icon text) and
// follows its command's enabling.
void TfrmPrincipal::crearBarraAccesos()
{
    tlbAccesos->setObjectName(QStringLiteral("tlbAccesos"));
    // Fixed width; together with the Ignored horizontal size policy of the buttons it keeps the
    // bar from growing to its longest caption.
    tlbAccesos->setFixedWidth(105);
    for (const PaginaAccesos &pagina : kPaginas) {
        auto *columna = new QWidget;
        auto *layout = new QVBoxLayout(columna);
        layout->setContentsMargins(2, 2, 2, 2);
        for (const BotonAcceso &b : pagina.botones) {
            QAction *a = accion(b.accion);
            // Sets the short caption on the action itself, which the tool button shows through its
            // default action.
            a->setIconText(QString::fromUtf8(b.texto));
            auto *boton = new QToolButton;
            // The button triggers the action and takes on its enabling, text and tip, so disabled
            // commands show disabled buttons.
            boton->setDefaultAction(a);
            boton->setAutoRaise(true);
            boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            // As wide as the bar, whatever the caption: never a scroll bar across.
            boton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            layout->addWidget(boton);
        }
        // Pushes the buttons to the top of each page.
        layout->addStretch();
        tlbAccesos->addItem(columna, QString::fromUtf8(pagina.titulo));
    }
    // Opens the first page, Compras.
    tlbAccesos->setCurrentIndex(0);

    auto *centro = new QWidget;
    auto *layout = new QHBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tlbAccesos);
    // Stretch factor 1: the MDI area takes all the width left by the toolbox.
    layout->addWidget(m_area, 1);
    setCentralWidget(centro);
}

void TfrmPrincipal::crearBarraEstado()
{
    statusBar()->setObjectName(QStringLiteral("stbEstado"));
    statusBar()->setSizeGripEnabled(false);
    // Creates one panel per entry of kAnchosPaneles; m_paneles therefore has the same count and
    // the kPanel constants index into it.
    for (int i = 0; i < int(std::size(kAnchosPaneles)); ++i) {
        auto *panel = new QLabel;
        panel->setObjectName(QStringLiteral("panel%1").arg(i));
        panel->setFixedWidth(kAnchosPaneles[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(panel);
        m_paneles << panel;
    }
    // The widget is given a function, not a connection, so it asks for the company connection each
    // time it needs one.
    m_verifactu = new EstadoVerifactu(
        [this]() -> fb::Connection * {
            // With no session there is no connection to give.
            if (!m_sesion)
                return nullptr;
            try {
                // When obtaining the company connection throws std::logic_error, nullptr is
                // returned instead of letting the exception leave the callback.
                return &mdlConexiones().ConexionEmpresa;
            } catch (const std::logic_error &) {
                return nullptr;
            }
        },
        statusBar());
    statusBar()->addPermanentWidget(m_verifactu);
    tmrReloj->setObjectName(QStringLiteral("tmrReloj"));
    // Ticks once a second, refreshing the date and time panels.
    tmrReloj->setInterval(1000);
    connect(tmrReloj, &QTimer::timeout, this, &TfrmPrincipal::actualizarReloj);
    // Fills the panels at once rather than leaving them empty for the first second.
    actualizarReloj();
    tmrReloj->start();
}

void TfrmPrincipal::conectarComandos()
{
    // Connects a command's triggered signal to a member function or lambda with this window as
    // context, so the connection ends when the window is destroyed.
    const auto al = [this](const char *nombre, auto funcion) {
        connect(accion(nombre), &QAction::triggered, this, funcion);
    };
    al("accSesionNueva", &TfrmPrincipal::accSesionNuevaExecute);
    // Ending the session only closes the window; closeEvent still asks for confirmation.
    al("accFinalizaSesion", &QWidget::close);
    al("accAcercaAyuda", &TfrmPrincipal::accAcercaAyudaExecute);
    // The checkable View commands pass their new checked state, which becomes the visibility of
    // their part of the window.
    al("accVErMenu", [this](bool visible) { menuBar()->setVisible(visible); });
    al("accVerEstado", [this](bool visible) { statusBar()->setVisible(visible); });
    al("accVerAccesos", [this](bool visible) { tlbAccesos->setVisible(visible); });
    al("accCascadaVentanas", [this] { m_area->cascadeSubWindows(); });
    // The horizontal tiling stacks the windows one above the other, which mosaico does for
    // Qt::Vertical; the vertical tiling places them side by side.
    al("accHorizontalVentanas", [this] { mosaico(Qt::Vertical); });
    al("accVerticalVentanas", [this] { mosaico(Qt::Horizontal); });
    al("accMinimizarVentanas", [this] {
        for (QMdiSubWindow *sub : m_area->subWindowList())
            sub->showMinimized();
    });
    al("accCerrarVentanas", [this] { m_area->closeActiveSubWindow(); });
    al("accCerrarTodas", [this] { cerrarVentanasHijas(); });
    for (const DireccionAyuda &ayuda : kAyuda) {
        const QUrl url(QLatin1String(ayuda.url));
        al(ayuda.accion, [url] { QDesktopServices::openUrl(url); });
    }
    // Copies the order into the lambda so each handler keeps its own value after the loop ends.
    for (const OrdenDeEdicion &e : kEdicion) {
        const ui::OrdenEdicion orden = e.orden;
        // Applies the order to whatever widget has focus when the command fires, not to a fixed
        // control.
        al(e.accion, [orden] { ui::ejecutarOrden(orden, QApplication::focusWidget()); });
    }
    // Every focus change in the application re-checks which edit commands apply.
    connect(qApp, &QApplication::focusChanged, this, &TfrmPrincipal::actualizarEdicion);
    // Activating a sub-window updates the enabling of "close current" and the other window
    // commands.
    connect(m_area, &QMdiArea::subWindowActivated, this, &TfrmPrincipal::actualizarVentanas);
}

void TfrmPrincipal::conectarSesion()
{
    // Without a session the panels stay empty and the session commands are left unconnected.
    if (!m_sesion)
        return;
    m_paneles[kPanelEmpresa]->setText(m_sesion->nombreEmpresa());
    m_paneles[kPanelUsuario]->setText(m_sesion->nombreUsuario());
    // Selects the current user's remembered window placement.
    ui::memoria::setUsuario(m_sesion->nombreUsuario());
    // Later changes of company or user replace the panel texts through these signals.
    connect(m_sesion, &Sesion::empresaCambiada, m_paneles[kPanelEmpresa], &QLabel::setText);
    // What waits for the tax agency goes when a company is opened; the
    // panel tells how it went, nothing else interrupts.
    connect(m_sesion, &Sesion::empresaCambiada, m_verifactu, [this] {
        // Queued, so the submission starts from the event loop after the company change has been
        // fully handled.
        QMetaObject::invokeMethod(m_verifactu, [this] { m_verifactu->remitir(false); }, Qt::QueuedConnection);
    });
    connect(m_sesion, &Sesion::usuarioCambiado, m_paneles[kPanelUsuario], &QLabel::setText);
    // Each user finds the windows where they left them.
    connect(m_sesion, &Sesion::usuarioCambiado, this, [](const QString &usuario) { ui::memoria::setUsuario(usuario); });
    // Changing user and changing company both work on the session, which must be non-null when
    // these commands fire.
    connect(accion("accCambioUsuario"), &QAction::triggered, this, [this] { cambioUsuario(*m_sesion, this); });
    connect(accion("accCambiarEmpresa"), &QAction::triggered, this,
            [this] { cambiarEmpresa(*m_sesion, this, [this] { return cerrarVentanasHijas(); }); });
}

// The browse windows that are part of the program; one line per command.
void TfrmPrincipal::registrarVentanas()
{
    // Each registration binds a factory to a command and enables it; triggering the command then
    // opens a new child window.
    registrarVentana("accEmpresas", gestion<TfrmGestionEmpresas>(this, TfrmGestionEmpresas::kSqlEmpresas));
    registrarVentana("accUsuarios",
                     gestion<TfrmGestionUsuarios>(this, QStringLiteral("SELECT * FROM USUARIO ORDER BY NOMBRE")));
    registrarVentana("accFormasPago", gestion<TfrmGestionFormasPago>(this, TfrmGestionFormasPago::kSqlFormasPago));
    registrarVentana("accCuentasBancarias",
                     gestion<TfrmGestionCuentasBancarias>(this, TfrmGestionCuentasBancarias::kSqlCuentasBancarias));
    registrarVentana("acVendedores", gestion<TfrmGestionVendedores>(this, TfrmGestionVendedores::sqlVendedores()));
    registrarVentana("accREspCompras", gestion<TfrmGestionResponsablesCompras>(
                                           this, TfrmGestionResponsablesCompras::sqlResponsablesCompras()));
    registrarVentana("accRespAlmacen", gestion<TfrmGestionResponsablesAlmacen>(
                                           this, TfrmGestionResponsablesAlmacen::sqlResponsablesAlmacen()));
    registrarVentana("accClientes", gestion<TfrmGestionClientes>(this, TfrmGestionClientes::kSqlClientes));
    registrarVentana("accProveedores", gestion<TfrmGestionProveedores>(this, TfrmGestionProveedores::kSqlProveedores));
    registrarVentana("accFamilias", gestion<TfrmGestionFamilias>(this, TfrmGestionFamilias::kSqlFamilias));
    registrarVentana("accArticulos", gestion<TfrmGestionArticulos>(this, TfrmGestionArticulos::kSqlArticulos));
    registrarVentana("accAlmacenes", gestion<TfrmGestionAlmacenes>(this, TfrmGestionAlmacenes::kSqlAlmacenes));
    registrarVentana("accMovimientosAlmacen",
                     gestion<TfrmGestionMovimientosAlmacen>(this, TfrmGestionMovimientosAlmacen::kSqlMovimientos));
    registrarVentana("accPresupuestosCliente", gestion<TfrmGestionPresupuestosVenta>(
                                                   this, TfrmGestionPresupuestosVenta::kSqlPresupuestosVenta));
    registrarVentana("accPedidosVenta",
                     gestion<TfrmGestionPedidosVenta>(this, TfrmGestionPedidosVenta::kSqlPedidosVenta));
    registrarVentana("accAlbaranesVenta",
                     gestion<TfrmGestionAlbaranesVenta>(this, TfrmGestionAlbaranesVenta::kSqlAlbaranesVenta));
    registrarVentana("accFacturasVenta",
                     gestion<TfrmGestionFacturasVenta>(this, TfrmGestionFacturasVenta::kSqlFacturasVenta));
    registrarVentana("accCobros", gestion<TfrmGestionCobros>(this, TfrmGestionCobros::kSqlCobros));
    // Built by hand because this window is opened without SQL text and its send action goes
    // through the tax-agency status widget.
    registrarVentana("accRegistrosFiscales", [this] {
        auto *ventana = new TfrmRegistrosFiscales(this);
        // The connection handed to the callback is not used; submission goes through the status
        // widget.
        ventana->setRemitir([this](fb::Connection &) { m_verifactu->remitir(true); });
        ventana->Abrir();
        return ventana;
    });
    // Modal dialogs, registered as plain orders rather than child windows, so they never enter the
    // MDI area.
    registrarOrden("accNuevaCopia", [this] { TfrmCopiaSeguridad(mdlConexiones(), this).exec(); });
    registrarOrden("accRecuperarCopia", [this] { TfrmRecuperarCopia(mdlConexiones(), this).exec(); });
    registrarOrden("accRemitirAEAT", [this] { m_verifactu->remitir(true); });
    // The incident windows are opened through abrirCiclo with the cycle letter, "C" for purchases
    // and "V" for sales.
    registrarVentana("accIncidenciasCompra",
                     [this] { return TfrmGestionIncidencias::abrirCiclo(this, QStringLiteral("C")); });
    registrarVentana("accIncidenciasVenta",
                     [this] { return TfrmGestionIncidencias::abrirCiclo(this, QStringLiteral("V")); });
}

// Binds a function to a command and enables it. The triggered connection is made only the first
// time, so registering the same command again replaces the function without running it twice.
void TfrmPrincipal::registrarOrden(const char *nombre, std::function<void()> orden)
{
    QAction *a = accion(nombre);
    if (!m_ordenes.contains(a))
        connect(a, &QAction::triggered, this, [this, a] { m_ordenes.value(a)(); });
    m_ordenes.insert(a, std::move(orden));
    a->setEnabled(true);
}

void TfrmPrincipal::registrarVentana(const char *nombre, FabricaVentana fabrica)
{
    // Wraps the factory so the window it returns is opened as a child window each time.
    registrarOrden(nombre, [this, fabrica = std::move(fabrica)] { abrirVentanaHija(fabrica()); });
}

void TfrmPrincipal::abrirVentanaHija(QWidget *ventana)
{
    // The MDI area takes ownership of the window inside a new sub-window.
    QMdiSubWindow *sub = m_area->addSubWindow(ventana);
    // Closing a sub-window deletes it together with the window it holds.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Once gone, the commands that need child windows may have to be disabled.
    connect(sub, &QObject::destroyed, this, &TfrmPrincipal::actualizarVentanas, Qt::QueuedConnection);
    // Offsets each new window 20 pixels right and down per window already open, e.g. with two open
    // the third gets (40, 40); presumably this is the placement used when the memory has none for
    // the window.
    const int desplazamiento = (int(m_area->subWindowList().size()) - 1) * 20;
    // Polishing first makes the window's style and size hints final before its placement is
    // computed.
    ventana->ensurePolished();
    // Placement is remembered by the window's object name.
    ui::memoria::colocarHija(sub, ventana->objectName(), QPoint(desplazamiento, desplazamiento));
    sub->show();
    m_area->setActiveSubWindow(sub);
    actualizarVentanas();
}

// Asks every child window to close and tells whether all of them did.
bool TfrmPrincipal::cerrarVentanasHijas()
{
    bool todas = true;
    for (QMdiSubWindow *sub : m_area->subWindowList())
        todas = sub->close() && todas;
    actualizarVentanas();
    return todas;
}

// The arranging commands and "close all" need at least one child window; "close current" needs an
// active one.
void TfrmPrincipal::actualizarVentanas()
{
    const bool hay = !m_area->subWindowList().isEmpty();
    for (const char *nombre : kComandosOrdenVentanas)
        accion(nombre)->setEnabled(hay);
    accion("accCerrarTodas")->setEnabled(hay);
    accion("accCerrarVentanas")->setEnabled(m_area->activeSubWindow() != nullptr);
}

// Each edit command is enabled only when its order can be applied to the focused widget, which may
// be null.
void TfrmPrincipal::actualizarEdicion()
{
    QWidget *enfocado = QApplication::focusWidget();
    for (const OrdenDeEdicion &e : kEdicion)
        accion(e.accion)->setEnabled(ui::ordenPosible(e.orden, enfocado));
}

// Vertical: one above the other, each as wide as the area; Horizontal: side by side.
void TfrmPrincipal::mosaico(Qt::Orientation orientacion)
{
    // Minimized windows keep their place among the icons and are left out of the tiling.
    QList<QMdiSubWindow *> visibles;
    for (QMdiSubWindow *sub : m_area->subWindowList()) {
        if (!sub->isMinimized())
            visibles << sub;
    }
    // With nothing to tile there is nothing to divide, and the division below would be by zero.
    if (visibles.isEmpty())
        return;
    // Uses the viewport, the part of the area that actually holds the windows.
    const QRect area = m_area->viewport()->rect();
    const int n = int(visibles.size());
    for (int i = 0; i < n; ++i) {
        // Restores maximized windows first, since a maximized sub-window would not take the
        // geometry set next.
        visibles[i]->showNormal();
        if (orientacion == Qt::Vertical) {
            // Integer division: pixels left over stay empty at the end, e.g. three windows in 500
            // pixels get 166 each and 2 pixels remain.
            const int alto = area.height() / n;
            visibles[i]->setGeometry(0, i * alto, area.width(), alto);
        } else {
            const int ancho = area.width() / n;
            visibles[i]->setGeometry(i * ancho, 0, ancho, area.height());
        }
    }
}

void TfrmPrincipal::actualizarReloj()
{
    // Uses the system locale for both the short date and the time.
    const QLocale local = QLocale();
    const QDateTime ahora = QDateTime::currentDateTime();
    m_paneles[kPanelFecha]->setText(local.toString(ahora.date(), QLocale::ShortFormat));
    // The time is formatted with formatoHora, so no time zone marker appears.
    m_paneles[kPanelHora]->setText(local.toString(ahora.time(), formatoHora()));
}

// The hint of the command or control under the mouse or the keyboard.
bool TfrmPrincipal::event(QEvent *event)
{
    // Status tips from actions and controls go to the hint panel instead of the status bar's own
    // temporary message.
    if (event->type() == QEvent::StatusTip) {
        m_paneles[kPanelHint]->setText(static_cast<QStatusTipEvent *>(event)->tip());
        // Consumed, so the default handling does not also show the tip.
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmPrincipal::showEvent(QShowEvent *event)
{
    // The base show runs first; the login is then scheduled only once per window, and only if
    // there is a session.
    QMainWindow::showEvent(event);
    if (m_iniciado || !m_sesion)
        return;
    // Set before scheduling, so later shows, e.g. after restoring from minimized, never start a
    // second login.
    m_iniciado = true;
    // After the show has finished, so the login appears over the window.
    QMetaObject::invokeMethod(this, &TfrmPrincipal::inicioSesion, Qt::QueuedConnection);
}

void TfrmPrincipal::inicioSesion()
{
    // Only a cancelled login ends the program; the other results leave the main window open.
    switch (iniciarSesion(*m_sesion, this)) {
    case ResultadoInicio::Cancelada:
        // Closing after a cancelled login skips the exit question.
        salirSinPreguntar();
        break;
    case ResultadoInicio::Iniciada:
        // Returns the shortcut bar to its first page for the user who just logged in.
        tlbAccesos->setCurrentIndex(0);
        break;
    case ResultadoInicio::SinUsuario:
    case ResultadoInicio::SinEmpresa:
        break;
    }
}

void TfrmPrincipal::salirSinPreguntar()
{
    // Read by closeEvent, which then accepts the close without asking.
    m_salirSinPreguntar = true;
    close();
}

void TfrmPrincipal::closeEvent(QCloseEvent *event)
{
    // Any other close, from the title bar or from the end-session command, must be confirmed;
    // refusing leaves the window open.
    if (m_salirSinPreguntar
        || ui::ask(QStringLiteral("¿Desea salir de Vantrel Facturacion?"), ui::Dialogs::Icon::Question))
        event->accept();
    else
        event->ignore();
}

// Starts another copy of the running executable with no arguments, as a session independent of
// this one.
void TfrmPrincipal::accSesionNuevaExecute()
{
    QString error;
    // A negative result means the process did not start; the error text is appended to the message
    // shown.
    if (iniciarProcesoNuevo(QCoreApplication::applicationFilePath(), {}, &error) < 0)
        ui::showError(QStringLiteral("No se pudo iniciar una nueva sesión: ") + error);
}

void TfrmPrincipal::accAcercaAyudaExecute()
{
    // Does nothing unless an About dialog has been set.
    if (m_acerca)
        m_acerca->exec();
}
