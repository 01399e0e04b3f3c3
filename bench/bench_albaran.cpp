// Storing documents and owners through the data modules (every rule, stock
// effect and apply, as one operation the way the windows store them),
// against the same final rows written with plain statements in one
// transaction; and two copies of the program storing notes at once.
#include "bench_albaran.h"

#include "database/Schema.h"
#include "framework/Operacion.h"
#include "master/Satelites.h"
#include "master/TmdlClientes.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbStatement.h"
#include "platform/firebird/FbTransaction.h"
#include "sales/ModeloDocumento.h"
#include "sales/TmdlAlbaranesVenta.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <memory>

namespace {

constexpr int kLineas = 50;
constexpr int kSatelites = 20;

QString articulo(int i) { return QStringLiteral("ART%1").arg(i, 3, 10, QLatin1Char('0')); }

double segundos(const QElapsedTimer &reloj) { return double(reloj.nsecsElapsed()) / 1e9; }

// A company with one customer, one warehouse and 50 articles, each with a
// stock row of 1000 in the warehouse.
void prepararEmpresa(fb::Connection &db, const QString &path)
{
    db.create(path);
    for (const QString &sql : db::ddlStatements(db::companyTables()))
        db.execute(sql);
    db.execute(QStringLiteral("INSERT INTO CLIENTE (CODIGO, NOMBRE, REGIMEN_IVA, RECARGO_EQUIVALENCIA, SALDO)"
                              " VALUES ('C1', 'Cliente', 1, 'S', 0)"));
    db.execute(QStringLiteral("INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Central')"));
    fb::Transaction t(db);
    fb::Statement articulos(t, QStringLiteral("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE,"
                                              " STOCK) VALUES (?, ?, ?, 16, 4, 1000)"));
    fb::Statement stocks(t, QStringLiteral("INSERT INTO STOCK (CODIGO, ALMACEN, ARTICULO, STOCK) VALUES (?, 'W1', ?, 1000)"));
    for (int i = 1; i <= kLineas; ++i) {
        articulos.execute({articulo(i), QStringLiteral("Artículo %1").arg(i), 1.5 * i});
        stocks.execute({i, articulo(i)});
    }
    t.commit();
}

// A note of `lineas` lines typed through the line rules and stored by one
// "Aceptar". Returns the seconds of both parts; false in `guardado` when the
// note was refused.
struct Tiempos
{
    double tecleo = 0;
    double guardado = 0;
    bool ok = false;
};

Tiempos albaran(fb::Connection &db, int lineas)
{
    Tiempos t;
    QElapsedTimer reloj;
    reloj.start();
    TmdlAlbaranesVenta m(db);
    m.abrirAlbaran({});
    m.AlbaranesVenta.append();
    m.AlbaranesVenta.setValue(QStringLiteral("CLIENTE"), QStringLiteral("C1"));
    m.AlbaranesVenta.setValue(QStringLiteral("ALMACEN"), QStringLiteral("W1"));
    m.abrirLineas({});
    for (int i = 1; i <= lineas; ++i) {
        m.Ventas.append();
        m.Ventas.setValue(QStringLiteral("ARTICULO"), articulo((i - 1) % kLineas + 1));
        m.Ventas.setValue(QStringLiteral("CANTIDAD"), 2);
        m.Ventas.post();
    }
    t.tecleo = segundos(reloj);
    reloj.restart();
    t.ok = fw::operacion(db, [&] {
        m.AlbaranesVenta.post();
        m.AlbaranesVenta.applyUpdates();
        m.Ventas.applyUpdates();
    });
    t.guardado = segundos(reloj);
    return t;
}

// The rows albaran() leaves behind, written directly: header, lines, stock
// rows and article totals.
double albaranDirecto(fb::Connection &db, int numero)
{
    QElapsedTimer reloj;
    reloj.start();
    fb::Transaction t(db);
    const QString clave = doc::clave(QStringLiteral("B"), numero);
    double base = 0;
    for (int i = 1; i <= kLineas; ++i)
        base += 2 * 1.5 * i;
    fb::Statement cabecera(t, QStringLiteral("INSERT INTO ALBARAN_VENTA (SERIE, NUMERO, ESTADO, FECHA, CLIENTE, ALMACEN,"
                                             " DESCUENTO, DESCUENTO_PP, BASE1, PIVA1, PRE1, PIVA2, PRE2, PIVA3, PRE3,"
                                             " PIVA4, PRE4) VALUES ('B', ?, 'PENDIENTE', ?, 'C1', 'W1', 0, 0, ?,"
                                             " 16, 4, 7, 1, 4, 0.5, 0, 0)"));
    cabecera.execute({numero, QDate::currentDate(), base});
    fb::Statement lineas(t, QStringLiteral("INSERT INTO LINEA_ALBARAN_VENTA (CODIGO, ALBARAN, ARTICULO, DESCRIPCION,"
                                           " CANTIDAD, PRECIO, DESCUENTO, P_IVA, P_RE) VALUES (?, ?, ?, ?, 2, ?, 0, 16, 4)"));
    fb::Statement stocks(t, QStringLiteral("UPDATE STOCK SET STOCK = STOCK - 2 WHERE ALMACEN = 'W1' AND ARTICULO = ?"));
    fb::Statement totales(t, QStringLiteral("UPDATE ARTICULO SET STOCK = STOCK - 2 WHERE CODIGO = ?"));
    for (int i = 1; i <= kLineas; ++i) {
        lineas.execute({1000000 + numero * 100 + i, clave, articulo(i), QStringLiteral("Artículo %1").arg(i), 1.5 * i});
        stocks.execute({articulo(i)});
        totales.execute({articulo(i)});
    }
    t.commit();
    return segundos(reloj);
}

// A new customer with its addresses, contacts and notes typed into its
// window's lists, stored by one "Aceptar".
double cliente(fb::Connection &db, int n)
{
    TmdlClientes clientes(db);
    clientes.Clientes.open(QStringLiteral("SELECT * FROM CLIENTE WHERE CODIGO = ''"));
    master::SatelitesTitular satelites(db, master::kTipoCliente,
                                       {master::Satelite::Direcciones, master::Satelite::Personas,
                                        master::Satelite::Notas});
    satelites.abrir(QString());
    clientes.Clientes.append();
    const QString codigo = QStringLiteral("N%1").arg(n, 5, 10, QLatin1Char('0'));
    clientes.Clientes.setValue(QStringLiteral("CODIGO"), codigo);
    clientes.Clientes.setValue(QStringLiteral("NOMBRE"), QStringLiteral("Cliente nuevo"));
    for (master::Satelite tipo : {master::Satelite::Direcciones, master::Satelite::Personas, master::Satelite::Notas}) {
        ds::RecordSet &lista = satelites.lista(tipo);
        for (int i = 0; i < kSatelites; ++i) {
            lista.append();
            satelites.marcarNueva(lista, codigo);
            lista.post();
        }
    }
    QElapsedTimer reloj;
    reloj.start();
    const bool ok = fw::operacion(db, [&] {
        clientes.Clientes.post();
        clientes.Clientes.applyUpdates();
        satelites.aplicar(codigo);
    });
    if (!ok)
        std::fprintf(stderr, "El cliente no se ha guardado\n");
    return segundos(reloj);
}

double clienteDirecto(fb::Connection &db, int n)
{
    QElapsedTimer reloj;
    reloj.start();
    fb::Transaction t(db);
    const QString codigo = QStringLiteral("D%1").arg(n, 5, 10, QLatin1Char('0'));
    fb::Statement(t, QStringLiteral("INSERT INTO CLIENTE (CODIGO, NOMBRE, RECARGO_EQUIVALENCIA, REGIMEN_IVA, N_COPIAS,"
                                    " SALDO) VALUES (?, 'Cliente nuevo', 'N', 1, 1, 0)"))
        .execute({codigo});
    for (const char *tabla : {"DIRECCION", "PERSONA_CONTACTO", "NOTA"}) {
        fb::Statement fila(t, QStringLiteral("INSERT INTO %1 (CODIGO, TIPO_DE, DE) VALUES (?, 'C', ?)")
                                  .arg(QLatin1String(tabla)));
        for (int i = 0; i < kSatelites; ++i)
            fila.execute({1000000 + n * 100 + i, codigo});
    }
    t.commit();
    return segundos(reloj);
}

// Copies of this program storing notes of 20 lines, all at once; returns
// the seconds until the last one ends and adds up the retries they made.
double copias(const QString &path, int cuantas, int notas, int &reintentos)
{
    std::vector<std::unique_ptr<QProcess>> procesos;
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < cuantas; ++i) {
        procesos.push_back(std::make_unique<QProcess>());
        procesos.back()->start(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--notas"), path, QString::number(notas)});
    }
    for (auto &p : procesos) {
        p->waitForFinished(600000);
        const QByteArray salida = p->readAllStandardOutput();
        reintentos += salida.mid(salida.indexOf("REINTENTOS ") + 11).trimmed().toInt();
        if (p->exitCode() != 0)
            std::fprintf(stderr, "Una copia no guardó todas sus notas: %s\n", salida.constData());
    }
    return segundos(reloj);
}

} // namespace

