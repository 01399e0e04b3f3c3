/*
 * Builds fb::Error from server text, status codes and SQL code, and checks whether those codes
 * hold a given code or one meaning the server connection is gone.
 */
#include "FbError.h"

#include <algorithm>

namespace fb {

// The base class copies the text for what() before m_text moves from it.
Error::Error(QString text, std::vector<long> codes, int sqlCode)
    : std::runtime_error(text.toStdString())
    , m_text(std::move(text))
    , m_codes(std::move(codes))
    , m_sqlCode(sqlCode)
{
}

bool isConnectionLostCode(long code)
{
    switch (code) {
    case 335544648: // isc_conn_lost
    case 335544721: // isc_network_error
    case 335544722: // isc_net_connect_err
    case 335544726: // isc_net_read_err
    case 335544727: // isc_net_write_err
    case 335544741: // isc_lost_db_connection
    case 335544856: // isc_att_shutdown
        return true;
    default:
        return false;
    }
}

bool Error::connectionLost() const
{
    // Any code in the vector counts, not just the first that code() returns; empty gives false.
    return std::any_of(m_codes.begin(), m_codes.end(), isConnectionLostCode);
}

bool Error::hasCode(long code) const
{
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

} // namespace fb
