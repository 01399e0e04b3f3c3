// Applying a record set's pending changes to the database in one transaction.
#include "DatasetErrors.h"
#include "RecordSet.h"
#include "RecordSetRow.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbOperation.h"
#include "platform/firebird/FbStatement.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/ui/Dialogs.h"

#include <unordered_map>
#include <algorithm>

namespace ds {

namespace {

bool isNull(const QVariant &v) { return !v.isValid() || v.isNull(); }

bool isBlob(fb::SqlType type) { return type == fb::SqlType::Blob || type == fb::SqlType::TextBlob; }

} // namespace

// Writes the changes of one apply: builds one statement per shape (kind,
// changed columns, null pattern of the identity), prepares it once and runs it
// for every row of that shape.
class Applier
{
public:
    // Collects the indexes of result columns that come from the update table (matched
    // case-insensitively) and have a column name, so computed expressions are never written. It
    // throws fb::Error when there is no table or no such column, so the apply fails before any
    // statement runs.
    Applier(RecordSet &set, fb::Transaction &tr) : m_set(set), m_tr(tr)
    {
        const QString table = set.updateTable();
        if (table.isEmpty())
            throw fb::Error(QStringLiteral("No se puede saber en qué tabla guardar los cambios de %1.").arg(set.name()));
        m_table = table;
        for (int i = 0; i < int(set.m_columns.size()); ++i) {
            const auto &col = set.m_columns[size_t(i)];
            // Only plain columns of the command's own table are written.
            if (col.relation.compare(table, Qt::CaseInsensitive) == 0 && !col.column.isEmpty())
                m_writable.push_back(i);
        }
        if (m_writable.empty())
            throw fb::Error(QStringLiteral("La consulta de %1 no tiene columnas de la tabla %2.").arg(set.name(), table));
    }

    // Only the three change kinds write anything. applyInOperation passes only changed or deleted
    // rows, so the Unmodified case is a no-op.
    void write(const RecordSet::Row &row)
    {
        switch (row.status) {
        case RowStatus::Inserted: insert(row); break;
        case RowStatus::Modified: update(row); break;
        case RowStatus::Deleted: remove(row); break;
        case RowStatus::Unmodified: break;
        }
    }

private:
    QString column(int i) const { return m_set.m_columns[size_t(i)].column; }

    // Null values are left out of the column list, so the statement text depends on which columns
    // are null. For example, values (1, null, 'A') in columns C1..C3 give INSERT INTO T (C1,C3)
    // VALUES (?,?). A row with every writable value null writes nothing and raises no error.
    void insert(const RecordSet::Row &row)
    {
        QStringList cols, marks;
        QVariantList params;
        for (int i : m_writable)
            if (!isNull(row.values.at(i))) {
                cols << column(i);
                marks << QStringLiteral("?");
                params << row.values.at(i);
            }
        if (cols.isEmpty())
            return;
        run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, cols.join(u','), marks.join(u',')),
            params, false);
    }

    // Only columns whose current value differs from the value read are set. If nothing differs, no
    // statement runs.
    void update(const RecordSet::Row &row)
    {
        const QVariantList &old = row.stored();
        QStringList sets;
        QVariantList params;
        for (int i : m_writable)
            if (row.values.at(i) != old.at(i)) {
                sets << column(i) + QStringLiteral(" = ?");
                params << row.values.at(i);
            }
        if (sets.isEmpty())
            return;
        // The WHERE parameters are appended after the SET parameters, matching the order of the ?
        // marks in the final text.
        const QString where = identity(old, params);
        run(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(m_table, sets.join(QStringLiteral(", ")), where),
            params, true);
    }

    // A deleted row is named by its stored values and must match exactly one row, as for updates.
    void remove(const RecordSet::Row &row)
    {
        QVariantList params;
        const QString where = identity(row.stored(), params);
        run(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table, where), params, true);
    }

    // The row is named by the values all its non-BLOB columns had when read.
    QString identity(const QVariantList &old, QVariantList &params) const
    {
        QStringList terms;
        for (int i : m_writable) {
            if (isBlob(m_set.m_columns[size_t(i)].type))
                continue;
            // Figures kept by other rules are left out of the identity, so a change made to them
            // elsewhere does not stop the row from being found.
            if (const Field *f = m_set.findField(column(i)); f && f->keptByRules)
                continue;
            // A read null needs IS NULL, because = ? never matches NULL in SQL; the null pattern
            // therefore becomes part of the statement's shape.
            if (isNull(old.at(i))) {
                terms << column(i) + QStringLiteral(" IS NULL");
            } else {
                terms << column(i) + QStringLiteral(" = ?");
                params << old.at(i);
            }
        }
        return terms.join(QStringLiteral(" AND "));
    }

    void run(const QString &sql, const QVariantList &params, bool exactlyOne)
    {
        // Statements are cached by their SQL text. The first use of a shape prepares the statement
        // into the empty map entry, and later rows of the same shape reuse it within this
        // transaction.
        auto &own = m_statements[sql];
        fb::Statement *st = own.get();
        if (!st)
            st = &m_set.m_connection->statement(m_tr, sql, own);
        st->execute(params);
        // Updates and deletes must touch exactly one row. Zero means the values read no longer
        // match a row; more than one means the identity is not unique. Either case throws, so the
        // whole apply fails.
        if (exactlyOne && st->rowsAffected() != 1)
            throw fb::Error(st->rowsAffected() == 0
                                ? QStringLiteral("El registro ha sido modificado o eliminado por otro usuario. "
                                                 "Actualice los datos y vuelva a intentarlo.")
                                : QStringLiteral("El cambio afecta a más de un registro de %1; no se ha guardado.")
                                      .arg(m_table));
    }

    RecordSet &m_set;
    fb::Transaction &m_tr;
    QString m_table;
    std::vector<int> m_writable;
    std::unordered_map<QString, std::unique_ptr<fb::Statement>> m_statements;
};

