#include "engine/class/class_schema.h"

#include <string>

namespace {

// Every table is read through row-level security: a pupil sees its own rows and its class's
// assignments, a teacher its classes', and the owner running the teacher's tool all of them.
// Policies name the group they are for, so that a pupil's policy never reads the teachers'
// table, which a pupil may not read at all.
constexpr const char* kSchema[] = {
    R"sql(CREATE TABLE wendrake_schema (version integer NOT NULL))sql",
    R"sql(CREATE TABLE classes (
    class_id serial PRIMARY KEY,
    name text NOT NULL UNIQUE
))sql",
    R"sql(CREATE TABLE pupils (
    role text PRIMARY KEY,
    class_id integer NOT NULL REFERENCES classes
))sql",
    R"sql(CREATE TABLE teachers (
    role text NOT NULL,
    class_id integer NOT NULL REFERENCES classes,
    PRIMARY KEY (role, class_id)
))sql",
    R"sql(CREATE TABLE games (
    game_id uuid PRIMARY KEY,
    pupil text NOT NULL REFERENCES pupils,
    started_at timestamptz NOT NULL,
    seconds real NOT NULL,
    questions integer NOT NULL,
    hits integer NOT NULL,
    misses integer NOT NULL,
    accuracy real NOT NULL,
    kpm double precision NOT NULL,
    score integer NOT NULL,
    grade smallint NOT NULL,
    mode text NOT NULL,
    practice boolean NOT NULL,
    lesson text NOT NULL,
    passed boolean NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now()
))sql",
    R"sql(CREATE INDEX games_by_pupil ON games (pupil, started_at))sql",
    R"sql(CREATE TABLE assignments (
    class_id integer NOT NULL REFERENCES classes,
    lesson text NOT NULL,
    body text NOT NULL,
    due date,
    assigned_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (class_id, lesson)
))sql",
    R"sql(DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'wendrake_pupils') THEN
        CREATE ROLE wendrake_pupils NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'wendrake_teachers') THEN
        CREATE ROLE wendrake_teachers NOLOGIN;
    END IF;
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO wendrake_pupils, wendrake_teachers',
                   current_database());
END
$$)sql",
    R"sql(REVOKE ALL ON wendrake_schema, classes, pupils, teachers, games, assignments FROM PUBLIC)sql",
    R"sql(REVOKE ALL ON SEQUENCE classes_class_id_seq FROM PUBLIC)sql",
    R"sql(GRANT SELECT ON wendrake_schema, classes, pupils, assignments TO wendrake_pupils)sql",
    R"sql(GRANT SELECT, INSERT ON games TO wendrake_pupils)sql",
    R"sql(GRANT SELECT ON wendrake_schema, classes, pupils, teachers, games, assignments
    TO wendrake_teachers)sql",
    R"sql(ALTER TABLE classes ENABLE ROW LEVEL SECURITY)sql",
    R"sql(ALTER TABLE pupils ENABLE ROW LEVEL SECURITY)sql",
    R"sql(ALTER TABLE teachers ENABLE ROW LEVEL SECURITY)sql",
    R"sql(ALTER TABLE games ENABLE ROW LEVEL SECURITY)sql",
    R"sql(ALTER TABLE assignments ENABLE ROW LEVEL SECURITY)sql",
    R"sql(CREATE POLICY own_row ON pupils FOR SELECT TO wendrake_pupils
    USING (role = current_user))sql",
    R"sql(CREATE POLICY own_class ON classes FOR SELECT TO wendrake_pupils
    USING (class_id IN (SELECT class_id FROM pupils WHERE role = current_user)))sql",
    R"sql(CREATE POLICY own_class ON assignments FOR SELECT TO wendrake_pupils
    USING (class_id IN (SELECT class_id FROM pupils WHERE role = current_user)))sql",
    R"sql(CREATE POLICY own_games ON games FOR SELECT TO wendrake_pupils
    USING (pupil = current_user))sql",
    R"sql(CREATE POLICY own_games_in ON games FOR INSERT TO wendrake_pupils
    WITH CHECK (pupil = current_user))sql",
    R"sql(CREATE POLICY own_rows ON teachers FOR SELECT TO wendrake_teachers
    USING (role = current_user))sql",
    R"sql(CREATE POLICY taught ON classes FOR SELECT TO wendrake_teachers
    USING (class_id IN (SELECT class_id FROM teachers WHERE role = current_user)))sql",
    R"sql(CREATE POLICY taught ON pupils FOR SELECT TO wendrake_teachers
    USING (class_id IN (SELECT class_id FROM teachers WHERE role = current_user)))sql",
    R"sql(CREATE POLICY taught ON assignments FOR SELECT TO wendrake_teachers
    USING (class_id IN (SELECT class_id FROM teachers WHERE role = current_user)))sql",
    R"sql(CREATE POLICY taught ON games FOR SELECT TO wendrake_teachers
    USING (pupil IN (SELECT role FROM pupils)))sql",
};

}  // namespace

SchemaInitResult InitClassSchema(CClassConnection& connection) {
    QueryRows made = connection.Query("SELECT to_regclass('wendrake_schema') IS NOT NULL");
    if (made.error) {
        return {SchemaInit::Failed, made.error};
    }
    if (made.rows.at(0).at(0) == "t") {
        QueryRows version = connection.Query("SELECT max(version) FROM wendrake_schema");
        if (version.error) {
            return {SchemaInit::Failed, version.error};
        }
        const int found = std::stoi(version.rows.at(0).at(0).value_or("0"));
        return {found > kClassSchemaVersion ? SchemaInit::Newer : SchemaInit::AlreadyThere, {}};
    }
    // All of it in one transaction, so that a part refused leaves no half a schema behind.
    ClassError error = connection.Execute("BEGIN");
    for (const char* statement : kSchema) {
        if (!error) {
            error = connection.Execute(statement);
        }
    }
    if (!error) {
        error = connection.Execute("INSERT INTO wendrake_schema VALUES ($1)",
                                   {std::to_string(kClassSchemaVersion)});
    }
    if (!error) {
        error = connection.Execute("COMMIT");
    }
    if (error) {
        connection.Execute("ROLLBACK");
        return {SchemaInit::Failed, error};
    }
    return {SchemaInit::Made, {}};
}
