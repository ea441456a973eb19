// One connection to the class server, on libpq loaded when first needed. Every value travels
// as a parameter of PQexecParams, so no name or lesson text is ever part of the SQL.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/class/class_error.h"

struct pg_conn;

// The seconds a connection attempt may take when neither the connection string nor
// PGCONNECT_TIMEOUT says: a server that never answers costs at most this.
inline constexpr int kDefaultConnectTimeout = 10;

struct QueryRows {
    ClassError error;
    // Each row's columns as text; a null column has no value.
    std::vector<std::vector<std::optional<std::string>>> rows;
};

class CClassConnection {
  public:
    // An empty connection string leaves everything to the PG* variables, as libpq reads them.
    static CClassConnection Open(const std::string& conninfo,
                                 int connectTimeout = kDefaultConnectTimeout);

    CClassConnection(CClassConnection&& other) noexcept;
    CClassConnection& operator=(CClassConnection&& other) noexcept;
    // Two owners would finish the connection twice.
    CClassConnection(const CClassConnection&) = delete;
    CClassConnection& operator=(const CClassConnection&) = delete;
    ~CClassConnection();

    // Why the connection could not be made; no error once it is open.
    const ClassError& OpenError() const { return m_openError; }
    bool IsOpen() const { return !m_openError; }

    // Runs one statement with its parameters as text, a null parameter as SQL null.
    QueryRows Query(std::string_view sql,
                    const std::vector<std::optional<std::string>>& parameters = {});
    ClassError Execute(std::string_view sql,
                       const std::vector<std::optional<std::string>>& parameters = {});

    // A name or a value quoted for the statements that take no parameters (CREATE ROLE,
    // GRANT); empty when it cannot be quoted, such as a text that is not UTF-8.
    std::string QuoteIdentifier(std::string_view name) const;
    std::string QuoteLiteral(std::string_view value) const;
    // The server's verifier of the role's password, in the encryption the server asks for;
    // empty when it cannot be made.
    std::string EncryptPassword(const std::string& password, const std::string& role);

    struct Endpoint {
        std::string host;
        std::string port;
        std::string database;
    };
    // Where the connection went, as a password file line names it.
    Endpoint Where() const;

  private:
    CClassConnection() = default;
    // A libpq function's text, which libpq allocated, as a string; empty for none.
    static std::string Taken(char* text);

    pg_conn* m_connection = nullptr;
    ClassError m_openError;
};
