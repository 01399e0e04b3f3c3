// The print dialog over a small report project of its own: the dialog's
// controls, the copies rule, printing with the copies typed, the company's
// row that every report reads, the preview, and the error box when the
// project or the report cannot be run.
#include "ProgramaPrueba.h"
#include "TextoPdf.h"
#include "TestEnvironment.h"
#include "app/Sesion.h"
#include "framework/TfrmImprimir.h"
#include "platform/dataset/RecordSet.h"
#include "platform/firebird/FbConnection.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// One report: the company's name, the families, "Página X de Y".
const char *const kProyecto = R"({ "informes": [ {
  "nombre": "Prueba_Familias", "datos": "Prueba_Familias",
  "cabeceraPagina": { "alto": 8, "elementos": [
    { "tipo": "campo", "datos": "Listado_Empresas", "columna": "NOMBRE", "x": 0, "y": 0, "ancho": 120, "alto": 6 } ] },
  "detalle": { "alto": 5, "elementos": [
    { "tipo": "campo", "columna": "CODIGO", "x": 0, "y": 0, "ancho": 20, "alto": 5 },
    { "tipo": "campo", "columna": "DESCRIPCION", "x": 22, "y": 0, "ancho": 100, "alto": 5 } ] },
  "piePagina": { "alto": 6, "elementos": [
    { "tipo": "texto", "texto": "Página {pagina} de {paginas}", "x": 0, "y": 0, "ancho": 60, "alto": 5 } ] }
} ] })";

using testsupport::textoPdf;

} // namespace

// Each test starts from arrancar(false), a session on company "01", one family row and a report
// project written to carpeta(); cleanup empties the data links before deleting the record set they
// point at, then ends the session and calls parar().
class TstImprimir : public QObject, private testsupport::ProgramaPrueba
{
    Q_OBJECT

    std::unique_ptr<Sesion> m_sesion;
    // The record set the report's "Prueba_Familias" data name is bound to; init only gives it its
    // query, so cancelarNoImprime can check that cancelling never opened it.
    std::unique_ptr<ds::RecordSet> m_familias;
    // Data names the dialog hands to the report; emptied in init and again in cleanup before
    // m_familias is reset, so no link is left to a deleted record set.
    rpt::Conexiones m_datos;

    void escribirProyecto(const QByteArray &texto)
    {
        // The project is rewritten whole at the path the dialog reads and is closed when fichero
        // leaves scope, before any dialog opens it.
        QFile fichero(carpeta() + QStringLiteral("Listados.rav"));
        QVERIFY(fichero.open(QIODevice::WriteOnly));
        fichero.write(texto);
    }

    // Shown at once so each test can check that printing, previewing or cancelling hides it; the
    // default name is the one report in kProyecto.
    std::unique_ptr<TfrmImprimir> dialogo(const QString &informe = QStringLiteral("Prueba_Familias"))
    {
        auto imprimir = std::make_unique<TfrmImprimir>(nullptr, m_datos, informe);
        imprimir->show();
        return imprimir;
    }

    // Prints to a PDF as the printer set up in "Configurar" would.
    QString imprimirEnPdf(TfrmImprimir &imprimir, const QString &copias)
    {
        // The printer is pointed at a PDF in the test folder so the pages can be read back as
        // text; unticking the preview makes the click print rather than open a window.
        const QString pdf = carpeta() + QStringLiteral("salida.pdf");
        imprimir.impresora().setOutputFormat(QPrinter::PdfFormat);
        imprimir.impresora().setOutputFileName(pdf);
        imprimir.Copias->setText(copias);
        imprimir.chkPrevia->setChecked(false);
        imprimir.btnImprimir->click();
        return pdf;
    }

private slots:
    // Done once for the whole test case, before the first init.
    void initTestCase() { testsupport::initFirebird(); }

    void init()
    {
        arrancar(false);
        m_sesion = std::make_unique<Sesion>(conexiones());
        // The session supplies the company row the page header reads through "Listado_Empresas";
        // imprimeLasCopias expects its name on every page.
        QVERIFY(m_sesion->EstablecerEmpresa(QStringLiteral("01")));
        empresa().execute(QStringLiteral("INSERT INTO FAMILIA (CODIGO, DESCRIPCION) VALUES (?, ?)"),
                          {QStringLiteral("F1"), QStringLiteral("Tornillería")});
        m_familias = std::make_unique<ds::RecordSet>(QStringLiteral("familias"));
        m_familias->setConnection(&empresa());
        m_familias->setCommandText(QStringLiteral("SELECT * FROM FAMILIA"));
        // Emptied first so only this one data name is linked for the test.
        m_datos = {};
        m_datos.agregar(QStringLiteral("Prueba_Familias"), *m_familias);
        escribirProyecto(kProyecto);
    }

    void cleanup()
    {
        m_datos = {};
        m_familias.reset();
        m_sesion.reset();
        parar();
    }

