// What a field takes when a value is typed into it, against a real embedded
// database: text the connection's character set cannot hold, numbers in the
// Spanish form only, values beyond their column or their field's range. A
// refused value leaves the field, and so the stored row, as it was.
#include "TestEnvironment.h"
#include "platform/dataset/DatasetErrors.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace ds;

namespace {

const char *const kTabla =
    "CREATE TABLE ENTRADA (CODIGO INTEGER NOT NULL, NOMBRE VARCHAR(10), CLAVE CHAR(4), NOTAS BLOB SUB_TYPE TEXT, "
    "CANTIDAD DOUBLE PRECISION, DESCUENTO DOUBLE PRECISION, PESO DOUBLE PRECISION, IMPORTE NUMERIC(15,2), "
    "UNIDADES INTEGER, COPIAS SMALLINT)";

const char *const kFila =
    "INSERT INTO ENTRADA VALUES (1, 'Peña', 'AB', 'nota', 5, 10, 2, 10, 3, 1)";

} // namespace

class TstEntradaCampos : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    fb::Connection m_db;

    // The record set as a data module leaves it: captions for two columns
    // and the sensible ranges of a quantity and a discount.
    std::unique_ptr<RecordSet> abrir()
    {
        auto set = std::make_unique<RecordSet>(QStringLiteral("Entrada"));
        set->setConnection(&m_db);
        set->field("CANTIDAD").displayLabel = QStringLiteral("UDS");
        set->field("CANTIDAD").setRange(-999999.99, 999999.99);
        set->field("DESCUENTO").displayLabel = QStringLiteral("DTO.");
        set->field("DESCUENTO").setRange(0, 100);
        set->open(QStringLiteral("SELECT * FROM ENTRADA"));
        return set;
    }

    QVariant guardado(const QString &columna)
    {
        return m_db.query(QStringLiteral("SELECT %1 FROM ENTRADA").arg(columna)).scalar();
    }

