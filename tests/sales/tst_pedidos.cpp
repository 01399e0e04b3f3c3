/*
 * Drives the sales data modules against a company database made anew for each test function, as
 * `init` creates an `EmpresaPrueba` and `cleanup` drops it. The private helpers each open their
 * own module, fill a header and its lines, store both through `guardar`, and return the new
 * document's number or key. Tests chain them (`presupuesto`, then `aprobar`, then `entregar`) and
 * read the resulting states, quantities and stock back with plain SQL through `cifra` and `texto`.
 * No figure carries from one test function to the next.
 */
#include "EmpresaPrueba.h"

#include "framework/Operacion.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/RecordSet.h"
#include "sales/FacturarAlbaranesVenta.h"
#include "sales/ModeloDocumento.h"
#include "sales/TmdlAlbaranesVenta.h"
#include "sales/TmdlCobros.h"
#include "sales/TmdlPedidosVenta.h"
#include "sales/TmdlPresupuestosVenta.h"

#include <QtTest>
#include <memory>
#include <utility>
#include <vector>

using Lineas = std::vector<std::pair<const char *, double>>;

// The sales cycle through the data modules, against a real company
// database: quotes approved into orders, orders delivered by notes, every
// figure the rules keep read back from the database (approved and delivered
// quantities, states, the articles' pending deliveries and stock).
class TestPedidos : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::EmpresaPrueba> m_e;
    // Only valid between `init` and `cleanup`, since `m_e` is reset after every test function.
    fb::Connection &db() { return m_e->conexion; }

    // A null result is read as 0.0, so a comparison with 0.0 passes both for a stored zero and for
    // a NULL column, as with the quote's link checked in `borrados`.
    double cifra(const QString &sql, const QVariantList &params = {})
    {
        const QVariant v = m_e->valor(sql, params);
        return v.isNull() ? 0.0 : v.toDouble();
    }
    // Surrounding whitespace is trimmed, so stored text is compared with the bare literals the
    // tests use.
    QString texto(const QString &sql, const QVariantList &params = {}) { return m_e->valor(sql, params).toString().trimmed(); }
    double pendienteEntregar(const char *articulo)
    {
        return cifra("SELECT PDTE_ENTREGAR FROM ARTICULO WHERE CODIGO = ?", {articulo});
    }
    // Reads only warehouse W1's row in STOCK, not ARTICULO.STOCK, which `cicloCompleto` reads
    // separately.
    double stock(const char *articulo) { return cifra("SELECT STOCK FROM STOCK WHERE ALMACEN = 'W1' AND ARTICULO = ?", {articulo}); }
    QString estadoPresupuesto(int numero) { return texto("SELECT ESTADO FROM PRESUPUESTO_VENTA WHERE NUMERO = ?", {numero}); }
    QString estadoPedido(const QString &clave)
    {
        // PEDIDO_VENTA is looked up by series and number, so the order's key is first split into
        // those two parts.
        const doc::PartesClave p = doc::partes(clave);
        return texto("SELECT ESTADO FROM PEDIDO_VENTA WHERE SERIE = ? AND NUMERO = ?", {p.serie, p.numero});
    }
    double aprobada(int numero, const char *articulo)
    {
        return cifra("SELECT CANTIDAD_APROBADA FROM LINEA_PRESUPUESTO_VENTA WHERE PRESUPUESTO = ? AND ARTICULO = ?",
                     {numero, articulo});
    }
    double entregada(const QString &pedido, const char *articulo)
    {
        // Unlike `estadoPedido`, this matches the line's PEDIDO column against the whole key
        // string.
        return cifra("SELECT CANTIDAD_ENTREGADA FROM LINEA_PEDIDO_VENTA WHERE PEDIDO = ? AND ARTICULO = ?",
                     {pedido, articulo});
    }

    // Stores a header and its lines as the record window's "Aceptar" does:
    // one operation.
    bool guardar(ds::RecordSet &cabecera, ds::RecordSet &lineas)
    {
        // The result is the one `fw::operacion` returns, which callers wrap in QVERIFY. The
        // header's updates are applied before the lines'.
        return fw::operacion(db(), [&] {
            // A header the caller left being edited or inserted is posted first. One already in
            // Browse, as in `borrarLineas`, where only lines change, goes straight to
            // applyUpdates.
            if (cabecera.state() != ds::State::Browse)
                cabecera.post();
            cabecera.applyUpdates();
            lineas.applyUpdates();
        });
    }
    // Appends and posts one row per pair, setting only ARTICULO and CANTIDAD. Concept and other
    // columns are left to the module: `numerosDePresupuesto` expects CONCEPTO to come out as the
    // article's description.
    template<typename Modulo>
    void lineas(Modulo &, ds::RecordSet &set, const Lineas &lineas)
    {
        for (const auto &[articulo, unidades] : lineas) {
            set.append();
            set.setValue("ARTICULO", articulo);
            set.setValue("CANTIDAD", unidades);
            set.post();
        }
    }

    int presupuesto(const Lineas &l)
    {
        TmdlPresupuestosVenta m(db());
        // An empty key opens the module with no stored quote, so the append below starts a new
        // one.
        m.abrirPresupuesto({});
        m.PresupuestosVenta.append();
        m.PresupuestosVenta.setValue("CLIENTE", "C1");
        m.abrirLineas({});
        lineas(m, m.LineasPresupuestoVenta, l);
        // QVERIFY returns from the function it sits in when it fails, which needs a void function.
        // The lambda records the failure while this int-returning helper still reaches its return.
        [&] { QVERIFY(guardar(m.PresupuestosVenta, m.LineasPresupuestoVenta)); }();
        // NUMERO is read after storing; on a new company the first quote gets 1 and the next 2.
        return m.PresupuestosVenta.value("NUMERO").toInt();
    }
    // An order made from the quote ("Aprobar"): the lines it offers, of which
    // only those for `quedan` are kept (all when empty).
    QString aprobar(int numero, Lineas *ofrecidas = nullptr, const QStringList &quedan = {})
    {
        TmdlPedidosVenta m(db());
        m.abrirPedido({});
        m.PedidosVenta.append();
        // The line set is opened before PRESUPUESTO is set. The rows read below are those the
        // module put in `Ventas` for that quote.
        m.abrirLineas({});
        m.PedidosVenta.setValue("PRESUPUESTO", numero);
        m.PedidosVenta.setValue("ALMACEN", "W1"); // a quote names none
        // Every offered row is recorded here, including those removed next, so `ofrecidas` reports
        // what was offered, not what was kept.
        std::vector<std::pair<QString, double>> vistas;
        // `i` advances only when a row is kept, since removing one brings the next into index `i`.
        // Example: offered A1 and A2 with `quedan` {"A1"}: A1 is kept and `i` becomes 1; A2 is
        // removed, `rowCount` drops to 1, and the loop ends.
        for (int i = 0; i < m.Ventas.rowCount();) {
            m.Ventas.moveTo(i);
            const QString articulo = m.Ventas.value("ARTICULO").toString().trimmed();
            vistas.emplace_back(articulo, m.Ventas.value("CANTIDAD").toDouble());
            if (!quedan.isEmpty() && !quedan.contains(articulo))
                m.Ventas.remove();
            else
                ++i;
        }
        if (ofrecidas) {
            ofrecidas->clear();
            // `Lineas` holds `const char *`, so each article is mapped to a string literal rather
            // than pointing into a temporary QString. Any article other than A1 or A2 becomes "?".
            for (const auto &[a, c] : vistas)
                ofrecidas->emplace_back(a == "A1" ? "A1" : a == "A2" ? "A2" : "?", c);
        }
        [&] { QVERIFY(guardar(m.PedidosVenta, m.Ventas)); }();
        return m.claveActual();
    }
    // An order with no quote, for customer C1 from warehouse W1.
    QString pedido(const Lineas &l)
    {
        TmdlPedidosVenta m(db());
        m.abrirPedido({});
        m.PedidosVenta.append();
        m.PedidosVenta.setValue("CLIENTE", "C1");
        m.PedidosVenta.setValue("ALMACEN", "W1");
        m.abrirLineas({});
        lineas(m, m.Ventas, l);
        [&] { QVERIFY(guardar(m.PedidosVenta, m.Ventas)); }();
        return m.claveActual();
    }
    // A note made from the order ("Entrega"): the quantities it offers, each
    // line then set to `unidades` (all offered when empty).
    QString entregar(const QString &pedido, Lineas *ofrecidas = nullptr, const std::vector<double> &unidades = {})
    {
        TmdlAlbaranesVenta m(db());
        m.abrirAlbaran({});
        m.AlbaranesVenta.append();
        m.abrirLineas({});
        // Setting PEDIDO fills the note's lines from the order. In `entregas` the second note
        // offers only the 6 still pending of 10.
        m.AlbaranesVenta.setValue("PEDIDO", pedido);
        if (ofrecidas)
            ofrecidas->clear();
        for (int i = 0; i < m.Ventas.rowCount(); ++i) {
            m.Ventas.moveTo(i);
            // Here every article other than A1 is reported as "A2".
            if (ofrecidas)
                ofrecidas->emplace_back(m.Ventas.value("ARTICULO").toString().trimmed() == "A1" ? "A1" : "A2",
                                        m.Ventas.value("CANTIDAD").toDouble());
            // Quantities apply by position. In `borrados`, {2, 3} sets the first offered line (A1,
            // 5) to 2 and the second (A2, 3) to 3. Rows beyond the vector keep the quantity
            // offered.
            if (i < int(unidades.size())) {
                m.Ventas.edit();
                m.Ventas.setValue("CANTIDAD", unidades[i]);
                m.Ventas.post();
            }
        }
        [&] { QVERIFY(guardar(m.AlbaranesVenta, m.Ventas)); }();
        return m.claveActual();
    }
    // Removes the lines of a stored document for `articulo` (all when empty), as its window does.
    template<typename Modulo>
    bool borrarLineas(Modulo &m, ds::RecordSet &cabecera, ds::RecordSet &set, const QString &clave,
                      const char *articulo = nullptr)
    {
        // The caller has already opened the header under `clave`. Only the lines are opened here.
        m.abrirLineas(clave);
        // Same removal pattern as in `aprobar`: the index advances only past kept rows. With a
        // null `articulo`, every line goes.
        for (int i = 0; i < set.rowCount();) {
            set.moveTo(i);
            if (!articulo || set.value("ARTICULO").toString().trimmed() == QLatin1String(articulo))
                set.remove();
            else
                ++i;
        }
        return guardar(cabecera, set);
    }
    bool borrarLineasPedido(const QString &clave, const char *articulo = nullptr)
    {
        TmdlPedidosVenta m(db());
        m.abrirPedido(clave);
        return borrarLineas(m, m.PedidosVenta, m.Ventas, clave, articulo);
    }
    bool borrarLineasAlbaran(const QString &clave)
    {
        TmdlAlbaranesVenta m(db());
        m.abrirAlbaran(clave);
        return borrarLineas(m, m.AlbaranesVenta, m.Ventas, clave);
    }

