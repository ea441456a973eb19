#include "engine/class/class_roster.h"

#include <sys/random.h>

#include <array>
#include <cstdint>

#include "engine/class/class_schema.h"

namespace {

// Whether the statement changed a row: an INSERT ... SELECT over the class's name changes
// none when there is no such class.
ClassError ChangedOne(const QueryRows& rows, const std::string& className) {
    if (rows.error) {
        return rows.error;
    }
    return rows.rows.empty() ? UnknownClass(className) : ClassError{};
}

bool RoleExists(CClassConnection& connection, const std::string& role, ClassError& error) {
    QueryRows found = connection.Query("SELECT 1 FROM pg_roles WHERE rolname = $1", {role});
    error = found.error;
    return !found.rows.empty();
}

std::string FileLine(CClassConnection& connection, const std::string& role,
                     const std::string& password) {
    const CClassConnection::Endpoint where = connection.Where();
    return PasswordFileField(where.host) + ":" + PasswordFileField(where.port) + ":" +
           PasswordFileField(where.database) + ":" + PasswordFileField(role) + ":" +
           PasswordFileField(password);
}

NewRole AddMember(CClassConnection& connection, const std::string& className,
                  const std::string& role, const char* table, const char* group) {
    NewRole made;
    if ((made.error = connection.Execute("BEGIN"))) {
        return made;
    }
    const bool exists = RoleExists(connection, role, made.error);
    if (!made.error) {
        made.error =
            ChangedOne(connection.Query(std::string("INSERT INTO ") + table +
                                            " (role, class_id) SELECT $1, class_id FROM classes"
                                            " WHERE name = $2 RETURNING 1",
                                        {role, className}),
                       className);
    }
    if (!made.error && !exists) {
        made.password = GeneratePassword();
        // The password leaves this program only as libpq's verifier of it, so that neither
        // the statement nor the server's log ever holds it. CREATE ROLE takes no parameters:
        // the name is quoted as an identifier and the verifier as a literal, both by libpq,
        // which knows the server's quoting rules.
        const std::string verifier = connection.EncryptPassword(made.password, role);
        const std::string name = connection.QuoteIdentifier(role);
        const std::string literal = connection.QuoteLiteral(verifier);
        if (!made.error && (name.empty() || literal.empty() || verifier.empty())) {
            made.error = {ClassErrorKind::Refused, "cannot quote the role's name " + role};
        }
        if (!made.error) {
            made.error = connection.Execute("CREATE ROLE " + name + " LOGIN PASSWORD " + literal);
        }
    }
    if (!made.error) {
        made.error = connection.Execute("GRANT " + std::string(group) + " TO " +
                                        connection.QuoteIdentifier(role));
    }
    if (!made.error) {
        made.error = connection.Execute("COMMIT");
    }
    if (made.error) {
        connection.Execute("ROLLBACK");
        made.password.clear();
        return made;
    }
    if (!made.password.empty()) {
        made.passwordFileLine = FileLine(connection, role, made.password);
    }
    return made;
}

}  // namespace

ClassError UnknownClass(const std::string& name) {
    return {ClassErrorKind::NoSuchClass, name};
}

ClassError AddClass(CClassConnection& connection, const std::string& name) {
    return connection.Execute("INSERT INTO classes (name) VALUES ($1)", {name});
}

NewRole AddPupil(CClassConnection& connection, const std::string& className,
                 const std::string& role) {
    return AddMember(connection, className, role, "pupils", kPupilsGroup);
}

NewRole AddTeacher(CClassConnection& connection, const std::string& className,
                   const std::string& role) {
    return AddMember(connection, className, role, "teachers", kTeachersGroup);
}

ClassError AssignLesson(CClassConnection& connection, const std::string& className,
                        const std::string& lesson, const std::string& text,
                        const std::optional<std::string>& due) {
    return ChangedOne(
        connection.Query("INSERT INTO assignments (class_id, lesson, body, due)"
                         " SELECT class_id, $2, $3, $4::date FROM classes WHERE name = $1"
                         " ON CONFLICT (class_id, lesson) DO UPDATE"
                         " SET body = EXCLUDED.body, due = EXCLUDED.due, assigned_at = now()"
                         " RETURNING 1",
                         {className, lesson, text, due}),
        className);
}

std::string GeneratePassword() {
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    constexpr std::size_t kLetters = sizeof kAlphabet - 1;
    std::string password;
    while (password.size() < 24) {
        std::array<std::uint8_t, 32> bytes{};
        if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
            continue;
        }
        for (std::uint8_t byte : bytes) {
            // Bytes past the last whole run of the alphabet would favour its first letters.
            if (byte < 256 - 256 % kLetters && password.size() < 24) {
                password += kAlphabet[byte % kLetters];
            }
        }
    }
    return password;
}

std::string PasswordFileField(const std::string& field) {
    std::string escaped;
    for (char c : field) {
        if (c == ':' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}
