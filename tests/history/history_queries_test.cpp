// The aggregates behind the statistics window, the weak keys and the export, on known
// histories in real files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game/practice_weights.h"
#include "engine/history/games_csv.h"
#include "engine/history/history_store.h"
#include "engine/history/utc_time.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

void Due(FinishedGame& game, unsigned char key, int hits, int misses, unsigned char typed = 'x') {
    for (int i = 0; i < hits; ++i) {
        game.keys.Hit(key);
    }
    for (int i = 0; i < misses; ++i) {
        game.keys.Miss(key, typed);
    }
}

class HistoryQueries : public testing::Test {
  protected:
    void Store(const FinishedGame& game) { ASSERT_TRUE(store.Store(game)); }

    TempFolder folder;
    CHistoryStore store{folder / "history.sqlite3"};
};

TEST_F(HistoryQueries, StatisticsOfAKnownHistory) {
    FinishedGame old = MakeGame("2026-10-01T00:00:00Z", 100, 10, 60.0f);
    Due(old, 'a', 50, 50, 's');
    old.questionTimes = {{"old", "zzz", 30.0f, 9}};
    FinishedGame first = MakeGame("2026-12-20T12:00:00Z", 200, 50, 40.0f);
    Due(first, 'a', 8, 2, 's');
    Due(first, 'f', 5, 3, 'g');
    first.questionTimes = {{"q1", "slow", 9.0f, 1}, {"q2", "fast", 1.0f, 0}};
    FinishedGame second = MakeGame("2026-12-21T12:00:00Z", 90, 0, 30.0f);
    Due(second, 'a', 10, 0);
    Due(second, 'f', 0, 1, 'g');
    Due(second, 'j', 0, 1, 'k');
    second.questionTimes = {{"q1", "slow", 5.0f, 0}, {"q3", "mid", 4.0f, 0}};
    Store(second);
    Store(old);
    Store(first);

    const auto trend = store.ReadTrend("");
    ASSERT_TRUE(trend);
    ASSERT_EQ(trend->size(), 3u);
    // Oldest first whatever the order of storing; 1,797,768,000 is 2026-12-20 12:00 UTC.
    EXPECT_EQ((*trend)[1].startedAt, 1797768000);
    EXPECT_EQ((*trend)[0].kpm, 100.0);
    EXPECT_EQ((*trend)[1].kpm, 300.0);
    EXPECT_EQ((*trend)[2].kpm, 180.0);
    EXPECT_EQ((*trend)[1].accuracy, 80.0);
    EXPECT_EQ(store.ReadTrend("2026-12-21T00:00:00Z")->size(), 1u);

    const auto statistics = store.ReadStatistics("2026-12-01T00:00:00Z");
    ASSERT_TRUE(statistics);
    // The October game is before the window's start.
    EXPECT_EQ(statistics->keys['a'].due, 20);
    EXPECT_EQ(statistics->keys['a'].missed, 2);
    EXPECT_EQ(statistics->keys['f'].due, 9);
    EXPECT_EQ(statistics->keys['f'].missed, 4);
    EXPECT_EQ(statistics->keys['z'].due, 0);
    ASSERT_EQ(statistics->confusions.size(), 3u);
    EXPECT_EQ(statistics->confusions[0].due, 'f');
    EXPECT_EQ(statistics->confusions[0].typed, 'g');
    EXPECT_EQ(statistics->confusions[0].count, 4);
    EXPECT_EQ(statistics->confusions[1].due, 'a');
    EXPECT_EQ(statistics->confusions[1].count, 2);
    EXPECT_EQ(statistics->confusions[2].due, 'j');
    ASSERT_EQ(statistics->slowest.size(), 3u);
    EXPECT_EQ(statistics->slowest[0].answer, "slow");
    EXPECT_EQ(statistics->slowest[0].seconds, 7.0);
    EXPECT_EQ(statistics->slowest[0].asked, 2);
    EXPECT_EQ(statistics->slowest[1].answer, "mid");
    EXPECT_EQ(statistics->slowest[2].answer, "fast");
    EXPECT_EQ(store.GameCount(), 3);
}

