#include "Medidas.h"

#include "platform/dataset/Field.h"
#include "platform/dataset/RecordSet.h"
#include "platform/dataset/RecordSetModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

namespace fw {
namespace {

const char *const kColumnasAjustadas = "columnasAjustadas";

// Texts up to 20 characters are as long as their column (codes, tax
// numbers, telephones); beyond, half the rest counts, up to 40 characters in
// all: a name of 50 takes 35.
int caracteresDeTexto(int tamano)
{
    if (tamano <= 0)
        return 30;
    if (tamano <= 20)
        return tamano;
    return std::min(20 + (tamano - 20) / 2, 40);
}

// Cells show fixed-length texts without their trailing blanks, which would
// otherwise make every such value as wide as its column allows and cut it.
class TextoSinBlancos final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &valor, const QLocale &local) const override
    {
        QString texto = QStyledItemDelegate::displayText(valor, local);
        while (texto.endsWith(u' '))
            texto.chop(1);
        return texto;
    }
};

bool esNumero(const ds::Field &campo)
{
    switch (campo.type) {
    case fb::SqlType::SmallInt:
    case fb::SqlType::Integer:
    case fb::SqlType::BigInt:
    case fb::SqlType::Numeric:
    case fb::SqlType::Double:
    case fb::SqlType::Date:
    case fb::SqlType::Time:
    case fb::SqlType::Timestamp:
        return true;
    default:
        return false;
    }
}

// The columns of the grid as they are now: their fields' names.
QString firmaDeColumnas(const ds::RecordSetModel &modelo)
{
    QStringList nombres;
    for (int c = 0; c < modelo.columnCount(); ++c)
        nombres << (modelo.fieldAt(c) ? modelo.fieldAt(c)->name() : QString());
    return nombres.join(u',');
}

const char *const kVerTodas = "verTodasLasColumnas";

void ajustarColumnas(QTableView *rejilla)
{
    const auto *modelo = qobject_cast<const ds::RecordSetModel *>(rejilla->model());
    if (!modelo)
        return;
    const QString firma = firmaDeColumnas(*modelo);
    if (rejilla->property(kColumnasAjustadas).toString() == firma)
        return; // the same columns: the widths the user may have given them stay
    rejilla->setProperty(kColumnasAjustadas, firma);
    QHeaderView *cabecera = rejilla->horizontalHeader();
    // The cell's text margins, as the item delegate draws them.
    const int margenes = 2 * (rejilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rejilla) + 1) + 4;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        int ancho = cabecera->sectionSizeHint(c);
        if (const ds::Field *campo = modelo->fieldAt(c))
            ancho = std::max(ancho, anchoTipico(rejilla, *campo) + margenes);
        cabecera->resizeSection(c, ancho);
    }
    if (rejilla->property(kVerTodas).toBool())
        rejilla->setMinimumWidth(anchoRejilla(rejilla));
}

} // namespace

int caracteresTipicos(const ds::Field &campo)
{
    if (campo.displayWidth > 0)
        return campo.displayWidth;
    if (campo.displayFormat.contains(u'#'))
        return 12; // "1.234.567,89"
    if (!campo.displayFormat.isEmpty())
        return int(campo.displayFormat.size());
    switch (campo.type) {
    case fb::SqlType::SmallInt:
        return 6;
    case fb::SqlType::Integer:
        return 9;
    case fb::SqlType::BigInt:
    case fb::SqlType::Numeric:
    case fb::SqlType::Double:
        return 12;
    case fb::SqlType::Date:
        return 10; // "31/12/2024"
    case fb::SqlType::Time:
        return 8;
    case fb::SqlType::Timestamp:
        return 19;
    case fb::SqlType::Boolean:
        return 2;
    case fb::SqlType::TextBlob:
        return 35;
    default:
        return caracteresDeTexto(campo.size);
    }
}

int anchoTipico(const QWidget *control, const ds::Field &campo)
{
    const QFontMetrics medida = control->fontMetrics();
    // Figures are as wide as a digit; words as the font's average letter.
    const int caracter = esNumero(campo) ? medida.horizontalAdvance(u'0') : medida.averageCharWidth();
    return caracteresTipicos(campo) * caracter;
}

void prepararRejilla(QTableView *rejilla, bool verTodas)
{
    rejilla->setProperty(kVerTodas, verTodas);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setTabKeyNavigation(false);
    rejilla->setWordWrap(false);
    rejilla->verticalHeader()->hide();
    rejilla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rejilla->verticalHeader()->setDefaultSectionSize(rejilla->fontMetrics().height() + 6);
    rejilla->horizontalHeader()->setStretchLastSection(true);
    rejilla->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    rejilla->setItemDelegate(new TextoSinBlancos(rejilla));
    ajustarColumnas(rejilla);
    if (QAbstractItemModel *modelo = rejilla->model())
        QObject::connect(modelo, &QAbstractItemModel::modelReset, rejilla, [rejilla] { ajustarColumnas(rejilla); });
}

int anchoRejilla(const QTableView *rejilla)
{
    const QHeaderView *cabecera = rejilla->horizontalHeader();
    int ancho = 2 * rejilla->frameWidth() + rejilla->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < cabecera->count(); ++c)
        ancho += std::max(cabecera->sectionSize(c), cabecera->sectionSizeHint(c));
    return ancho;
}

int altoRejilla(const QTableView *rejilla, int filas)
{
    return 2 * rejilla->frameWidth() + rejilla->horizontalHeader()->sizeHint().height()
           + filas * rejilla->verticalHeader()->defaultSectionSize();
}

} // namespace fw
