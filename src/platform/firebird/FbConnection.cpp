#include "FbConnection.h"

#include "FbDatabaseName.h"
#include "FbOperationState.h"
#include "FbParameterBuffer.h"
#include "FbStatement.h"
#include "FbStatus.h"
#include "FbTransaction.h"

#include <QFile>

namespace fb {

using detail::throwStatus;

namespace {

constexpr int PageSize = 8192;

// A value written between single quotes in a statement text.
QByteArray quoted(const QByteArray &value)
{
    QByteArray text = value;
    return '\'' + text.replace('\'', "''") + '\'';
}

// Environment first, so that tools and tests without a configuration file
// can be pointed at a server.
ServerAccount &installationAccount()
{
    static ServerAccount account{qEnvironmentVariable("VANTREL_FB_USUARIO"),
                                 qEnvironmentVariable("VANTREL_FB_CLAVE"), QString()};
    return account;
}

QString whereToConfigure()
{
    const QString where = installationAccount().whereToConfigure;
    return where.isEmpty() ? QStringLiteral("Indique el usuario y la contraseña del servidor en la configuración "
                                            "del programa.")
                           : where;
}

bool isRemote(const QString &database)
{
    return detail::DatabaseName::parse(database).isRemote();
}

// What open and create report: the engine's English texts for a refused
// account or an unreachable server say nothing of what the user can do.
Error explained(const Error &error, const QString &database, const ConnectionSettings &settings)
{
    const QString host = detail::DatabaseName::parse(database).host;
    if (error.hasCode(codes::Login)) {
        return Error(QStringLiteral("El servidor de datos %1 no acepta el usuario «%2» con la contraseña "
                                    "configurada.\n%3")
                         .arg(host, settings.userNameFor(database), whereToConfigure()),
                     error.codes(), error.sqlCode());
    }
    if (error.connectionLost() && !host.isEmpty()) {
        return Error(QStringLiteral("No se puede conectar con el servidor de datos %1: no responde.\n"
                                    "Compruebe que el servidor está en marcha y que la ruta de datos es correcta.")
                         .arg(host),
                     error.codes(), error.sqlCode());
    }
    return error;
}

} // namespace

ServerAccount ConnectionSettings::serverAccount()
{
    return installationAccount();
}

void ConnectionSettings::setServerAccount(const ServerAccount &account)
{
    installationAccount() = account;
}

// The embedded engine takes any name without a password; SYSDBA is the
// administrator, who may read and write every table whoever made it.
QString ConnectionSettings::userNameFor(const QString &database) const
{
    if (!isRemote(database))
        return QStringLiteral("SYSDBA");
    return (user.isEmpty() ? installationAccount().user : user).trimmed();
}

QByteArray ConnectionSettings::userFor(const QString &database) const
{
    const QString name = userNameFor(database);
    if (isRemote(database) && (name.isEmpty() || passwordFor(database).isEmpty())) {
        throw Error(QStringLiteral("No hay configurada ninguna cuenta (usuario y contraseña) para el servidor de "
                                   "datos %1.\n%2")
                        .arg(detail::DatabaseName::parse(database).host, whereToConfigure()));
    }
    return name.toUtf8();
}

QByteArray ConnectionSettings::passwordFor(const QString &database) const
{
    if (!isRemote(database))
        return {};
    return (user.isEmpty() ? installationAccount().password : password).toUtf8();
}

QVariant QueryResult::scalar() const
{
    if (rows.empty() || rows.front().isEmpty())
        return QVariant();
    return rows.front().front();
}

Connection::Connection(ConnectionSettings settings)
    : m_settings(std::move(settings))
{
}

Connection::~Connection()
{
    close();
}

Transaction *Connection::operationTransaction() const
{
    return m_operation ? m_operation->transaction.get() : nullptr;
}

void Connection::onRollback(const void *key, const std::function<std::function<void()>()> &make)
{
    if (!m_operation || !m_operation->keys.insert(key).second)
        return;
    m_operation->rollbackActions.push_back(make());
}

void Connection::beforeCommit(const std::function<void()> &action)
{
    if (m_operation)
        m_operation->beforeCommit.push_back(action);
    else
        action();
}

void Connection::failOperation()
{
    if (m_operation)
        m_operation->failed = true;
}

void Connection::open(const QString &database)
{
    close();
    detail::ParameterBuffer dpb(isc_dpb_version1);
    dpb.addString(isc_dpb_user_name, m_settings.userFor(database));
    if (const QByteArray password = m_settings.passwordFor(database); !password.isEmpty())
        dpb.addString(isc_dpb_password, password);
    dpb.addString(isc_dpb_lc_ctype, m_settings.charset.toLatin1())
        .addNumber(isc_dpb_sql_dialect, static_cast<unsigned int>(m_settings.dialect))
        .addString(isc_dpb_utf8_filename, QByteArray());

    ISC_STATUS_ARRAY status;
    isc_db_handle handle = 0;
    const QByteArray name = detail::clientFileName(database);
    if (isc_attach_database(status, 0, name.constData(), &handle, dpb.size(), dpb.data())) {
        try {
            throwStatus(status);
        } catch (const Error &error) {
            throw explained(error, database, m_settings);
        }
    }
    m_handle = handle;
    m_database = database;
    m_lost = false;
}

// The old attachment is dead: it is given up (close() does not fail) and a
// new one is opened on the same database. Transactions still alive on the
// old one are abandoned; the record sets keep the connection object and
// work on the new attachment from their next command.
void Connection::reattach()
{
    const QString database = m_database;
    close();
    try {
        open(database);
    } catch (const Error &error) {
        m_database = database;
        m_lost = true;
        if (error.connectionLost())
            throw Error(detail::connectionLostText(), error.codes(), error.sqlCode());
        throw;
    }
}

void Connection::close()
{
    if (!m_handle)
        return;
    rollBackTransactions();
    // The handle is given up even if detaching fails (a broken server
    // connection): it can never be used again anyway.
    ISC_STATUS_ARRAY status;
    isc_detach_database(status, &m_handle);
    m_handle = 0;
    m_lost = false;
}

bool Connection::isOpen() const
{
    return m_handle != 0;
}

void Connection::create(const QString &database)
{
    close();
    const QByteArray password = m_settings.passwordFor(database);
    const QByteArray sql = "CREATE DATABASE " + quoted(detail::clientFileName(database))
        + " USER " + quoted(m_settings.userFor(database))
        + (password.isEmpty() ? QByteArray() : " PASSWORD " + quoted(password))
        + " PAGE_SIZE " + QByteArray::number(PageSize)
        + " DEFAULT CHARACTER SET " + m_settings.charset.toLatin1();

    ISC_STATUS_ARRAY status;
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    const auto dialect = static_cast<unsigned short>(m_settings.dialect);
    if (isc_dsql_execute_immediate(status, &handle, &transaction, 0, sql.constData(), dialect, nullptr)) {
        try {
            throwStatus(status);
        } catch (const Error &error) {
            throw explained(error, database, m_settings);
        }
    }
    // The attachment CREATE DATABASE leaves behind has no character set of
    // its own; the connection is opened again with the usual settings.
    isc_detach_database(status, &handle);

    if (!detail::DatabaseName::parse(database).isRemote()) {
        // Embedded there is no password check: file permissions are the
        // only protection, so the file is for its owner and group only.
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    }
    open(database);
}

void Connection::drop()
{
    if (!m_handle)
        throw Error(QStringLiteral("No hay ninguna base de datos abierta que eliminar."));
    rollBackTransactions();
    ISC_STATUS_ARRAY status;
    isc_db_handle handle = m_handle;
    if (isc_drop_database(status, &handle))
        throwStatus(status);
    m_handle = 0;
}

QueryResult Connection::query(const QString &sql, const QVariantList &params)
{
    Transaction transaction(*this);
    QueryResult result;
    {
        std::unique_ptr<Statement> own;
        Statement &st = statement(transaction, sql, own);
        st.execute(params);
        result.columns = st.columns();
        QVariantList row;
        while (st.fetch(row))
            result.rows.push_back(row);
    }
    transaction.commit();
    return result;
}

long long Connection::execute(const QString &sql, const QVariantList &params)
{
    Transaction transaction(*this);
    long long changed = 0;
    {
        std::unique_ptr<Statement> own;
        Statement &st = statement(transaction, sql, own);
        st.execute(params);
        changed = st.rowsAffected();
    }
    transaction.commit();
    return changed;
}

Statement &Connection::statement(Transaction &transaction, const QString &sql, std::unique_ptr<Statement> &own)
{
    if (!transaction.isJoined() || !m_operation) {
        own = std::make_unique<Statement>(transaction, sql);
        return *own;
    }
    auto &cached = m_operation->statements[sql];
    if (!cached)
        cached = std::make_unique<Statement>(*m_operation->transaction, sql);
    return *cached;
}

void Connection::rollBackTransactions()
{
    for (Transaction *transaction : m_transactions)
        transaction->abandon();
    m_transactions.clear();
}

void *Connection::handle()
{
    return &m_handle;
}

} // namespace fb
