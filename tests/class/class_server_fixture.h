// A class server of the test's own with the schema made, the owner's connection to it, and
// the pupils' made-up games.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/class/class_connection.h"
#include "engine/class/class_game_row.h"
#include "engine/class/class_roster.h"
#include "engine/class/class_schema.h"
#include "tests/support/postgres_server.h"

// A distinct, well-formed id for each number.
inline std::string GameId(int number) {
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", number);
    return id;
}

inline ClassGameRow MadeGame(int number, const std::string& startedAt = "2026-12-01T09:00:00Z",
                             const std::string& lesson = "", bool passed = false,
                             double kpm = 120.0, float accuracy = 95.0f) {
    ClassGameRow row;
    row.gameId = GameId(number);
    row.startedAt = startedAt;
    row.seconds = 60.0f;
    row.questions = 20;
    row.hits = static_cast<std::int32_t>(kpm);
    row.misses = 3;
    row.accuracy = accuracy;
    row.kpm = kpm;
    row.score = 400;
    row.grade = 3;
    row.mode = "strict";
    row.lesson = lesson;
    row.passed = passed;
    return row;
}

class ClassServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!PostgresServer::Programs()) {
            GTEST_SKIP() << PostgresServer::kMissing;
        }
        m_server = std::make_unique<PostgresServer>();
        m_admin = std::make_unique<CClassConnection>(CClassConnection::Open(m_server->ConnInfo()));
        ASSERT_TRUE(m_admin->IsOpen()) << m_admin->OpenError().message;
        ASSERT_EQ(InitClassSchema(*m_admin).outcome, SchemaInit::Made);
    }

    // A new pupil of the class, made as the tool makes one, and a connection as that pupil.
    CClassConnection Pupil(const std::string& className, const std::string& role) {
        const NewRole made = AddPupil(*m_admin, className, role);
        EXPECT_FALSE(made.error) << made.error.message;
        m_passwords[role] = made.password;
        return LogIn(role, made.password);
    }

    CClassConnection LogIn(const std::string& role, const std::string& password) {
        return CClassConnection::Open(m_server->ConnInfo(role) + " password=" + password);
    }

    // The single value the owner's query gives.
    std::string Value(const std::string& sql) {
        QueryRows rows = m_admin->Query(sql);
        EXPECT_FALSE(rows.error) << rows.error.message;
        return rows.rows.empty() ? "" : rows.rows[0][0].value_or("null");
    }

    std::unique_ptr<PostgresServer> m_server;
    std::unique_ptr<CClassConnection> m_admin;
    // Each pupil's password, as the tool gave it.
    std::map<std::string, std::string> m_passwords;
};