int RecordSet::applyUpdates()
{
    requireOpen();
    // Inside an open operation, the writes join it and any error propagates to that operation
    // instead of being shown here.
    if (m_connection && m_connection->inOperation()) {
        applyInOperation();
        return 0;
    }
    try {
        // The row being edited is posted first: a refused apply leaves it
        // pending among the others, as the user's change to look at.
        checkBrowseMode();
        if (!hasPendingChanges())
            return 0;
        if (!m_connection)
            throw DatasetError(QStringLiteral("%1 no tiene conexión con la base de datos").arg(m_name));
        // An exception from applyInOperation skips commit(), and clearLog is never reached, so
        // every change stays pending.
        fb::Operation operation(*m_connection);
        applyInOperation();
        operation.commit();
        return 0;
    } catch (const SilentAbort &) {
    } catch (const DatasetError &e) {
        ui::showError(e.text());
    } catch (const fb::Error &e) {
        ui::showError(QStringLiteral("No se han podido guardar los cambios.\n") + e.text());
    }
    return 1;
}

void RecordSet::applyInOperation()
{
    checkBrowseMode();
    if (!hasPendingChanges())
        return;
    // touch() runs before takeNumbers and the handlers change anything, so a rollback can restore
    // the rows as they were.
    touch();
    if (beforeApplyUpdates)
        beforeApplyUpdates(*this);
    // In the order the changes were made, so a code freed by one change
    // can be taken by a later one.
    std::vector<Row *> changes;
    for (const auto &row : m_rows)
        if (row->status != RowStatus::Unmodified)
            changes.push_back(row.get());
    for (const auto &row : m_deleted)
        changes.push_back(row.get());
    // Deleted rows are merged with the live ones by change sequence, so a delete made before an
    // insert is written first.
    std::sort(changes.begin(), changes.end(), [](const Row *a, const Row *b) { return a->seq < b->seq; });
    // Numbers are taken before the writes, so the inserts carry their final values.
    takeNumbers(changes);
    {
        fb::Transaction tr(*m_connection);
        Applier applier(*this, tr);
        for (const Row *row : changes)
            applier.write(*row);
    }
    clearLog();
    // The handler runs only after every write succeeded and the log was cleared.
    if (afterApplyUpdates)
        afterApplyUpdates(*this);
}

void RecordSet::setKeyNumbering(const QString &column, const QStringList &scope)
{
    m_numberColumn = column.toUpper();
    m_numberScope.clear();
    for (const QString &c : scope)
        m_numberScope << c.toUpper();
}

// One look-up of the highest stored number per scope; the rows of this apply
// then count on from it.
void RecordSet::takeNumbers(const std::vector<Row *> &changes)
{
    // With no numbering column set, the provisional numbers are stored as they are.
    if (m_numberColumn.isEmpty())
        return;
    const Field &number = field(m_numberColumn);
    std::vector<const Field *> scope;
    QStringList terms;
    for (const QString &column : m_numberScope) {
        scope.push_back(&field(column));
        terms << column + QStringLiteral(" = ?");
    }
    // For example, column NUM with scope {ORDER_ID} on table LINES gives SELECT MAX(NUM) FROM
    // LINES WHERE ORDER_ID = ?.
    QString sql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(m_numberColumn, updateTable());
    if (!terms.isEmpty())
        sql += QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));

    QHash<QString, int> next;
    std::vector<const Row *> renumbered;
    for (Row *row : changes) {
        if (row->status != RowStatus::Inserted)
            continue;
        QVariantList params;
        QStringList key;
        for (const Field *f : scope) {
            params << row->values.at(f->m_index);
            key << row->values.at(f->m_index).toString();
        }
        // The scope values are joined with a separator character, so ("A","BC") and ("AB","C")
        // give different keys.
        const QString scopeKey = key.join(QChar(0x1f));
        auto it = next.find(scopeKey);
        if (it == next.end()) {
            // The database is queried once per distinct scope. An empty table yields NULL and so
            // starts at 1. For example, a stored maximum of 7 gives two new rows in the same scope
            // 8 and 9.
            const QVariant highest = m_connection->query(sql, params).scalar();
            it = next.insert(scopeKey, (highest.isNull() ? 0 : highest.toInt()) + 1);
        }
        const QVariant taken = number.convert(it.value()++);
        // Only rows whose number actually changes are recalculated and reported to views.
        if (row->values.at(number.m_index) != taken) {
            row->values[number.m_index] = taken;
            calculate(*row);
            renumbered.push_back(row);
        }
    }
    // Renumbered rows are inserted rows, so they are found among the live rows and their positions
    // are announced.
    for (int i = 0; i < rowCount() && !renumbered.empty(); ++i)
        if (std::find(renumbered.begin(), renumbered.end(), m_rows[size_t(i)].get()) != renumbered.end())
            emit rowChanged(i);
}

// Whether the row holds a change not yet stored: being edited, or posted
// and waiting for applyUpdates.
bool RecordSet::rowIsPending(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    // The current row counts as pending while it is being edited, even when its logged status is
    // still Unmodified.
    return (row == m_current && isEditing()) || m_rows[size_t(row)]->status != RowStatus::Unmodified;
}

} // namespace ds
