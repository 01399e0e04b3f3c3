/*
 * Shows stock rows in a table view. Each grid owns a stock data module bound to the current
 * company, and cargar() reopens that module's record set on the rows whose filter column equals a
 * given code.
 */
#include "RejillaStocks.h"

#include "framework/widgets/Intentar.h"
#include "framework/widgets/Medidas.h"
#include "platform/dataset/RecordSet.h"
#include "platform/dataset/RecordSetModel.h"
#include "warehouse/TmdlStocks.h"


namespace almacen {

RejillaStocks::RejillaStocks(QString filtro, const QStringList &columnas, QWidget *parent)
    : QTableView(parent), m_filtro(std::move(filtro)), m_modulo(new TmdlStocks(this))
{
    auto *modelo = new ds::RecordSetModel(&m_modulo->Stocks, this);
    modelo->setColumns(columnas);
    setModel(modelo);
    fw::prepararRejilla(this, true);
}

void RejillaStocks::cargar(const QString &codigo)
{
    fw::intentar([&] {
        m_modulo->Stocks.close();
        // m_filtro is placed into the SQL as the column name, while the trimmed code goes in as
        // the bound parameter.
        m_modulo->Stocks.open(QStringLiteral("SELECT * FROM STOCK WHERE %1 = ?").arg(m_filtro), {codigo.trimmed()});
    });
}

} // namespace almacen
