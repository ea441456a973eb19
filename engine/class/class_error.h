// What went wrong between us and the class server, as a value: the kind decides what a caller
// does next (retry later, ask for the password, tell the teacher), the message is the server's
// or libpq's own.
#pragma once

#include <string>

enum class ClassErrorKind {
    None,
    // libpq.so.5 is not installed.
    NoLibrary,
    // No server answered: a wrong host, a server down, a timeout, a cut connection.
    Connection,
    // The server answered but refused the role or its password.
    Authentication,
    // The role may not do this: a missing grant or a row-level security policy.
    Rights,
    // No class of the name given, which the message holds.
    NoSuchClass,
    // Any other refusal, such as a broken constraint or a name already taken.
    Refused,
};

struct ClassError {
    ClassErrorKind kind = ClassErrorKind::None;
    std::string message;

    explicit operator bool() const { return kind != ClassErrorKind::None; }
};
