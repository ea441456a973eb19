#include "engine/class/class_connection.h"

#include <cstdlib>
#include <utility>

#include "engine/class/libpq_library.h"

namespace {

std::string Trimmed(const char* message) {
    std::string text = message != nullptr ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

bool NamesConnectTimeout(const std::string& conninfo) {
    const LibpqLibrary& pq = Libpq();
    PQconninfoOption* options = pq.parseConninfo(conninfo.c_str(), nullptr);
    bool named = false;
    for (PQconninfoOption* option = options; option != nullptr && option->keyword != nullptr;
         ++option) {
        if (std::string_view(option->keyword) == "connect_timeout" && option->val != nullptr &&
            *option->val != '\0') {
            named = true;
        }
    }
    if (options != nullptr) {
        pq.freeConninfo(options);
    }
    return named || std::getenv("PGCONNECT_TIMEOUT") != nullptr;
}

// The SQLSTATE classes of the server's errors that a caller treats apart; a failure without a
// state is libpq's own, which means the connection is gone.
ClassErrorKind KindOfState(const char* state) {
    if (state == nullptr) {
        return ClassErrorKind::Connection;
    }
    const std::string_view code(state);
    if (code.starts_with("08") || code.starts_with("57P")) {
        return ClassErrorKind::Connection;
    }
    if (code.starts_with("28")) {
        return ClassErrorKind::Authentication;
    }
    if (code == "42501") {
        return ClassErrorKind::Rights;
    }
    return ClassErrorKind::Refused;
}

}  // namespace

CClassConnection CClassConnection::Open(const std::string& conninfo, int connectTimeout) {
    CClassConnection connection;
    const LibpqLibrary& pq = Libpq();
    if (!pq.loaded) {
        connection.m_openError = {ClassErrorKind::NoLibrary, "libpq.so.5 cannot be loaded"};
        return connection;
    }
    // The connection string goes in as an expanded dbname after our own timeout, so that a
    // timeout it names itself wins, and a URI works as well as key=value words.
    const std::string timeout = std::to_string(connectTimeout);
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    if (!NamesConnectTimeout(conninfo)) {
        keywords.push_back("connect_timeout");
        values.push_back(timeout.c_str());
    }
    if (!conninfo.empty()) {
        keywords.push_back("dbname");
        values.push_back(conninfo.c_str());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    connection.m_connection = pq.connectParams(keywords.data(), values.data(), 1);
    if (connection.m_connection == nullptr) {
        connection.m_openError = {ClassErrorKind::Connection, "out of memory"};
    } else if (pq.status(connection.m_connection) != CONNECTION_OK) {
        const bool password =
            pq.needsPassword(connection.m_connection) || pq.usedPassword(connection.m_connection);
        connection.m_openError = {
            password ? ClassErrorKind::Authentication : ClassErrorKind::Connection,
            Trimmed(pq.errorMessage(connection.m_connection))};
    }
    return connection;
}

CClassConnection::CClassConnection(CClassConnection&& other) noexcept
    : m_connection(std::exchange(other.m_connection, nullptr)),
      m_openError(std::move(other.m_openError)) {}

CClassConnection& CClassConnection::operator=(CClassConnection&& other) noexcept {
    if (this != &other) {
        if (m_connection != nullptr) {
            Libpq().finish(m_connection);
        }
        m_connection = std::exchange(other.m_connection, nullptr);
        m_openError = std::move(other.m_openError);
    }
    return *this;
}

CClassConnection::~CClassConnection() {
    if (m_connection != nullptr) {
        Libpq().finish(m_connection);
    }
}

QueryRows CClassConnection::Query(std::string_view sql,
                                  const std::vector<std::optional<std::string>>& parameters) {
    QueryRows answer;
    if (!IsOpen()) {
        answer.error = m_openError;
        return answer;
    }
    const LibpqLibrary& pq = Libpq();
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const std::optional<std::string>& parameter : parameters) {
        values.push_back(parameter ? parameter->c_str() : nullptr);
    }
    const std::string statement(sql);
    PGresult* result =
        pq.execParams(m_connection, statement.c_str(), static_cast<int>(values.size()), nullptr,
                      values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = result != nullptr ? pq.resultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        const int rows = pq.tuples(result);
        const int columns = pq.fields(result);
        answer.rows.reserve(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            std::vector<std::optional<std::string>>& line = answer.rows.emplace_back();
            for (int column = 0; column < columns; ++column) {
                if (pq.isNull(result, row, column)) {
                    line.emplace_back();
                } else {
                    line.emplace_back(pq.value(result, row, column));
                }
            }
        }
    } else {
        const char* state =
            result != nullptr ? pq.resultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const ClassErrorKind kind = pq.status(m_connection) == CONNECTION_OK
                                        ? KindOfState(state)
                                        : ClassErrorKind::Connection;
        answer.error = {kind, Trimmed(result != nullptr ? pq.resultErrorMessage(result)
                                                        : pq.errorMessage(m_connection))};
    }
    if (result != nullptr) {
        pq.clear(result);
    }
    return answer;
}

ClassError CClassConnection::Execute(std::string_view sql,
                                     const std::vector<std::optional<std::string>>& parameters) {
    return Query(sql, parameters).error;
}

std::string CClassConnection::Taken(char* text) {
    if (text == nullptr) {
        return {};
    }
    std::string copy(text);
    Libpq().freeMemory(text);
    return copy;
}

std::string CClassConnection::QuoteIdentifier(std::string_view name) const {
    return IsOpen() ? Taken(Libpq().escapeIdentifier(m_connection, name.data(), name.size()))
                    : std::string();
}

std::string CClassConnection::QuoteLiteral(std::string_view value) const {
    return IsOpen() ? Taken(Libpq().escapeLiteral(m_connection, value.data(), value.size()))
                    : std::string();
}

std::string CClassConnection::EncryptPassword(const std::string& password,
                                              const std::string& role) {
    return IsOpen() ? Taken(Libpq().encryptPassword(m_connection, password.c_str(), role.c_str(),
                                                    nullptr))
                    : std::string();
}

CClassConnection::Endpoint CClassConnection::Where() const {
    if (!IsOpen()) {
        return {};
    }
    const LibpqLibrary& pq = Libpq();
    return {pq.host(m_connection), pq.port(m_connection), pq.database(m_connection)};
}