private slots:
    void initTestCase()
    {
        testsupport::initFirebird();
        m_db.create(m_dir.filePath(QStringLiteral("entrada.gdb")));
        m_db.execute(QString::fromLatin1(kTabla));
    }

    void init()
    {
        m_db.execute(QStringLiteral("DELETE FROM ENTRADA"));
        m_db.execute(QString::fromUtf8(kFila));
    }

    void rechazados_data()
    {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");
        const auto caracter = [](const char *campo, const char *c, const char *codigo) {
            return QString::fromUtf8("El campo '%1' no admite el carácter '%2' (U+%3)")
                .arg(QLatin1String(campo), QString::fromUtf8(c), QLatin1String(codigo));
        };
        const auto decimal = [](const char *texto, const char *campo) {
            return messages::notDecimal(QLatin1String(texto), QLatin1String(campo));
        };
        const auto rango = [](const char *campo) { return messages::outOfRange(QLatin1String(campo)); };

        // Text the database would store as '?'.
        QTest::newRow("emoji") << "NOMBRE" << QString::fromUtf8("Hola 😀") << caracter("NOMBRE", "😀", "1F600");
        QTest::newRow("chino en nota") << "NOTAS" << QString::fromUtf8("备注") << caracter("NOTAS", "备", "5907");
        QTest::newRow("fuera de 1252") << "CLAVE" << QString::fromUtf8("Łó") << caracter("CLAVE", "Ł", "0141");
        QTest::newRow("texto largo") << "NOMBRE" << "12345678901"
                                     << QString::fromUtf8("El campo 'NOMBRE' admite como máximo 10 caracteres");
        // Numbers not in the Spanish form, which a reader could take two ways.
        QTest::newRow("punto y coma ingleses") << "CANTIDAD" << "1,234.56" << decimal("1,234.56", "UDS");
        QTest::newRow("punto decimal") << "IMPORTE" << "2.5" << decimal("2.5", "IMPORTE");
        QTest::newRow("grupo tras cero") << "IMPORTE" << "0.500" << decimal("0.500", "IMPORTE");
        QTest::newRow("grupo corto") << "CANTIDAD" << "12.34" << decimal("12.34", "UDS");
        QTest::newRow("grupo largo") << "CANTIDAD" << "1.2345" << decimal("1.2345", "UDS");
        QTest::newRow("exponente") << "CANTIDAD" << "1e17" << decimal("1e17", "UDS");
        QTest::newRow("coma final") << "CANTIDAD" << "5," << decimal("5,", "UDS");
        QTest::newRow("espacio") << "CANTIDAD" << "1 000" << decimal("1 000", "UDS");
        QTest::newRow("entero con decimales") << "UNIDADES" << "1,5"
                                              << messages::notInteger("1,5", "UNIDADES");
        // Beyond the field's range, named by its caption.
        QTest::newRow("cantidad enorme") << "CANTIDAD" << "100000000000000000" << rango("UDS");
        QTest::newRow("codigo de barras") << "CANTIDAD" << "84000012345678" << rango("UDS");
        QTest::newRow("un millon") << "CANTIDAD" << "1.000.000" << rango("UDS");
        QTest::newRow("menos un millon") << "CANTIDAD" << "-1.000.000" << rango("UDS");
        QTest::newRow("descuento 150") << "DESCUENTO" << "150" << rango("DTO.");
        QTest::newRow("descuento negativo") << "DESCUENTO" << "-1" << rango("DTO.");
        // Beyond what the column holds.
        QTest::newRow("numeric") << "IMPORTE" << "10.000.000.000.000" << rango("IMPORTE");
        QTest::newRow("numeric al redondear") << "IMPORTE" << "9.999.999.999.999,996" << rango("IMPORTE");
        QTest::newRow("double") << "PESO" << "10.000.000.000.000" << rango("PESO");
        QTest::newRow("integer") << "UNIDADES" << "2.147.483.648" << rango("UNIDADES");
        QTest::newRow("smallint") << "COPIAS" << "40000" << rango("COPIAS");
    }

    // Each refused text shows its message and leaves the field as it was;
    // posting and applying the row afterwards stores the former value.
    void rechazados()
    {
        QFETCH(QString, columna);
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        auto set = abrir();
        const QVariant antes = guardado(columna);
        set->edit();
        try {
            set->field(columna).setText(tecleado);
            QFAIL("the typed text was accepted");
        } catch (const DatasetError &e) {
            QCOMPARE(e.text(), mensaje);
        }
        QCOMPARE(set->value(columna), antes);
        set->setValue("CODIGO", 2); // some other change, so the row is written
        set->post();
        QCOMPARE(set->applyUpdates(), 0);
        QCOMPARE(guardado(columna), antes);
    }

    void aceptados_data()
    {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QVariant>("leido");
        QTest::newRow("miles y decimales") << "IMPORTE" << "1.234,56" << QVariant(1234.56);
        QTest::newRow("sin miles") << "IMPORTE" << "1234,56" << QVariant(1234.56);
        QTest::newRow("negativo") << "CANTIDAD" << "-3" << QVariant(-3.0);
        QTest::newRow("tres decimales") << "CANTIDAD" << "2,675" << QVariant(2.675);
        // A single dot before three digits is a thousands separator.
        QTest::newRow("2.675 son miles") << "CANTIDAD" << "2.675" << QVariant(2675.0);
        QTest::newRow("sin parte entera") << "CANTIDAD" << ",5" << QVariant(0.5);
        QTest::newRow("con signo y blancos") << "CANTIDAD" << " +4 " << QVariant(4.0);
        QTest::newRow("cantidad maxima") << "CANTIDAD" << "999.999,99" << QVariant(999999.99);
        QTest::newRow("cantidad minima") << "CANTIDAD" << "-999.999,99" << QVariant(-999999.99);
        QTest::newRow("descuento 100") << "DESCUENTO" << "100" << QVariant(100.0);
        QTest::newRow("descuento 0") << "DESCUENTO" << "0" << QVariant(0.0);
        QTest::newRow("entero con miles") << "UNIDADES" << "1.234" << QVariant(1234);
        QTest::newRow("caracteres de 1252") << "NOMBRE" << QString::fromUtf8("Año €‰“”") << QVariant(QString::fromUtf8("Año €‰“”"));
        QTest::newRow("relleno de CHAR") << "CLAVE" << "XY        " << QVariant("XY  ");
    }

    void aceptados()
    {
        QFETCH(QString, columna);
        QFETCH(QString, tecleado);
        QFETCH(QVariant, leido);
        auto set = abrir();
        set->edit();
        set->field(columna).setText(tecleado);
        set->post();
        QCOMPARE(set->applyUpdates(), 0);
        QCOMPARE(guardado(columna).toString(), leido.toString());
    }

    // Values given by code go through the same checks as typed ones: a
    // figure a rule computes beyond its column is refused, not stored.
    void valoresDesdeElCodigo_data()
    {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("1e308") << "PESO" << QVariant(1e308) << messages::outOfRange("PESO");
        QTest::newRow("infinito") << "PESO" << QVariant(std::numeric_limits<double>::infinity())
                                  << messages::outOfRange("PESO");
        QTest::newRow("fuera del rango") << "CANTIDAD" << QVariant(1e17) << messages::outOfRange("UDS");
        QTest::newRow("texto") << "NOMBRE" << QVariant(QString::fromUtf8("中")) << QString::fromUtf8("El campo 'NOMBRE' no admite el carácter '中' (U+4E2D)");
    }

    void valoresDesdeElCodigo()
    {
        QFETCH(QString, columna);
        QFETCH(QVariant, valor);
        QFETCH(QString, mensaje);
        auto set = abrir();
        set->edit();
        const QVariant antes = set->value(columna);
        try {
            set->setValue(columna, valor);
            QFAIL("the value was accepted");
        } catch (const DatasetError &e) {
            QCOMPARE(e.text(), mensaje);
        }
        QCOMPARE(set->value(columna), antes);
    }

    // A module may require a column that the table leaves nullable (a
    // document's date): the row is not posted without it.
    void columnaRequeridaPorElModulo()
    {
        auto set = std::make_unique<RecordSet>(QStringLiteral("Entrada"));
        set->setConnection(&m_db);
        set->field("NOMBRE").required = true;
        set->open(QStringLiteral("SELECT * FROM ENTRADA"));
        set->edit();
        set->field("NOMBRE").setText(QString());
        try {
            set->post();
            QFAIL("posted without NOMBRE");
        } catch (const DatasetError &e) {
            QCOMPARE(e.text(), messages::required("NOMBRE"));
        }
        QCOMPARE(set->state(), State::Edit);
        set->close();
        set->open(); // and again on every later opening
        QVERIFY(set->field("NOMBRE").required);
    }
};

QTEST_GUILESS_MAIN(TstEntradaCampos)
#include "tst_entrada_campos.moc"