// Each time given is one key timed at that many ticks.
void Timed(FinishedGame& game, unsigned char key, std::initializer_list<int> ticks) {
    for (const int tick : ticks) {
        game.keyTimes.Add(key, tick, false);
    }
}

TEST_F(HistoryQueries, KeyTimesOfTheDaysAndKindAsked) {
    // Before the first day asked.
    FinishedGame old = MakeGame("2026-11-30T23:59:59Z", 100, 0, 60.0f);
    Timed(old, 'a', {50, 50});
    // Earlier than the moment asked on its day: counted, as the day sums count it.
    FinishedGame morning = MakeGame("2026-12-01T08:00:00Z", 100, 0, 60.0f);
    Timed(morning, 'a', {3, 3});
    Timed(morning, 'k', {7});
    FinishedGame later = MakeGame("2026-12-05T12:00:00Z", 100, 0, 60.0f);
    Timed(later, 'a', {5});
    // Its keystroke shares the byte of 'a' and must not add to it.
    FinishedGame kana = MakeGame("2026-12-05T13:00:00Z", 100, 0, 60.0f);
    kana.mode = kKanaMode;
    Timed(kana, 'a', {9, 1});
    for (const FinishedGame& game : {old, morning, later, kana}) {
        Store(game);
    }
    const auto romaji = store.ReadKeyTimes("2026-12-01T12:00:00Z");
    ASSERT_TRUE(romaji);
    EXPECT_EQ((*romaji)['a'].ticks, 11);
    EXPECT_EQ((*romaji)['a'].timed, 3);
    EXPECT_EQ((*romaji)['k'].ticks, 7);
    EXPECT_EQ((*romaji)['k'].timed, 1);
    EXPECT_EQ((*romaji)['z'].timed, 0);
    const auto strokes = store.ReadKeyTimes("2026-12-01T12:00:00Z", HistoryKeys::Kana);
    ASSERT_TRUE(strokes);
    EXPECT_EQ((*strokes)['a'].ticks, 10);
    EXPECT_EQ((*strokes)['a'].timed, 2);
    EXPECT_EQ((*strokes)['k'].timed, 0);
}

TEST_F(HistoryQueries, LongTrendIsAveragedIntoSteps) {
    // One game a minute, alternately at 100 and 200 keys a minute.
    constexpr int kGames = kTrendPoints + 1;
    const std::time_t start = 1797768000;
    for (int i = 0; i < kGames; ++i) {
        FinishedGame game = MakeGame(IsoUtc(start + 60 * i), i % 2 == 0 ? 100 : 200, 0, 60.0f);
        game.questionTimes.clear();
        Store(game);
    }
    const auto all = store.ReadTrend("");
    ASSERT_TRUE(all);
    EXPECT_LE(all->size(), static_cast<std::size_t>(kTrendPoints));
    EXPECT_GT(all->size(), static_cast<std::size_t>(kTrendPoints / 2));
    EXPECT_EQ(all->front().startedAt, start);
    double sum = 0.0;
    for (const TrendPoint& point : *all) {
        EXPECT_GE(point.kpm, 100.0);
        EXPECT_LE(point.kpm, 200.0);
        sum += point.kpm;
    }
    EXPECT_NEAR(sum / static_cast<double>(all->size()), 150.0, 1.0);
    // The last ten minutes fit the chart game by game.
    const auto recent = store.ReadTrend(IsoUtc(start + 60 * (kGames - 10)));
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->size(), 10u);
    EXPECT_EQ(recent->back().kpm, 100.0);
}

// Games at a fixed gap from a first start; the steps of the average must not straddle more
// points than the chart has, wherever the first game falls against them.
struct TrendSpan {
    const char* name;
    int games;
    std::int64_t gap;
    std::int64_t firstStart;
};

void PrintTo(const TrendSpan& span, std::ostream* out) {
    *out << span.name;
}

class LongTrend : public HistoryQueries, public testing::WithParamInterface<TrendSpan> {};

