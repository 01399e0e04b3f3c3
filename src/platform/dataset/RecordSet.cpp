#include "RecordSet.h"

#include "DatasetErrors.h"
#include "RecordSetRow.h"
#include "platform/firebird/FbConnection.h"
#include "platform/firebird/FbStatement.h"
#include "platform/firebird/FbTransaction.h"

#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

namespace ds {

RecordSet::RecordSet(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

RecordSet::~RecordSet() = default;

void RecordSet::setCommandText(const QString &sql, const QVariantList &params)
{
    m_commandText = sql;
    m_params = params;
}

QString RecordSet::updateTable() const
{
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+\"?([A-Za-z0-9_$]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = from.match(m_commandText);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

// ---------------------------------------------------------------- fields

Field &RecordSet::field(const QString &name)
{
    if (Field *f = findField(name))
        return *f;
    if (isOpen())
        throw DatasetError(QStringLiteral("El campo '%1' no existe en %2").arg(name, m_name));
    return newField(name, FieldKind::Data);
}

Field *RecordSet::findField(const QString &name) const
{
    // Rules and windows reach fields by name on every assignment: a hash,
    // not a walk over the fields.
    return m_fieldsByName.value(name.toUpper());
}

Field &RecordSet::newField(const QString &name, FieldKind kind)
{
    m_fieldStore.push_back(std::make_unique<Field>(*this, name.toUpper(), kind));
    Field &f = *m_fieldStore.back();
    m_fieldsByName.insert(f.name(), &f);
    return f;
}

Field &RecordSet::addCalculatedField(const QString &name, fb::SqlType type, int size)
{
    if (isOpen())
        throw DatasetError(QStringLiteral("No se pueden añadir campos a %1 abierto").arg(m_name));
    Field &f = newField(name, FieldKind::Calculated);
    f.type = type;
    f.size = size;
    return f;
}

Field &RecordSet::addLookupField(const QString &name, const QString &keyField, RecordSet *lookup,
                                 const QString &lookupResultField, int size)
{
    if (isOpen())
        throw DatasetError(QStringLiteral("No se pueden añadir campos a %1 abierto").arg(m_name));
    Field &f = newField(name, FieldKind::Lookup);
    f.type = fb::SqlType::Varchar;
    f.size = size;
    f.keyField = keyField.toUpper();
    f.lookupDataSet = lookup;
    f.lookupResultField = lookupResultField.toUpper();
    return f;
}

void RecordSet::bindColumns(const std::vector<fb::ColumnInfo> &columns)
{
    m_columns = columns;
    for (const auto &f : m_fieldStore)
        if (f->kind() == FieldKind::Data)
            f->m_index = -1;
    m_fieldOrder.clear();
    int index = 0;
    for (const auto &col : columns) {
        Field *f = findField(col.name);
        const bool isNew = !f || f->type == fb::SqlType::Unknown;
        if (!f)
            f = &newField(col.name, FieldKind::Data);
        f->m_index = index++;
        f->type = col.type;
        f->size = col.length;
        f->scale = col.scale;
        if (isNew) // a module may require a column the table leaves nullable
            f->required = f->required || !col.nullable;
        m_fieldOrder.push_back(f);
    }
    m_dataColumns = index;
    for (const auto &f : m_fieldStore) {
        if (f->kind() == FieldKind::Calculated)
            f->m_index = index++;
        if (f->kind() != FieldKind::Data)
            m_fieldOrder.push_back(f.get());
    }
    m_valueCount = index;
}

// ---------------------------------------------------------------- opening

void RecordSet::open(const QString &sql, const QVariantList &params)
{
    setCommandText(sql, params);
    open();
}

void RecordSet::open()
{
    if (!m_connection)
        throw DatasetError(QStringLiteral("%1 no tiene conexión con la base de datos").arg(m_name));
    touch();
    if (isOpen())
        close();
    // Opened again, it shows the names and figures beside its codes as they
    // are stored now, not as when it was first opened.
    if (m_lookupsBuilt)
        reopenLookups();
    loadRows();
    buildLookups();
    m_state = State::Browse;
    if (!m_indexField.isEmpty())
        sortRows();
    setCurrent(m_rows.empty() ? -1 : 0, m_rows.empty());
    emit rowsReset();
    emit stateChanged(m_state);
    if (afterOpen)
        afterOpen(*this);
}

void RecordSet::loadRows()
{
    std::vector<std::unique_ptr<Row>> rows;
    {
        fb::Transaction tr(*m_connection);
        std::unique_ptr<fb::Statement> own;
        fb::Statement &st = m_connection->statement(tr, m_commandText, own);
        st.execute(m_params);
        bindColumns(st.columns());
        const bool withCalc = m_valueCount > m_dataColumns;
        QVariantList values;
        int ordinal = 0;
        while (st.fetch(values)) {
            auto row = std::make_unique<Row>();
            row->values = std::move(values);
            row->ordinal = ordinal++;
            if (withCalc)
                row->values.resize(m_valueCount);
            rows.push_back(std::move(row));
        }
        tr.commit();
    }
    m_rows = std::move(rows);
    m_deleted.clear();
    m_nextOrdinal = int(m_rows.size());
    if (onCalcFields && m_valueCount > m_dataColumns)
        for (auto &row : m_rows)
            calculate(*row);
}

void RecordSet::close()
{
    if (!isOpen())
        return;
    touch();
    if (beforeClose)
        beforeClose(*this);
    m_rows.clear();
    m_deleted.clear();
    m_buffer.clear();
    m_current = -1;
    m_eof = true;
    m_state = State::Closed;
    emit rowsReset();
    emit stateChanged(m_state);
}

void RecordSet::refresh()
{
    requireOpen();
    touch();
    checkBrowseMode();
    if (hasPendingChanges())
        throw DatasetError(QStringLiteral("Hay cambios sin guardar en %1; no se puede refrescar.").arg(m_name));
    const int position = m_current;
    // The row stood on is found again by its first two columns (a code and
    // its name, a document's series and number), or else by its place.
    QVariantList key;
    if (position >= 0)
        for (int i = 0; i < std::min(2, m_dataColumns); ++i)
            key << m_rows[size_t(position)]->values.at(i);
    reopenLookups();
    loadRows();
    buildLookups();
    if (!m_indexField.isEmpty())
        sortRows();
    emit rowsReset();
    if (m_rows.empty()) {
        setCurrent(-1, true);
        return;
    }
    if (!key.isEmpty()) {
        for (int i = 0; i < rowCount(); ++i) {
            const QVariantList &values = m_rows[size_t(i)]->values;
            if (std::equal(key.begin(), key.end(), values.begin())) {
                setCurrent(i);
                return;
            }
        }
    }
    setCurrent(std::clamp(position, 0, rowCount() - 1));
}

// Names and figures shown beside codes (a customer's balance) as they are
// stored now.
void RecordSet::reopenLookups()
{
    std::vector<RecordSet *> hechos;
    for (const auto &f : m_fieldStore) {
        RecordSet *lookup = f->kind() == FieldKind::Lookup ? f->lookupDataSet : nullptr;
        if (!lookup || std::find(hechos.begin(), hechos.end(), lookup) != hechos.end())
            continue;
        hechos.push_back(lookup);
        if (lookup->isOpen())
            lookup->refresh();
    }
}

void RecordSet::refreshLookups()
{
    if (!isOpen() || !m_lookupsBuilt)
        return;
    reopenLookups();
    buildLookups();
    if (m_current >= 0)
        emit rowChanged(m_current);
}

void RecordSet::buildLookups()
{
    m_lookups.clear();
    for (const auto &f : m_fieldStore) {
        if (f->kind() != FieldKind::Lookup || !f->lookupDataSet)
            continue;
        RecordSet &lookup = *f->lookupDataSet;
        if (!lookup.isOpen())
            lookup.open();
        const Field &key = lookup.field(f->lookupKeyField);
        const Field &result = lookup.field(f->lookupResultField);
        QHash<QString, QVariant> &table = m_lookups[f.get()];
        table.reserve(lookup.rowCount());
        for (int i = 0; i < lookup.rowCount(); ++i) {
            const QString k = lookup.rowValue(i, key).toString().trimmed();
            if (!table.contains(k))
                table.insert(k, lookup.rowValue(i, result));
        }
    }
    m_lookupsBuilt = true;
}

QVariant RecordSet::lookupValue(const Field &f, const QVariantList &values) const
{
    const auto table = m_lookups.find(&f);
    const Field *key = findField(f.keyField);
    if (table == m_lookups.end() || !key || key->m_index < 0 || key->m_index >= values.size())
        return {};
    const QVariant k = values.at(key->m_index);
    if (!k.isValid() || k.isNull())
        return {};
    return table->second.value(k.toString().trimmed());
}

// ---------------------------------------------------------------- values

const QVariantList *RecordSet::activeValues() const
{
    if (m_calcValues)
        return m_calcValues;
    if (isEditing())
        return &m_buffer;
    if (m_current >= 0 && m_current < rowCount())
        return &m_rows[size_t(m_current)]->values;
    return nullptr;
}

void RecordSet::calculate(Row &row) { calculate(row.values); }

void RecordSet::calculate(QVariantList &values)
{
    if (!onCalcFields || m_valueCount == m_dataColumns)
        return;
    QVariantList *previous = m_calcValues;
    m_calcValues = &values;
    for (int i = m_dataColumns; i < m_valueCount; ++i)
        values[i] = QVariant();
    try {
        onCalcFields(*this);
    } catch (...) {
        m_calcValues = previous;
        throw;
    }
    m_calcValues = previous;
}

QVariant RecordSet::rowValue(int row, const Field &f) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const QVariantList &values = (row == m_current && isEditing()) ? m_buffer : m_rows[size_t(row)]->values;
    if (f.kind() == FieldKind::Lookup)
        return lookupValue(f, values);
    return f.m_index >= 0 && f.m_index < values.size() ? values.at(f.m_index) : QVariant();
}

QString RecordSet::rowDisplayText(int row, const Field &f) const
{
    return f.displayText(rowValue(row, f));
}

// ---------------------------------------------------------------- navigation

void RecordSet::requireOpen() const
{
    if (!isOpen())
        throw DatasetError(QStringLiteral("%1 está cerrado").arg(m_name));
}

void RecordSet::setCurrent(int row, bool eof)
{
    const bool moved = row != m_current;
    m_current = row;
    m_eof = eof || m_rows.empty();
    if (moved)
        emit currentChanged(row);
    if (afterScroll && isOpen())
        afterScroll(*this);
}

void RecordSet::first()
{
    requireOpen();
    checkBrowseMode();
    setCurrent(m_rows.empty() ? -1 : 0);
}

void RecordSet::last()
{
    requireOpen();
    checkBrowseMode();
    setCurrent(rowCount() - 1);
}

void RecordSet::next()
{
    requireOpen();
    checkBrowseMode();
    if (m_current + 1 < rowCount())
        setCurrent(m_current + 1);
    else
        m_eof = true; // tried to move past the last row
}

void RecordSet::prior()
{
    requireOpen();
    checkBrowseMode();
    if (m_current > 0)
        setCurrent(m_current - 1);
}

void RecordSet::moveTo(int row)
{
    requireOpen();
    if (row == m_current && !m_eof)
        return;
    checkBrowseMode();
    if (row >= 0 && row < rowCount())
        setCurrent(row);
}

bool RecordSet::locate(const QString &column, const QVariant &value)
{
    requireOpen();
    checkBrowseMode();
    const Field &f = field(column);
    const bool text = value.typeId() == QMetaType::QString;
    for (int i = 0; i < rowCount(); ++i) {
        const QVariant v = rowValue(i, f);
        const bool equal = text ? v.toString().trimmed() == value.toString().trimmed() : v == value;
        if (equal) {
            setCurrent(i);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- editing

void RecordSet::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void RecordSet::checkBrowseMode()
{
    if (isEditing())
        post();
}

void RecordSet::append()
{
    requireOpen();
    touch();
    checkBrowseMode();
    startNewRow(rowCount());
}

void RecordSet::insert()
{
    requireOpen();
    touch();
    checkBrowseMode();
    startNewRow(m_current < 0 ? 0 : m_current);
}

void RecordSet::startNewRow(int position)
{
    if (beforeInsert)
        beforeInsert(*this);
    auto row = std::make_unique<Row>();
    row->values.resize(m_valueCount);
    row->status = RowStatus::Inserted;
    row->ordinal = m_nextOrdinal++;
    m_rows.insert(m_rows.begin() + position, std::move(row));
    m_buffer = m_rows[size_t(position)]->values;
    emit rowInserted(position);
    setState(State::Insert);
    setCurrent(position);
    try {
        if (onNewRecord)
            onNewRecord(*this);
        calculate(m_buffer);
    } catch (...) {
        cancel();
        throw;
    }
    if (afterInsert)
        afterInsert(*this);
}

void RecordSet::edit()
{
    requireOpen();
    if (isEditing())
        return;
    touch();
    if (m_current < 0)
        throw DatasetError(QStringLiteral("No hay ningún registro que modificar."));
    if (beforeEdit)
        beforeEdit(*this);
    m_buffer = m_rows[size_t(m_current)]->values;
    setState(State::Edit);
    if (afterEdit)
        afterEdit(*this);
}

void RecordSet::checkRequired() const
{
    for (const Field *f : m_fieldOrder) {
        if (f->kind() != FieldKind::Data || !f->required || f->m_index < 0)
            continue;
        const QVariant &v = m_buffer.at(f->m_index);
        if (!v.isValid() || v.isNull())
            throw DatasetError(messages::required(f->label()));
    }
}

void RecordSet::post()
{
    requireOpen();
    if (!isEditing())
        return;
    touch();
    if (beforePost)
        beforePost(*this);
    checkRequired();
    Row &row = *m_rows[size_t(m_current)];
    if (m_state == State::Edit && row.status == RowStatus::Unmodified)
        row.original = std::make_unique<QVariantList>(row.values);
    if (m_state == State::Edit && row.status != RowStatus::Inserted)
        row.status = RowStatus::Modified;
    row.values = std::move(m_buffer);
    m_buffer.clear();
    row.seq = ++m_changeSeq;
    setState(State::Browse);
    emit rowChanged(m_current);
    placeByIndex();
    if (afterPost)
        afterPost(*this);
}

void RecordSet::cancel()
{
    if (!isEditing())
        return;
    touch();
    if (beforeCancel)
        beforeCancel(*this);
    const bool inserting = m_state == State::Insert;
    m_buffer.clear();
    setState(State::Browse);
    if (inserting) {
        const int position = m_current;
        m_rows.erase(m_rows.begin() + position);
        emit rowRemoved(position);
        m_current = -1;
        setCurrent(m_rows.empty() ? -1 : std::min(position, rowCount() - 1));
    } else {
        emit rowChanged(m_current);
    }
    if (afterCancel)
        afterCancel(*this);
}

void RecordSet::remove()
{
    requireOpen();
    touch();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (m_current < 0)
        throw DatasetError(QStringLiteral("No hay ningún registro que eliminar."));
    if (beforeDelete)
        beforeDelete(*this);
    const int position = m_current;
    std::unique_ptr<Row> row = std::move(m_rows[size_t(position)]);
    m_rows.erase(m_rows.begin() + position);
    if (row->status != RowStatus::Inserted) {
        row->status = RowStatus::Deleted;
        row->seq = ++m_changeSeq;
        m_deleted.push_back(std::move(row));
    }
    emit rowRemoved(position);
    m_current = -1;
    setCurrent(m_rows.empty() ? -1 : std::min(position, rowCount() - 1));
    if (afterDelete)
        afterDelete(*this);
}

// ---------------------------------------------------------------- change log

bool RecordSet::hasPendingChanges() const { return pendingCount() > 0; }

int RecordSet::pendingCount() const
{
    int count = int(m_deleted.size());
    for (const auto &row : m_rows)
        if (row->status != RowStatus::Unmodified)
            ++count;
    if (m_state == State::Insert)
        --count; // the row being inserted is not in the log until posted
    return count;
}

std::vector<RowView> RecordSet::liveRows() const
{
    std::vector<RowView> out;
    out.reserve(m_rows.size());
    for (const auto &row : m_rows)
        out.push_back(RowView(this, row.get()));
    return out;
}

std::vector<RowView> RecordSet::deletedRows() const
{
    std::vector<RowView> out;
    for (const auto &row : m_deleted)
        out.push_back(RowView(this, row.get()));
    return out;
}

void RecordSet::clearLog()
{
    for (auto &row : m_rows) {
        row->status = RowStatus::Unmodified;
        row->original.reset();
    }
    m_deleted.clear();
}

void RecordSet::cancelUpdates()
{
    requireOpen();
    touch();
    cancel();
    std::vector<std::unique_ptr<Row>> kept;
    for (auto &row : m_rows) {
        if (row->status == RowStatus::Inserted)
            continue;
        if (row->original)
            row->values = std::move(*row->original);
        row->original.reset();
        row->status = RowStatus::Unmodified;
        kept.push_back(std::move(row));
    }
    for (auto &row : m_deleted) {
        if (row->original)
            row->values = std::move(*row->original);
        row->original.reset();
        row->status = RowStatus::Unmodified;
        kept.push_back(std::move(row));
    }
    m_deleted.clear();
    m_rows = std::move(kept);
    sortRows();
    emit rowsReset();
    setCurrent(m_rows.empty() ? -1 : 0);
}

void RecordSet::setInsertedValues(const QString &column, const QVariant &value)
{
    requireOpen();
    checkBrowseMode();
    const Field &f = field(column);
    if (f.m_index < 0)
        throw DatasetError(QStringLiteral("El campo '%1' no existe en %2").arg(column, m_name));
    const QVariant converted = f.convert(value);
    for (int i = 0; i < rowCount(); ++i) {
        Row &row = *m_rows[size_t(i)];
        if (row.status != RowStatus::Inserted || row.values.at(f.m_index) == converted)
            continue;
        touch();
        row.values[f.m_index] = converted;
        calculate(row);
        emit rowChanged(i);
    }
}

void RecordSet::refreshKeptValue(const QString &column, const QVariant &value)
{
    requireOpen();
    checkBrowseMode();
    const Field &f = field(column);
    if (f.m_index < 0 || m_current < 0 || m_current >= rowCount())
        return;
    Row &row = *m_rows[size_t(m_current)];
    const QVariant converted = f.convert(value);
    if (row.values.at(f.m_index) == converted && row.stored().at(f.m_index) == converted)
        return;
    touch();
    row.values[f.m_index] = converted;
    if (row.original)
        (*row.original)[f.m_index] = converted;
    calculate(row);
    emit rowChanged(m_current);
}

// ---------------------------------------------------------------- operations

// What a record set holds, kept when an operation first touches it.
struct RecordSet::Snapshot
{
    std::vector<std::unique_ptr<Row>> rows;
    std::vector<std::unique_ptr<Row>> deleted;
    int current = -1;
    bool eof = true;
    State state = State::Closed;
    QVariantList buffer;
    quint64 changeSeq = 0;
    int nextOrdinal = 0;
    QString commandText;
    QVariantList params;
};

void RecordSet::touch()
{
    if (!m_connection || !m_connection->inOperation())
        return;
    m_connection->onRollback(this, [this] {
        QPointer<RecordSet> self(this);
        std::shared_ptr<Snapshot> snapshot = takeSnapshot();
        return std::function<void()>([self, snapshot] {
            if (self)
                self->restore(*snapshot);
        });
    });
}

std::shared_ptr<RecordSet::Snapshot> RecordSet::takeSnapshot() const
{
    // Row values are implicitly shared lists: a copy costs a pointer per row.
    auto copyRows = [](const std::vector<std::unique_ptr<Row>> &rows) {
        std::vector<std::unique_ptr<Row>> out;
        out.reserve(rows.size());
        for (const auto &row : rows) {
            auto copy = std::make_unique<Row>();
            copy->values = row->values;
            if (row->original)
                copy->original = std::make_unique<QVariantList>(*row->original);
            copy->status = row->status;
            copy->seq = row->seq;
            copy->ordinal = row->ordinal;
            out.push_back(std::move(copy));
        }
        return out;
    };
    auto s = std::make_shared<Snapshot>();
    s->rows = copyRows(m_rows);
    s->deleted = copyRows(m_deleted);
    s->current = m_current;
    s->eof = m_eof;
    s->state = m_state;
    s->buffer = m_buffer;
    s->changeSeq = m_changeSeq;
    s->nextOrdinal = m_nextOrdinal;
    s->commandText = m_commandText;
    s->params = m_params;
    return s;
}

void RecordSet::restore(Snapshot &s)
{
    m_rows = std::move(s.rows);
    m_deleted = std::move(s.deleted);
    m_buffer = std::move(s.buffer);
    m_changeSeq = s.changeSeq;
    m_nextOrdinal = s.nextOrdinal;
    m_commandText = std::move(s.commandText);
    m_params = std::move(s.params);
    m_state = s.state;
    m_current = s.current;
    m_eof = s.eof;
    emit rowsReset();
    emit stateChanged(m_state);
    emit currentChanged(m_current);
}

// ---------------------------------------------------------------- row views

RowStatus RowView::status() const { return static_cast<const RecordSet::Row *>(m_row)->status; }

QVariant RowView::value(const QString &column) const
{
    const Field *f = m_set->findField(column);
    const auto *row = static_cast<const RecordSet::Row *>(m_row);
    if (!f)
        return {};
    const QVariantList &values = row->status == RowStatus::Deleted ? row->stored() : row->values;
    if (f->kind() == FieldKind::Lookup)
        return m_set->lookupValue(*f, values);
    return f->m_index >= 0 && f->m_index < values.size() ? values.at(f->m_index) : QVariant();
}

QVariant RowView::oldValue(const QString &column) const
{
    const Field *f = m_set->findField(column);
    const auto *row = static_cast<const RecordSet::Row *>(m_row);
    if (!f || f->m_index < 0 || row->status == RowStatus::Inserted)
        return {};
    const QVariantList &values = row->stored();
    return f->m_index < values.size() ? values.at(f->m_index) : QVariant();
}

bool RowView::isChanged(const QString &column) const { return value(column) != oldValue(column); }

} // namespace ds

namespace ds {

QVariant RecordSet::value(const QString &column) const
{
    const Field *f = findField(column);
    if (!f)
        throw DatasetError(QStringLiteral("El campo '%1' no existe en %2").arg(column, m_name));
    return f->value();
}

} // namespace ds
