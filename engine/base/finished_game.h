// A finished game as one value: its figures, what was due and missed key by key, and the time
// of every question. The game fills it as it goes and hands it out at the end; storing it,
// drawing it and exporting it only read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/key_message.h"
#include "engine/base/text_encoding.h"
#include "engine/base/timed_result.h"

inline constexpr char kStrictMode[] = "strict";
// Its key counts are by kana keystroke (engine/kana/kana_keys.h) in place of characters.
inline constexpr char kKanaMode[] = "kana";

// Per character of the question file's code page, counted without allocating: the tables are
// fixed. A typed character always comes from the key tables, so it is ASCII.
struct KeyCounts {
    static constexpr int kDueCodes = 256;
    static constexpr int kTypedCodes = 128;

    std::array<std::int32_t, kDueCodes> due{};
    std::array<std::int32_t, kDueCodes> missed{};
    // confusions[due][typed]: how often typed came where due was wanted.
    std::array<std::array<std::int32_t, kTypedCodes>, kDueCodes> confusions{};

    // Inline: they run for every judged key.
    void Hit(unsigned char dueCharacter) { due[dueCharacter] += 1; }
    void Miss(unsigned char dueCharacter, unsigned char typedCharacter) {
        due[dueCharacter] += 1;
        missed[dueCharacter] += 1;
        confusions[dueCharacter][typedCharacter % kTypedCodes] += 1;
    }
    void Clear();
};

// Per key that was due, the time the player took to it from the key accepted before it in the
// same question, in ticks of the game clock (100 ms each: keys within one tick took none), and
// how many of those keys were missed before they were hit. The first key of a question is not
// timed, since its time is that of reading the question. Fixed tables like the counts, so that
// timing a key never allocates.
struct KeyTimes {
    std::array<std::int32_t, KeyCounts::kDueCodes> ticks{};
    std::array<std::int32_t, KeyCounts::kDueCodes> timed{};
    std::array<std::int32_t, KeyCounts::kDueCodes> firstMissed{};

    // Inline: it runs for every accepted key.
    void Add(unsigned char key, std::int32_t keyTicks, bool missedFirst) {
        ticks[key] += keyTicks;
        timed[key] += 1;
        firstMissed[key] += missedFirst ? 1 : 0;
    }
    void Clear();
};

// A line may be as long as a whole question file; the history keeps its beginning, which is
// what a list shows, so that a game of long lines is not copied and stored line by line.
inline constexpr std::size_t kStoredLineBytes = 1024;

struct QuestionTime {
    // The pair as the question file holds it, in the game's encoding, each line cut to at most
    // kStoredLineBytes on a whole character.
    std::string question;
    std::string answer;
    float seconds = 0.0f;
    std::int32_t misses = 0;
};

struct FinishedGame {
    // UTC, ISO 8601 to the second ("2026-12-22T08:04:39Z"), as the sink gave it at the start.
    std::string startedAt;
    // The game's own clock, as the results screen shows it.
    float seconds = 0.0f;
    std::int32_t questions = 0;
    std::int32_t hits = 0;
    std::int32_t misses = 0;
    float accuracy = 0.0f;
    // Hits per minute of game time.
    double kpm = 0.0;
    std::int32_t score = 0;
    // 5 = A down to 1 = E; 0 for a game that was not ranked.
    std::int32_t grade = 0;
    std::string mode = kStrictMode;
    bool practice = false;
    // The lesson's name as the settings keep it; empty in free practice.
    std::string lesson;
    // Whether the game reached its lesson's targets; false for any game but a lesson's.
    bool lessonPassed = false;
    // That of the question file the game was played from.
    TextEncoding encoding = TextEncoding::Cp932;
    KeyCounts keys;
    KeyTimes keyTimes;
    std::vector<QuestionTime> questionTimes;
    // The time limit and score of a timed lesson's game.
    TimedResult timed;
};

// Hits per minute of the given game time; zero for a game without time.
double KeysPerMinute(std::int32_t hits, float seconds);