TEST_P(LongTrend, KeepsToThePointsItPromises) {
    const TrendSpan& span = GetParam();
    Store(MakeGame(IsoUtc(span.firstStart), 100, 0, 60.0f));
    ASSERT_TRUE(RunSql(folder / "history.sqlite3",
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                           std::to_string(span.games - 1) +
                           ") INSERT INTO games (started_at, seconds, questions, hits, misses,"
                           " accuracy, kpm, score) SELECT strftime('%Y-%m-%dT%H:%M:%SZ', " +
                           std::to_string(span.firstStart) + " + i * " + std::to_string(span.gap) +
                           ", 'unixepoch'), 60, 2, 100, 0, 100, 100, 0 FROM n;"));
    const auto trend = store.ReadTrend("");
    ASSERT_TRUE(trend);
    EXPECT_LE(trend->size(), static_cast<std::size_t>(kTrendPoints));
    EXPECT_EQ(trend->front().startedAt, span.firstStart);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, LongTrend,
    testing::Values(TrendSpan{"DailyForFiveYears", kTrendPoints + 1, 86400, 1797768000},
                    TrendSpan{"HourlyFromAnOddSecond", kTrendPoints + 1, 3600, 1797768847},
                    TrendSpan{"EveryMinute", kTrendPoints + 1, 60, 1797768014},
                    TrendSpan{"ManyInAFewHours", 4 * kTrendPoints + 1, 1, 1797768014}),
    [](const testing::TestParamInfo<TrendSpan>& info) { return std::string(info.param.name); });

TEST_F(HistoryQueries, ListsStopAtTen) {
    FinishedGame game = MakeGame("2026-12-20T12:00:00Z", 10, 30, 40.0f);
    game.questionTimes.clear();
    for (int i = 0; i < 15; ++i) {
        Due(game, static_cast<unsigned char>('a' + i), 0, 1, 'z');
        game.questionTimes.push_back(
            {"q", std::string(1, static_cast<char>('a' + i)), static_cast<float>(i), 0});
    }
    Store(game);
    const auto statistics = store.ReadStatistics("2026-12-01T00:00:00Z");
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->confusions.size(), 10u);
    ASSERT_EQ(statistics->slowest.size(), 10u);
    EXPECT_EQ(statistics->slowest[0].answer, "o");
}

TEST_F(HistoryQueries, TheSameBytesInTwoEncodingsAreTwoQuestions) {
    // The UTF-8 of "日" is other characters in code page 932.
    FinishedGame utf8 = MakeGame("2026-12-20T12:00:00Z", 10, 0, 10.0f);
    utf8.encoding = TextEncoding::Utf8;
    utf8.questionTimes = {{"\xE6\x97\xA5", "nichi", 6.0f, 0}};
    FinishedGame cp932 = MakeGame("2026-12-20T13:00:00Z", 10, 0, 10.0f);
    cp932.questionTimes = {{"\xE6\x97\xA5", "nichi", 2.0f, 0}};
    Store(utf8);
    Store(cp932);
    const auto statistics = store.ReadStatistics("2026-12-01T00:00:00Z");
    ASSERT_TRUE(statistics);
    ASSERT_EQ(statistics->slowest.size(), 2u);
    EXPECT_EQ(statistics->slowest[0].encoding, TextEncoding::Utf8);
    EXPECT_EQ(statistics->slowest[0].seconds, 6.0);
    EXPECT_EQ(statistics->slowest[1].encoding, TextEncoding::Cp932);
    EXPECT_EQ(statistics->slowest[1].asked, 1);
}

struct KeyHistory {
    unsigned char key;
    int hits;
    int misses;
};

struct WeakKeyCase {
    const char* name;
    std::vector<KeyHistory> keys;
    std::string weak;
};

void PrintTo(const WeakKeyCase& row, std::ostream* out) {
    *out << row.name;
}

class WeakKeys : public HistoryQueries, public testing::WithParamInterface<WeakKeyCase> {};

TEST_P(WeakKeys, HighestMissRateWithEnoughSamples) {
    FinishedGame recent = MakeGame("2026-12-20T12:00:00Z", 10, 1, 40.0f);
    for (const KeyHistory& key : GetParam().keys) {
        Due(recent, key.key, key.hits, key.misses);
    }
    FinishedGame old = MakeGame("2026-10-01T00:00:00Z", 10, 1, 40.0f);
    // Long ago the player missed q all the time; that no longer counts.
    Due(old, 'q', 0, 100);
    Store(old);
    Store(recent);
    EXPECT_EQ(store.WeakKeys("2026-11-20T12:00:00Z"), GetParam().weak);
}

