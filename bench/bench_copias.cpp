// Backup and restore of a whole company through the program (the services
// manager of the embedded engine, the restore into a new file that is
// checked and then renamed over the company's) against gbak on the command
// line (backup, then restore replacing the database).
#include "bench_copias.h"

#include "database/Schema.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbServices.h"
#include "platform/firebird/FbStatement.h"
#include "platform/firebird/FbTransaction.h"
#include "sales/ModeloDocumento.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace {

constexpr int kClientes = 100000;
constexpr int kNotas = 10000;
constexpr int kLineasNota = 3;
constexpr int kArticulos = 50;

QString cliente(int i) { return QStringLiteral("C%1").arg(i, 8, 10, QLatin1Char('0')); }
QString articulo(int i) { return QStringLiteral("ART%1").arg(i, 3, 10, QLatin1Char('0')); }

void prepararEmpresa(const QString &path)
{
    fb::Connection db;
    db.create(path);
    for (const QString &sql : db::ddlStatements(db::companyTables()))
        db.execute(sql);
    fb::Transaction t(db);
    fb::Statement(t, QStringLiteral("INSERT INTO ALMACEN (CODIGO, DESCRIPCION) VALUES ('W1', 'Central')")).execute();
    fb::Statement articulos(t, QStringLiteral("INSERT INTO ARTICULO (CODIGO, DESCRIPCION, PRECIO_VENTA, P_IVA, P_RE,"
                                              " STOCK) VALUES (?, ?, ?, 16, 4, 1000)"));
    for (int i = 1; i <= kArticulos; ++i)
        articulos.execute({articulo(i), QStringLiteral("Artículo %1").arg(i), 1.5 * i});
    fb::Statement clientes(t, QStringLiteral("INSERT INTO CLIENTE (CODIGO, NOMBRE, RAZON_SOCIAL, CIF_NIF, LOCALIDAD,"
                                             " REGIMEN_IVA, RECARGO_EQUIVALENCIA, SALDO) VALUES (?, ?, ?, ?, ?, 1, 'N', ?)"));
    for (int i = 1; i <= kClientes; ++i) {
        clientes.execute({cliente(i), QStringLiteral("Cliente Peña %1").arg(i), QStringLiteral("Razón social %1 S.L.").arg(i),
                          QStringLiteral("B%1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("Logroño"),
                          (i % 1000) * 1.25});
    }
    fb::Statement notas(t, QStringLiteral("INSERT INTO ALBARAN_VENTA (SERIE, NUMERO, ESTADO, FECHA, CLIENTE, ALMACEN,"
                                          " DESCUENTO, DESCUENTO_PP, BASE1, PIVA1, PRE1, PIVA2, PRE2, PIVA3, PRE3,"
                                          " PIVA4, PRE4) VALUES ('A', ?, 'PENDIENTE', ?, ?, 'W1', 0, 0, ?,"
                                          " 16, 4, 7, 1, 4, 0.5, 0, 0)"));
    fb::Statement lineas(t, QStringLiteral("INSERT INTO LINEA_ALBARAN_VENTA (CODIGO, ALBARAN, ARTICULO, DESCRIPCION,"
                                           " CANTIDAD, PRECIO, DESCUENTO, P_IVA, P_RE) VALUES (?, ?, ?, ?, 2, ?, 0, 16, 4)"));
    int linea = 0;
    for (int n = 1; n <= kNotas; ++n) {
        notas.execute({n, QDate(2026, 1, 1).addDays(n % 365), cliente(1 + (n * 7) % kClientes), 9.0 * n});
        for (int l = 1; l <= kLineasNota; ++l) {
            const int a = 1 + (n + l) % kArticulos;
            lineas.execute({++linea, doc::clave(QStringLiteral("A"), n), articulo(a),
                            QStringLiteral("Artículo %1").arg(a), 1.5 * a});
        }
    }
    t.commit();
}

double segundos(const QElapsedTimer &reloj) { return double(reloj.nsecsElapsed()) / 1e9; }

void gbak(const QString &programa, const QStringList &argumentos)
{
    QProcess proceso;
    proceso.start(programa, QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA")} + argumentos);
    if (!proceso.waitForFinished(-1) || proceso.exitCode() != 0) {
        std::fprintf(stderr, "gbak %s: %s\n", qPrintable(argumentos.join(u' ')),
                     proceso.readAllStandardError().constData());
    }
}

} // namespace

void benchCopias(const QString &path, const Medir &medir)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    if (programa.isEmpty()) {
        std::fprintf(stderr, "backup_restore: gbak no está instalado (firebird3.0-utils)\n");
        return;
    }
    std::fprintf(stderr, "Generando una empresa de %d clientes y %d albaranes...\n", kClientes, kNotas);
    prepararEmpresa(path);
    const QString nuestra = path + QStringLiteral(".nuestra.bck");
    const QString deGbak = path + QStringLiteral(".gbak.bck");
    medir("backup_restore",
          [&] {
              // As the dialog runs them: with the service's lines.
              int lineas = 0;
              const auto progreso = [&lineas](const QString &) { ++lineas; };
              QElapsedTimer reloj;
              reloj.start();
              fb::Services::backup(path, nuestra, progreso);
              fb::Services::restore(nuestra, path, progreso);
              return segundos(reloj);
          },
          [&] {
              QElapsedTimer reloj;
              reloj.start();
              gbak(programa, {QStringLiteral("-b"), path, deGbak});
              gbak(programa, {QStringLiteral("-rep"), deGbak, path});
              return segundos(reloj);
          });
    QFile::remove(nuestra);
    QFile::remove(deGbak);
}