int benchNotasHijo(const QString &path, int notas)
{
    fb::Connection db;
    db.open(path);
    bool todo = true;
    for (int i = 0; i < notas; ++i)
        todo = albaran(db, 20).ok && todo;
    std::printf("REINTENTOS %d\n", fw::reintentosHechos());
    return todo ? 0 : 1;
}

void benchDocumentos(const QString &path, const Medir &medir)
{
    fb::Connection db;
    prepararEmpresa(db, path);
    int numero = 0;
    const auto nota = [&](bool conTecleo) {
        const Tiempos t = albaran(db, kLineas);
        if (!t.ok)
            std::fprintf(stderr, "El albarán no se ha guardado\n");
        return conTecleo ? t.tecleo + t.guardado : t.guardado;
    };
    const auto directo = [&] { return albaranDirecto(db, ++numero); };
    medir("delivery_note_50", [&] { return nota(false); }, directo);
    medir("delivery_note_50_typed", [&] { return nota(true); }, directo);

    int n = 0;
    medir("customer_with_satellites", [&] { return cliente(db, ++n); }, [&] { return clienteDirecto(db, n); });

    // Twenty notes by one copy, then by two copies at once (ten each).
    int reintentosSolo = 0;
    int reintentos = 0;
    const double solo = copias(path, 1, 20, reintentosSolo);
    const double juntas = copias(path, 2, 10, reintentos);
    std::printf("BENCH concurrent_notes ours=%.4f bare=%.4f ratio=%.2f notes_per_s=%.1f retries=%d\n", juntas, solo,
                solo > 0 ? juntas / solo : 0.0, juntas > 0 ? 20.0 / juntas : 0.0, reintentos);
    std::fflush(stdout);
}