const WeakKeyCase kWeakKeyCases[] = {
    {"ByRate", {{'a', 18, 2}, {'b', 10, 10}, {'c', 15, 5}}, "bca"},
    {"TooFewSamples", {{'a', 18, 2}, {'b', 0, 19}}, "a"},
    {"NeverMissedIsNotWeak", {{'a', 50, 0}, {'b', 19, 1}}, "b"},
    {"EnterIsNotAKey", {{kEnterCharacter, 10, 30}, {'b', 19, 1}}, "b"},
    {"EqualRatesMoreSamplesFirst", {{'a', 18, 2}, {'b', 36, 4}}, "ba"},
    {"FiveAtMost",
     {{'a', 10, 10}, {'b', 11, 9}, {'c', 12, 8}, {'d', 13, 7}, {'e', 14, 6}, {'f', 15, 5}},
     "abcde"},
    {"NoHistoryOfMisses", {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Histories, WeakKeys, testing::ValuesIn(kWeakKeyCases),
                         [](const testing::TestParamInfo<WeakKeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HistoryQueries, PracticeWeightsOfAKnownHistory) {
    FinishedGame game = MakeGame("2026-12-20T12:00:00Z", 10, 40, 40.0f);
    Due(game, 'z', 0, 30);
    Due(game, 'k', 15, 5);
    Due(game, 'a', 100, 1);
    Due(game, 'q', 1, 4);
    Store(game);
    const auto weak = store.WeakKeys("2026-12-01T00:00:00Z");
    ASSERT_EQ(weak, "zka");
    // q was missed most, but on too few samples to count.
    const std::vector<std::string> lines = {"q", "zoo", "q", "kiss", "q", "zak", "q", "quiet"};
    EXPECT_EQ(PracticeWeights(lines, *weak), (std::vector<std::uint32_t>{4, 4, 10, 1}));
}

struct CsvFieldCase {
    const char* name;
    std::string text;
    std::string field;
};

void PrintTo(const CsvFieldCase& row, std::ostream* out) {
    *out << row.name;
}

class CsvFields : public testing::TestWithParam<CsvFieldCase> {};

TEST_P(CsvFields, QuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(CsvField(GetParam().text), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Rfc4180, CsvFields,
                         testing::Values(CsvFieldCase{"Plain", "strict", "strict"},
                                         CsvFieldCase{"Empty", "", ""},
                                         CsvFieldCase{"Comma", "a,b", "\"a,b\""},
                                         CsvFieldCase{"Quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
                                         CsvFieldCase{"LineEnd", "a\r\nb", "\"a\r\nb\""},
                                         CsvFieldCase{"Utf8", "厳密", "厳密"}),
                         [](const testing::TestParamInfo<CsvFieldCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HistoryQueries, CsvHoldsEveryGameUnderTheHeader) {
    FinishedGame ranked = MakeGame("2026-12-20T12:00:00Z", 300, 0, 60.0f, 20);
    ranked.grade = 5;
    FinishedGame practice = MakeGame("2026-12-19T12:00:00Z", 30, 10, 15.0f);
    practice.practice = true;
    practice.mode = "ro,\"ma\"ji";
    Store(ranked);
    Store(practice);
    EXPECT_EQ(store.GamesCsv(),
              "started_at,seconds,questions,hits,misses,accuracy,kpm,score,grade,mode,practice,"
              "lesson,time_limit,scoring,timed_score,exam_characters,exam_deduction,exam_grade\r\n"
              "2026-12-19T12:00:00Z,15.0,2,30,10,75.0,120.0,230,,\"ro,\"\"ma\"\"ji\",1,,0,,,,,\r\n"
              "2026-12-20T12:00:00Z,60.0,20,300,0,100.0,300.0,2300,A,strict,0,,0,,,,,\r\n");
}

}  // namespace