private slots:
    // Every test starts from these rows: warehouse W1, payment terms G30, customer C1 with balance
    // 0, and articles A1 at 10 and A2 at 2.5. Both articles have IVA 16, stock 20 in ARTICULO and
    // in W1's STOCK row, and nothing pending delivery.
    void init()
    {
        m_e = std::make_unique<testsupport::EmpresaPrueba>();
        m_e->sql("INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Central')");
        m_e->sql("INSERT INTO FORMA_PAGO (CODIGO, DESCRIPCION, NUMERO_VENCIMIENTOS, DIAS_ENTRE_VENCIMIENTOS)"
                 " VALUES ('G30', '30 días', 1, 30)");
        m_e->sql("INSERT INTO CLIENTE (CODIGO, NOMBRE, FORMA_PAGO, REGIMEN_IVA, RECARGO_EQUIVALENCIA, SALDO)"
                 " VALUES ('C1', 'Uno', 'G30', 1, 'N', 0)");
        m_e->sql("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, STOCK, PDTE_ENTREGAR)"
                 " VALUES ('A1', 'Tornillo', 10, 16, 20, 0)");
        m_e->sql("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, STOCK, PDTE_ENTREGAR)"
                 " VALUES ('A2', 'Tuerca', 2.5, 16, 20, 0)");
        m_e->sql("INSERT INTO STOCK (CODIGO, ALMACEN, ARTICULO, STOCK) VALUES (1, 'W1', 'A1', 20)");
        m_e->sql("INSERT INTO STOCK (CODIGO, ALMACEN, ARTICULO, STOCK) VALUES (2, 'W1', 'A2', 20)");
    }
    void cleanup() { m_e.reset(); }

    // Quote numbers start at 1 in a new company, a new quote is PENDIENTE, and its line's concept
    // is the article's description.
    void numerosDePresupuesto()
    {
        QCOMPARE(presupuesto({{"A1", 1}}), 1);
        QCOMPARE(presupuesto({{"A1", 1}}), 2);
        QCOMPARE(estadoPresupuesto(2), QStringLiteral("PENDIENTE"));
        QCOMPARE(texto("SELECT CONCEPTO FROM LINEA_PRESUPUESTO_VENTA WHERE PRESUPUESTO = 2"), QStringLiteral("Tornillo"));
    }

    // A quote of 5 + 3 approved whole, or a line at a time; the approved
    // quantities, the quote's state and what each approval offers.
    void aprobacion()
    {
        // First approval keeps only A1, so the quote is partly approved: A1 has 5 approved and 5
        // pending delivery, while A2 has 0.
        const int n = presupuesto({{"A1", 5}, {"A2", 3}});
        Lineas ofrecidas;
        const QString parcial = aprobar(n, &ofrecidas, {"A1"});
        QCOMPARE(ofrecidas, (Lineas{{"A1", 5}, {"A2", 3}}));
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("PARCIAL.APROB"));
        QCOMPARE(aprobada(n, "A1"), 5.0);
        QCOMPARE(aprobada(n, "A2"), 0.0);
        QCOMPARE(pendienteEntregar("A1"), 5.0);
        // The order names the quote and carries its customer.
        QCOMPARE(texto("SELECT CLIENTE FROM PEDIDO_VENTA WHERE PRESUPUESTO = ?", {n}), QStringLiteral("C1"));

        // Taking the order's line back leaves nothing approved.
        QVERIFY(borrarLineasPedido(parcial));
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("PENDIENTE"));
        QCOMPARE(aprobada(n, "A1"), 0.0);
        QCOMPARE(pendienteEntregar("A1"), 0.0);

        // A2 alone is approved, then a full approval is offered only A1's 5, which leaves both
        // lines approved.
        aprobar(n, &ofrecidas, {"A2"});
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("PARCIAL.APROB"));
        aprobar(n, &ofrecidas);
        QCOMPARE(ofrecidas, (Lineas{{"A1", 5}})); // only the rest
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("APROBADO"));
        QCOMPARE(aprobada(n, "A1"), 5.0);
        QCOMPARE(aprobada(n, "A2"), 3.0);
        QCOMPARE(pendienteEntregar("A2"), 3.0);
    }

    // A state set by hand stays while nothing is approved; approving moves it.
    void rechazadoSeMantiene()
    {
        // A second line for A2 is added with no quantity set, and the state is set to RECHAZADO by
        // hand. Storing keeps that state, and approving A1 alone replaces it.
        const int n = presupuesto({{"A1", 5}});
        TmdlPresupuestosVenta m(db());
        m.abrirPresupuesto(QString::number(n));
        m.PresupuestosVenta.edit();
        m.PresupuestosVenta.setValue("ESTADO", "RECHAZADO");
        m.abrirLineas(QString::number(n));
        m.LineasPresupuestoVenta.append();
        m.LineasPresupuestoVenta.setValue("ARTICULO", "A2");
        m.LineasPresupuestoVenta.post();
        QVERIFY(guardar(m.PresupuestosVenta, m.LineasPresupuestoVenta));
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("RECHAZADO"));
        QCOMPARE(cifra("SELECT COUNT(*) FROM LINEA_PRESUPUESTO_VENTA WHERE PRESUPUESTO = ?", {n}), 2.0);
        aprobar(n, nullptr, {"A1"});
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("PARCIAL.APROB"));
    }

    // The header a window read before an order changed the state is stored
    // afterwards: no "changed by another user", and the state the rules set stays.
    void estadoGuardadoNoSePisa()
    {
        // The quote and order modules are opened before `aprobar` and `entregar` change their
        // states on the database. The approval makes a second order, while `clave` names the order
        // with no quote.
        const int n = presupuesto({{"A1", 5}});
        TmdlPresupuestosVenta quote(db());
        quote.abrirPresupuesto(QString::number(n));
        const QString clave = pedido({{"A1", 10}});
        TmdlPedidosVenta order(db());
        order.abrirPedido(clave);
        aprobar(n);
        entregar(clave, nullptr, {4});
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("APROBADO"));
        QCOMPARE(estadoPedido(clave), QStringLiteral("PARCIAL.ENTREG"));

        // Storing the stale headers must keep the states reached meanwhile: the quote's APROBADO
        // and the order's PARCIAL.ENTREG after 4 of 10 were delivered.
        quote.PresupuestosVenta.edit();
        quote.PresupuestosVenta.setValue("DESCUENTO", 5);
        quote.abrirLineas(QString::number(n));
        QVERIFY(guardar(quote.PresupuestosVenta, quote.LineasPresupuestoVenta));
        order.PedidosVenta.edit();
        order.PedidosVenta.setValue("REFERENCIA", "SU-123");
        order.abrirLineas(clave);
        QVERIFY(guardar(order.PedidosVenta, order.Ventas));
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("APROBADO"));
        QCOMPARE(cifra("SELECT DESCUENTO FROM PRESUPUESTO_VENTA WHERE NUMERO = ?", {n}), 5.0);
        QCOMPARE(estadoPedido(clave), QStringLiteral("PARCIAL.ENTREG"));
        QCOMPARE(texto("SELECT REFERENCIA FROM PEDIDO_VENTA WHERE PRESUPUESTO IS NULL OR PRESUPUESTO = 0"),
                 QStringLiteral("SU-123"));
    }

    // An order of 10 delivered 4 + 6, then the second note's line and a
    // partly delivered order line taken back.
    void entregas()
    {
        // Trace: 10 ordered and 4 delivered leave 6 pending and stock 20 − 4 = 16. The second note
        // delivers the other 6, leaving 0 pending and stock 10.
        const QString clave = pedido({{"A1", 10}});
        QCOMPARE(estadoPedido(clave), QStringLiteral("PENDIENTE"));
        QCOMPARE(pendienteEntregar("A1"), 10.0);

        Lineas ofrecidas;
        entregar(clave, &ofrecidas, {4});
        QCOMPARE(ofrecidas, (Lineas{{"A1", 10}}));
        QCOMPARE(estadoPedido(clave), QStringLiteral("PARCIAL.ENTREG"));
        QCOMPARE(entregada(clave, "A1"), 4.0);
        QCOMPARE(pendienteEntregar("A1"), 6.0);
        QCOMPARE(stock("A1"), 16.0);

        const QString segundo = entregar(clave, &ofrecidas);
        QCOMPARE(ofrecidas, (Lineas{{"A1", 6}})); // only what is pending
        QCOMPARE(estadoPedido(clave), QStringLiteral("ENTREGADO"));
        QCOMPARE(entregada(clave, "A1"), 10.0);
        QCOMPARE(pendienteEntregar("A1"), 0.0);
        QCOMPARE(stock("A1"), 10.0);
        // The note took the order's series and header.
        QCOMPARE(texto("SELECT PEDIDO FROM ALBARAN_VENTA WHERE SERIE = ? AND NUMERO = ?",
                       {doc::partes(segundo).serie, doc::partes(segundo).numero}),
                 clave);

        // Removing the second note's only line undoes its 6: 4 delivered, 6 pending, stock back to
        // 16.
        QVERIFY(borrarLineasAlbaran(segundo));
        QCOMPARE(estadoPedido(clave), QStringLiteral("PARCIAL.ENTREG"));
        QCOMPARE(entregada(clave, "A1"), 4.0);
        QCOMPARE(pendienteEntregar("A1"), 6.0);
        QCOMPARE(stock("A1"), 16.0);

        // The line of 10 with 4 delivered owed 6; the figure never goes below 0.
        m_e->sql("UPDATE ARTICULO SET PDTE_ENTREGAR = 2 WHERE CODIGO = 'A1'");
        // With the figure forced to 2, removing the line that owed 6 would give 2 − 6 = −4; 0 is
        // expected, and with no lines left the order is PENDIENTE.
        QVERIFY(borrarLineasPedido(clave));
        QCOMPARE(pendienteEntregar("A1"), 0.0);
        QCOMPARE(estadoPedido(clave), QStringLiteral("PENDIENTE"));
        QCOMPARE(stock("A1"), 16.0); // orders move no stock
    }

    // Delivering more than ordered owes nothing, and taking it back owes
    // again only what the order holds.
    void entregaDeMas()
    {
        // Delivering 12 against 10 leaves 10 − 12 clamped to 0 pending. Removing the note owes
        // back only the order's 10, not 12.
        const QString clave = pedido({{"A1", 10}});
        const QString nota = entregar(clave, nullptr, {12});
        QCOMPARE(estadoPedido(clave), QStringLiteral("ENTREGADO"));
        QCOMPARE(pendienteEntregar("A1"), 0.0);
        QVERIFY(borrarLineasAlbaran(nota));
        QCOMPARE(pendienteEntregar("A1"), 10.0);
        QCOMPARE(estadoPedido(clave), QStringLiteral("PENDIENTE"));
    }

    // Deleting documents: a note gives its delivery back; an order takes its
    // pending deliveries and approvals with it and leaves its notes unlinked;
    // a quote leaves its orders without it.
    void borrados()
    {
        // Quote 5 + 3 approved whole, then 2 and 3 delivered. A1 still owes 3, so the order is
        // only partly delivered.
        const int n = presupuesto({{"A1", 5}, {"A2", 3}});
        const QString clave = aprobar(n);
        const QString nota = entregar(clave, nullptr, {2, 3});
        QCOMPARE(pendienteEntregar("A1"), 3.0);
        QCOMPARE(estadoPedido(clave), QStringLiteral("PARCIAL.ENTREG"));

        TmdlPedidosVenta order(db());
        order.abrirPedido(clave);
        // Only the header is removed and applied, yet the checks expect its lines gone, the
        // pending figures and approvals back at 0, and the quote PENDIENTE.
        QVERIFY(fw::operacion(db(), [&] {
            order.PedidosVenta.remove();
            order.PedidosVenta.applyUpdates();
        }));
        QCOMPARE(cifra("SELECT COUNT(*) FROM LINEA_PEDIDO_VENTA"), 0.0);
        QCOMPARE(pendienteEntregar("A1"), 0.0);
        QCOMPARE(pendienteEntregar("A2"), 0.0);
        QCOMPARE(aprobada(n, "A1"), 0.0);
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("PENDIENTE"));
        QCOMPARE(texto("SELECT PEDIDO FROM ALBARAN_VENTA"), QString());
        // The stock stays at 20 − 2 = 18.
        QCOMPARE(stock("A1"), 18.0); // the note's goods stay out

        // A new order approving only A2 links to the quote, which is then deleted.
        const QString otro = aprobar(n, nullptr, {"A2"});
        TmdlPresupuestosVenta quote(db());
        quote.abrirPresupuesto(QString::number(n));
        QVERIFY(fw::operacion(db(), [&] {
            quote.PresupuestosVenta.remove();
            quote.PresupuestosVenta.applyUpdates();
        }));
        QCOMPARE(cifra("SELECT COUNT(*) FROM LINEA_PRESUPUESTO_VENTA"), 0.0);
        // Read through `cifra`, so either a NULL or a 0 link satisfies the check.
        QCOMPARE(cifra("SELECT PRESUPUESTO FROM PEDIDO_VENTA"), 0.0);
        QCOMPARE(cifra("SELECT COUNT(*) FROM LINEA_PEDIDO_VENTA WHERE PEDIDO = ?", {otro}), 1.0);
        QVERIFY(!nota.isEmpty());
    }

    // An article removed from the table since: the copies keep its line,
    // storing moves no figure of it and refuses nothing.
    void articuloQueYaNoExiste()
    {
        // A9 is inserted without stock, pending figure or W1 STOCK row, and is deleted after the
        // quote names it.
        m_e->sql("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA) VALUES ('A9', 'Viejo', 1, 16)");
        const int n = presupuesto({{"A1", 1}, {"A9", 2}});
        m_e->sql("DELETE FROM ARTICULO WHERE CODIGO = 'A9'");
        Lineas ofrecidas;
        // The full approval copies the A9 line with its 2 units, and the quote counts as fully
        // approved.
        const QString clave = aprobar(n);
        QCOMPARE(cifra("SELECT CANTIDAD FROM LINEA_PEDIDO_VENTA WHERE ARTICULO = 'A9'"), 2.0);
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("APROBADO"));
        entregar(clave);
        QCOMPARE(estadoPedido(clave), QStringLiteral("ENTREGADO"));
        // Removing the order's A9 line stores without error and does not bring the article back.
        QVERIFY(borrarLineasPedido(clave, "A9"));
        QCOMPARE(cifra("SELECT COUNT(*) FROM ARTICULO WHERE CODIGO = 'A9'"), 0.0);
    }

    // Naming a quote or an order that does not exist throws ds::SilentAbort from setValue and
    // leaves a message. Messages are checked by index: the order's first, the note's second.
    void referenciasQueNoExisten()
    {
        TmdlPedidosVenta order(db());
        order.abrirPedido({});
        order.PedidosVenta.append();
        QVERIFY_THROWS_EXCEPTION(ds::SilentAbort, order.PedidosVenta.setValue("PRESUPUESTO", 77));
        QCOMPARE(m_e->dialogos.messages.value(0), QStringLiteral("PRESUPUESTO no existe"));
        TmdlAlbaranesVenta note(db());
        note.abrirAlbaran({});
        note.AlbaranesVenta.append();
        QVERIFY_THROWS_EXCEPTION(ds::SilentAbort, note.AlbaranesVenta.setValue("PEDIDO", doc::clave("A", 77)));
        QCOMPARE(m_e->dialogos.messages.value(1), QStringLiteral("PEDIDO no existe"));
    }

    // Quote → order → two notes → one invoice each → collected: every figure.
    void cicloCompleto()
    {
        // Trace: A1 4 and A2 2; the first note delivers 1 and 2, and the second the remaining 3 of
        // A1. Stock goes to 20 − 4 = 16 and 20 − 2 = 18, and ARTICULO.STOCK for A1 also reads 16.
        const int n = presupuesto({{"A1", 4}, {"A2", 2}});
        const QString clave = aprobar(n);
        const QString nota1 = entregar(clave, nullptr, {1, 2});
        const QString nota2 = entregar(clave);
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("APROBADO"));
        QCOMPARE(estadoPedido(clave), QStringLiteral("ENTREGADO"));
        QCOMPARE(entregada(clave, "A1"), 4.0);
        QCOMPARE(entregada(clave, "A2"), 2.0);
        QCOMPARE(pendienteEntregar("A1"), 0.0);
        QCOMPARE(pendienteEntregar("A2"), 0.0);
        QCOMPARE(stock("A1"), 16.0);
        QCOMPARE(stock("A2"), 18.0);
        QCOMPARE(cifra("SELECT STOCK FROM ARTICULO WHERE CODIGO = 'A1'"), 16.0);

        const QDate hoy = QDate::currentDate();
        // Each note is invoiced in series A with today's date. Both calls must return a key.
        const QString f1 = ventas::facturarAlbaran(db(), nota1, "A", hoy);
        const QString f2 = ventas::facturarAlbaran(db(), nota2, "A", hoy);
        QVERIFY(!f1.isEmpty() && !f2.isEmpty());
        // 1 × 10 + 2 × 2.50 = 15.00 + 16 % = 17.40; 3 × 10 = 30.00 + 16 % = 34.80.
        QCOMPARE(cifra("SELECT SALDO FROM CLIENTE WHERE CODIGO = 'C1'"), 52.20);
        QCOMPARE(texto("SELECT ESTADO FROM ALBARAN_VENTA WHERE FACTURA = ?", {f1}), QStringLiteral("FACTURADO"));
        QCOMPARE(stock("A1"), 16.0); // invoicing moves no stock again

        // Payment terms G30 have one due date, so the first invoice has a single collection.
        TmdlCobros cobros(db());
        cobros.abrirDeFactura(f1);
        QCOMPARE(cobros.Cobros.rowCount(), 1);
        QVERIFY(fw::operacion(db(), [&] {
            cobros.Cobros.edit();
            // Marking that collection as collected takes its 17.40 off the balance, leaving 52.20
            // − 17.40 = 34.80, and records 17.40 as paid on the invoice.
            cobros.Cobros.setValue("ESTADO", TmdlCobros::kCobrado);
            cobros.Cobros.post();
            cobros.Cobros.applyUpdates();
        }));
        QCOMPARE(cifra("SELECT SALDO FROM CLIENTE WHERE CODIGO = 'C1'"), 34.80);
        QCOMPARE(cifra("SELECT PAGADO FROM FACTURA_VENTA WHERE SERIE = ? AND NUMERO = ?",
                       {doc::partes(f1).serie, doc::partes(f1).numero}),
                 17.40);
        // The order and quote figures are untouched by invoicing and collecting.
        QCOMPARE(estadoPedido(clave), QStringLiteral("ENTREGADO"));
        QCOMPARE(estadoPresupuesto(n), QStringLiteral("APROBADO"));
    }
};

// Runs the tests with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPedidos)
#include "tst_pedidos.moc"
