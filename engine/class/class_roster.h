// The teacher's changes to the class server: classes, the pupils' and teachers' login roles,
// and the lessons assigned to a class. Names and texts go as parameters; only a role's name
// and password verifier, which CREATE ROLE cannot take as parameters, are quoted by libpq.
#pragma once

#include <optional>
#include <string>

#include "engine/class/class_connection.h"

// A class named where none has that name.
ClassError UnknownClass(const std::string& name);

struct NewRole {
    ClassError error;
    // Empty when the role was there already and only joined the class.
    std::string password;
    // The line of libpq's password file that lets the role in without typing the password.
    std::string passwordFileLine;
};

ClassError AddClass(CClassConnection& connection, const std::string& name);
// A login role of its own for the pupil, in the pupils' group, with a fresh password.
NewRole AddPupil(CClassConnection& connection, const std::string& className,
                 const std::string& role);
// A teacher reads the class's rows; a teacher already known only gains the class.
NewRole AddTeacher(CClassConnection& connection, const std::string& className,
                   const std::string& role);
// A lesson's name and its text in UTF-8; assigning the same name again replaces the text and
// the date.
ClassError AssignLesson(CClassConnection& connection, const std::string& className,
                        const std::string& lesson, const std::string& text,
                        const std::optional<std::string>& due);

// A password of 24 letters and digits from the kernel's random source: no character that the
// password file or a shell would need escaped.
std::string GeneratePassword();
// One field of a password file line, with its colons and backslashes escaped.
std::string PasswordFileField(const std::string& field);