    void controlesAlAbrir()
    {
        // Uses the default report name, so the name box must show "Prueba_Familias".
        auto imprimir = dialogo();
        QCOMPARE(imprimir->windowTitle(), QStringLiteral("IMPRIMIR"));
        QCOMPARE(imprimir->txtNombreInforme->text(), QStringLiteral("Prueba_Familias"));
        QVERIFY(imprimir->txtNombreInforme->isReadOnly());
        QCOMPARE(imprimir->Copias->text(), QStringLiteral("1"));
        QVERIFY(imprimir->chkPrevia->isChecked());
        // Each command with an access key of its own.
        QCOMPARE(imprimir->btnImprimir->text(), QStringLiteral("&Imprimir"));
        QCOMPARE(imprimir->btnConfigurar->text(), QStringLiteral("C&onfigurar"));
        QCOMPARE(imprimir->btnCancelar->text(), QStringLiteral("&Cancelar"));
        QCOMPARE(imprimir->chkPrevia->text(), QStringLiteral("&Vista Previa"));
    }

    void numeroCopias_data()
    {
        // Only a whole number above zero, blanks trimmed, counts; anything else means one copy: "
        // 2 " gives 2, while "dos", "", "2,5", "0" and "-4" all give 1.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("copias");
        QTest::newRow("entero") << "3" << 3;
        QTest::newRow("con blancos") << " 2 " << 2;
        QTest::newRow("texto") << "dos" << 1;
        QTest::newRow("vacío") << "" << 1;
        QTest::newRow("decimal") << "2,5" << 1;
        QTest::newRow("cero") << "0" << 1;
        QTest::newRow("negativo") << "-4" << 1;
    }

    void numeroCopias()
    {
        QFETCH(QString, texto);
        QFETCH(int, copias);
        QCOMPARE(TfrmImprimir::numeroCopias(texto), copias);
    }

    // Without the preview the report goes to the printer, once per copy,
    // with the company's name from the session; then the dialog closes.
    void imprimeLasCopias_data()
    {
        QTest::addColumn<QString>("copias");
        QTest::addColumn<int>("paginas");
        // With one family the report is one page, so each copy adds one form feed: "2" yields two
        // '\f', two company names and two "Página 1 de 1"; "x" falls back to one copy.
        QTest::newRow("una") << "1" << 1;
        QTest::newRow("dos") << "2" << 2;
        QTest::newRow("no es un número") << "x" << 1;
    }

    void imprimeLasCopias()
    {
        QFETCH(QString, copias);
        QFETCH(int, paginas);
        auto imprimir = dialogo();
        const QString texto = textoPdf(imprimirEnPdf(*imprimir, copias));

        // Nothing shown in a message box, so printing raised no error.
        QCOMPARE(dialogos().shown, QStringList());
        QVERIFY(!imprimir->isVisible());
        QCOMPARE(imprimir->result(), int(QDialog::Accepted));
        QCOMPARE(texto.count(u'\f'), paginas);
        QCOMPARE(texto.count(QStringLiteral("Comercial Peñalara")), paginas);
        QCOMPARE(texto.count(QStringLiteral("Tornillería")), paginas);
        QCOMPARE(texto.count(QStringLiteral("Página 1 de 1")), paginas);
    }

    // With "Vista Previa" ticked the report is shown on screen; the dialog
    // closes when the preview does.
    void vistaPrevia()
    {
        auto imprimir = dialogo();
        bool vista = false;
        // The hook closes the preview as soon as it opens; without that the click would not
        // return, and the dialog closes only once the preview does.
        alAbrirse<QWidget>(
            [&vista](QWidget &ventana) {
                vista = true;
                ventana.close();
            },
            imprimir.get());
        imprimir->btnImprimir->click();
        QVERIFY(vista);
        QVERIFY(!imprimir->isVisible());
        QCOMPARE(dialogos().shown, QStringList());
    }

    void cancelarNoImprime()
    {
        auto imprimir = dialogo();
        imprimir->btnCancelar->click();
        QVERIFY(!imprimir->isVisible());
        QCOMPARE(imprimir->result(), int(QDialog::Rejected));
        // Cancelling runs no report, so the family record set was never opened.
        QVERIFY(!m_familias->isOpen());
    }

    // The failure is shown in the error box and the dialog still closes, as
    // after printing.
    void errorDelInforme_data()
    {
        QTest::addColumn<bool>("sinProyecto");
        QTest::addColumn<QString>("informe");
        QTest::addColumn<QString>("error");
        // %1 is filled in with the full path to Listados.rav under carpeta(), as errorDelInforme
        // expects to see it in the message.
        QTest::newRow("sin Listados.rav") << true << "Prueba_Familias" << "No se encuentra el fichero de informes '%1'.";
        QTest::newRow("informe que no está") << false << "Listado_Nada" << "El informe 'Listado_Nada' no existe en '%1'.";
    }

    void errorDelInforme()
    {
        QFETCH(bool, sinProyecto);
        QFETCH(QString, informe);
        QFETCH(QString, error);
        if (sinProyecto)
            QFile::remove(carpeta() + QStringLiteral("Listados.rav"));
        auto imprimir = dialogo(informe);
        // The failure happens on the print click, so the same PDF path is used as when printing
        // succeeds.
        imprimirEnPdf(*imprimir, QStringLiteral("1"));
        QCOMPARE(dialogos().errors, QStringList{error.arg(carpeta() + QStringLiteral("Listados.rav"))});
        // Hidden as after a successful print, with only the error box shown.
        QVERIFY(!imprimir->isVisible());
    }
};

// Builds the application object and runs every private slot in turn, with init and cleanup around
// each test.
QTEST_MAIN(TstImprimir)
#include "tst_imprimir.moc"
