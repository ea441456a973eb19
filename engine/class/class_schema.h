// The class server's tables, rights and row-level security, made once by the database's owner.
#pragma once

#include "engine/class/class_connection.h"

inline constexpr int kClassSchemaVersion = 1;
// The group roles that every pupil's and every teacher's login role is a member of; the grants
// and policies name these, never a person.
inline constexpr char kPupilsGroup[] = "wendrake_pupils";
inline constexpr char kTeachersGroup[] = "wendrake_teachers";

enum class SchemaInit {
    Made,
    AlreadyThere,
    // A newer program made the schema; we change nothing in it.
    Newer,
    Failed,
};

struct SchemaInitResult {
    SchemaInit outcome = SchemaInit::Failed;
    ClassError error;
};

// Makes the schema in one transaction when the database has none; harmless when it has ours.
SchemaInitResult InitClassSchema(CClassConnection& connection);
