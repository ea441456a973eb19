// The statistics window offscreen on known histories: the chart's series and ranges, the lists,
// and the message for a history it cannot read.
#include <QApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHelpEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/history_state_text.h"
#include "app/statistics_reader.h"
#include "dialogs/statistics/keyboard_heat_map.h"
#include "dialogs/statistics/statistics_wnd.h"
#include "dialogs/statistics/trend_chart.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "engine/keyboard/keyboard_model.h"
#include "tests/statistics/keyboard_keys.h"
#include "tests/support/held_transaction.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

// 2026-12-22 12:00 UTC.
constexpr std::time_t kNow = 1797940800;
constexpr std::time_t kDay = 24 * 60 * 60;

QList<QPointF> Points(const QLineSeries& series) {
    return series.points();
}

class StatisticsWindow : public testing::Test {
  protected:
    std::unique_ptr<CStatisticsWnd> Open() {
        return std::make_unique<CStatisticsWnd>(reader, nullptr, [] { return kNow; });
    }

    TempFolder folder;
    CHistoryStore store{folder / kHistoryFileName};
    CStatisticsReader reader{store};
};

TEST_F(StatisticsWindow, ChartSeriesFollowTheHistory) {
    FinishedGame early = MakeGame("2026-11-01T12:00:00Z", 120, 30, 60.0f);
    FinishedGame late = MakeGame("2026-12-21T12:00:00Z", 300, 0, 60.0f);
    ASSERT_TRUE(store.Store(late));
    ASSERT_TRUE(store.Store(early));
    const auto window = Open();
    // Thirty days at first: the early game is older.
    EXPECT_EQ(Points(window->Chart().KpmSeries()).size(), 1);
    window->SetRange(TrendRange::All);
    const double earlyMs = (kNow - 51 * kDay) * 1000.0;
    const double lateMs = (kNow - kDay) * 1000.0;
    EXPECT_EQ(Points(window->Chart().KpmSeries()),
              (QList<QPointF>{{earlyMs, 120.0}, {lateMs, 300.0}}));
    EXPECT_EQ(Points(window->Chart().AccuracySeries()),
              (QList<QPointF>{{earlyMs, 80.0}, {lateMs, 100.0}}));
    EXPECT_TRUE(window->Message().isEmpty());
}

struct RangeCase {
    const char* button;
    std::time_t from;
};

class ChartRanges : public StatisticsWindow, public testing::WithParamInterface<RangeCase> {};

TEST_P(ChartRanges, ButtonsZoomTheTimeAxis) {
    ASSERT_TRUE(store.Store(MakeGame("2026-01-01T00:00:00Z", 10, 0, 6.0f)));
    const auto window = Open();
    auto buttons = window->findChildren<QPushButton*>();
    const auto button = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) {
        return b->text() == QString::fromUtf8(GetParam().button);
    });
    ASSERT_NE(button, buttons.end());
    (*button)->click();
    EXPECT_EQ(window->Chart().TimeAxis().min().toSecsSinceEpoch(), GetParam().from);
    EXPECT_EQ(window->Chart().TimeAxis().max().toSecsSinceEpoch(), kNow);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ChartRanges,
                         testing::Values(RangeCase{"7 日間", kNow - 7 * kDay},
                                         RangeCase{"30 日間", kNow - 30 * kDay},
                                         RangeCase{"すべて", 1767225600}),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                             return std::to_string(info.index);
                         });

// Where each point of the series stands across the plot, 0 at the left edge and 1 at the right,
// read from the horizontal axis the series is drawn against.
std::vector<double> AcrossThePlot(const CTrendChart& view) {
    auto* series = qobject_cast<QLineSeries*>(view.chart()->series().front());
    std::vector<double> places;
    for (QAbstractAxis* axis : series->attachedAxes()) {
        if (axis->orientation() != Qt::Horizontal) {
            continue;
        }
        double min = 0.0;
        double max = 0.0;
        if (const auto* time = qobject_cast<QDateTimeAxis*>(axis)) {
            min = static_cast<double>(time->min().toMSecsSinceEpoch());
            max = static_cast<double>(time->max().toMSecsSinceEpoch());
        } else if (const auto* values = qobject_cast<QValueAxis*>(axis)) {
            min = values->min();
            max = values->max();
        }
        for (const QPointF& point : series->points()) {
            places.push_back((point.x() - min) / (max - min));
        }
    }
    return places;
}

struct SpreadCase {
    const char* name;
    std::vector<const char*> startedAt;
    TrendRange range;
};

class DayOfGames : public StatisticsWindow, public testing::WithParamInterface<SpreadCase> {};

// On a week's time axis the games of one morning would stand in the last two thousandths of
// the plot.
TEST_P(DayOfGames, PointsSpreadAcrossTheChartAndAreMarked) {
    for (const char* startedAt : GetParam().startedAt) {
        ASSERT_TRUE(store.Store(MakeGame(startedAt, 100, 2, 60.0f)));
    }
    const auto window = Open();
    window->SetRange(GetParam().range);
    const std::vector<double> places = AcrossThePlot(window->Chart());
    ASSERT_EQ(places.size(), GetParam().startedAt.size());
    for (const double place : places) {
        EXPECT_GT(place, 0.02);
        EXPECT_LT(place, 0.98);
    }
    EXPECT_GT(places.back() - places.front(), places.size() > 1 ? 0.5 : -1.0);
    EXPECT_TRUE(window->Chart().KpmSeries().pointsVisible());
    EXPECT_TRUE(window->Chart().AccuracySeries().pointsVisible());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Histories, DayOfGames,
    testing::Values(
        SpreadCase{"OneGameThisWeek", {"2026-12-22T09:00:00Z"}, TrendRange::Week},
        SpreadCase{"FiveGamesOfAMorningThisMonth",
                   {"2026-12-22T09:00:00Z", "2026-12-22T09:05:00Z", "2026-12-22T09:10:00Z",
                    "2026-12-22T09:30:00Z", "2026-12-22T10:00:00Z"},
                   TrendRange::Month},
        SpreadCase{"GamesOfADayLongAgo",
                   {"2026-03-01T09:00:00Z", "2026-03-01T18:00:00Z", "2026-03-02T20:00:00Z"},
                   TrendRange::All}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(StatisticsWindow, ListsNameConfusionsAndSlowQuestions) {
    FinishedGame game = MakeGame("2026-12-21T12:00:00Z", 100, 3, 60.0f);
    game.keys.Miss('f', 'g');
    game.keys.Miss('f', 'g');
    game.keys.Miss(kEnterCharacter, ' ');
    game.questionTimes = {{"\x93\xfa\x96\x7b", "nihon", 6.25f, 1}, {"q", "ab", 1.0f, 0}};
    ASSERT_TRUE(store.Store(game));
    const auto window = Open();
    const QTreeWidget& confusions = window->Confusions();
    ASSERT_EQ(confusions.topLevelItemCount(), 2);
    EXPECT_EQ(confusions.topLevelItem(0)->text(0), QStringLiteral("f のところで g"));
    EXPECT_EQ(confusions.topLevelItem(0)->text(1), QStringLiteral("2 回"));
    EXPECT_EQ(confusions.topLevelItem(1)->text(0), QStringLiteral("Enter のところで Space"));
    const QTreeWidget& slowest = window->SlowQuestions();
    ASSERT_EQ(slowest.topLevelItemCount(), 2);
    EXPECT_EQ(slowest.topLevelItem(0)->text(0), QStringLiteral("日本  nihon"));
    EXPECT_EQ(slowest.topLevelItem(0)->text(1), QStringLiteral("6.3 秒"));

    // A game from a UTF-8 file lists its question decoded as UTF-8.
    FinishedGame utf8 = MakeGame("2026-12-21T13:00:00Z", 100, 0, 60.0f);
    utf8.encoding = TextEncoding::Utf8;
    utf8.questionTimes = {{"東京", "toukyou", 9.0f, 0}};
    ASSERT_TRUE(store.Store(utf8));
    window->Refresh();
    EXPECT_EQ(slowest.topLevelItem(0)->text(0), QStringLiteral("東京  toukyou"));
}

void Choose(QWidget& window, const QString& text) {
    for (QRadioButton* button : window.findChildren<QRadioButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no choice " << text.toStdString();
}

bool ShowsLabel(const QWidget& window, const QString& text) {
    const auto labels = window.findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [&text](const QLabel* label) { return label->text() == text; });
}

TEST_F(StatisticsWindow, KeyboardSwitchesBetweenMissRateAndAverageTime) {
    FinishedGame game = MakeGame("2026-12-21T12:00:00Z", 100, 1, 60.0f);
    for (int i = 0; i < 9; ++i) {
        game.keys.Hit('f');
    }
    game.keys.Miss('f', 'g');
    for (const int ticks : {2, 3, 4}) {
        game.keyTimes.Add('f', ticks, false);
    }
    game.keyTimes.Add('F', 3, true);
    ASSERT_TRUE(store.Store(game));
    const auto window = Open();
    // Drawn as the window shows it.
    CKeyboardHeatMap& map = *window->findChild<CKeyboardHeatMap*>();
    const int f = KeyIndex("F");
    const QString missRate = QStringLiteral("F: 出題 10 回、ミス 1 回、ミス率 10.0%");
    EXPECT_EQ(map.ToolTipText(f), missRate);

    Choose(*window, QStringLiteral("平均時間"));
    // Both Shift states of the key: 1,200 ms over four keys.
    EXPECT_EQ(map.ToolTipText(f), QStringLiteral("F: 平均 300 ms (4 回)"));
    EXPECT_EQ(map.ToolTipText(KeyIndex("Q")), QStringLiteral("Q: 30 日間計測なし"));
    EXPECT_TRUE(ShowsLabel(*window, QStringLiteral("キーごとの平均時間 (30 日間)")));
    const QImage timed = map.grab().toImage();
    EXPECT_EQ(timed.pixelColor(map.KeyRect(f).topLeft() + QPoint(3, 3)),
              CKeyboardHeatMap::ShadeFor(KeyTimeFigure{12, 4}));
    EXPECT_EQ(timed.pixelColor(map.KeyRect(KeyIndex("Q")).topLeft() + QPoint(3, 3)),
              CKeyboardHeatMap::kPlainColour);

    Choose(*window, QStringLiteral("ミス率"));
    EXPECT_EQ(map.ToolTipText(f), missRate);
    EXPECT_TRUE(ShowsLabel(*window, QStringLiteral("キーごとのミス率 (30 日間)")));
    EXPECT_EQ(map.grab().toImage().pixelColor(map.KeyRect(f).topLeft() + QPoint(3, 3)),
              CKeyboardHeatMap::ShadeFor(KeyFigure{10, 1}));
}

TEST_F(StatisticsWindow, TimedGamesAreListedNewestFirstWithTheirResult) {
    FinishedGame exam =
        MakeTimedGame("2026-12-21T12:00:00Z", "exam/one.txt", TimedScoring::Exam, 512, "2級");
    exam.timed.timeLimit = 600;
    ASSERT_TRUE(store.Store(exam));
    ASSERT_TRUE(store.Store(MakeGame("2026-12-21T12:30:00Z", 100, 0, 60.0f)));
    ASSERT_TRUE(store.Store(
        MakeTimedGame("2026-12-21T13:00:00Z", "attack/60.txt", TimedScoring::Kpm, 312.4)));
    const auto window = Open();
    const QTreeWidget& timed = window->TimedGames();
    ASSERT_EQ(timed.topLevelItemCount(), 2);
    const auto row = [&timed](int index) {
        const QTreeWidgetItem* item = timed.topLevelItem(index);
        return QStringList{item->text(0), item->text(1), item->text(2)};
    };
    EXPECT_EQ(row(0), (QStringList{QStringLiteral("attack/60.txt"), QStringLiteral("60 秒"),
                                   QStringLiteral("スコア 312")}));
    EXPECT_EQ(row(1), (QStringList{QStringLiteral("exam/one.txt"), QStringLiteral("600 秒"),
                                   QStringLiteral("純字数 512 (2級 相当)")}));
}

TEST_F(StatisticsWindow, RefreshShowsAGameStoredMeanwhile) {
    const auto window = Open();
    EXPECT_TRUE(Points(window->Chart().KpmSeries()).isEmpty());
    ASSERT_TRUE(store.Store(MakeGame("2026-12-22T11:00:00Z", 60, 0, 30.0f)));
    window->Refresh();
    EXPECT_EQ(Points(window->Chart().KpmSeries()).size(), 1);
}

TEST_F(StatisticsWindow, HistoryOfAnotherProgramIsNotRead) {
    ASSERT_TRUE(RunSql(folder / kHistoryFileName, "CREATE TABLE notes (text);"));
    const auto window = Open();
    EXPECT_EQ(window->Message(), HistoryUnreadableText(HistoryState::Foreign));
}

const QString kNothingRecorded =
    QStringLiteral("まだ記録がありません。ゲームを終えると、ここに記録が表示されます。");

TEST_F(StatisticsWindow, EmptyHistorySaysSoInPlaceOfTheChart) {
    CHistoryFileReader history(folder / kHistoryFileName);
    CStatisticsReader windowReader(history);
    const auto window =
        std::make_unique<CStatisticsWnd>(windowReader, nullptr, [] { return kNow; });
    EXPECT_TRUE(window->Message().isEmpty());
    EXPECT_EQ(window->ChartText(), kNothingRecorded);
    // An older game outside the chart's thirty days still makes the history not empty.
    ASSERT_TRUE(store.Store(MakeGame("2026-01-01T00:00:00Z", 60, 0, 30.0f)));
    window->Refresh();
    EXPECT_TRUE(window->ChartText().isEmpty());
}

TEST_F(StatisticsWindow, FitsAScreen768PixelsTall) {
    for (int game = 0; game < 10; ++game) {
        FinishedGame played = MakeGame("2026-12-22T11:00:00Z", 60, 10, 30.0f);
        played.keys.Miss('a', 's');
        ASSERT_TRUE(store.Store(played));
    }
    const auto window = Open();
    window->show();
    QApplication::processEvents();
    // Room left for the title bar and a desktop panel.
    EXPECT_LE(window->height(), 700);
    EXPECT_LE(window->minimumSizeHint().height(), 700);
    EXPECT_LE(window->width(), 1366);
}

// Another program in the middle of a transaction: the window opens on what was last committed
// or says the file is busy, well within a second.
struct HeldFile {
    const char* name;
    bool emptyFile;
    const char* begin;
    QString chartText;
};

void PrintTo(const HeldFile& held, std::ostream* out) {
    *out << held.name;
}

class HeldStatistics : public StatisticsWindow, public testing::WithParamInterface<HeldFile> {};

TEST_P(HeldStatistics, WindowOpensWithinASecond) {
    if (GetParam().emptyFile) {
        WriteBytes(folder / kHistoryFileName, "");
    } else {
        ASSERT_TRUE(store.Store(MakeGame("2026-12-22T11:00:00Z", 60, 0, 30.0f)));
    }
    HeldTransaction held(folder / kHistoryFileName, GetParam().begin);
    ASSERT_TRUE(held.Held());
    CHistoryFileReader history(folder / kHistoryFileName);
    CStatisticsReader windowReader(history);
    const auto start = std::chrono::steady_clock::now();
    const auto window =
        std::make_unique<CStatisticsWnd>(windowReader, nullptr, [] { return kNow; });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    const bool busy = window->Message() == HistoryUnreadableText(HistoryState::Busy);
    EXPECT_TRUE(busy || window->Message().isEmpty()) << window->Message().toStdString();
    if (!busy) {
        EXPECT_EQ(window->ChartText(), GetParam().chartText);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Holders, HeldStatistics,
    testing::Values(HeldFile{"WriteLock", false, "BEGIN IMMEDIATE; DELETE FROM games", QString()},
                    HeldFile{"ReadOfAnEmptyFile", true, "BEGIN; SELECT count(*) FROM sqlite_schema",
                             kNothingRecorded}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatisticsWindow, DamageFoundByAReadIsShown) {
    {
        // Closed, so that every page is in the file itself.
        CHistoryStore writer(folder / kHistoryFileName);
        for (int game = 0; game < 20; ++game) {
            ASSERT_TRUE(writer.Store(MakeGame("2026-12-22T11:00:00Z", 60, 0, 30.0f, 50)));
        }
    }
    std::string bytes = ReadBytes(folder / kHistoryFileName);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    std::fill(bytes.begin() + 4096, bytes.end(), '\x5a');
    WriteBytes(folder / kHistoryFileName, bytes);
    CHistoryFileReader history(folder / kHistoryFileName);
    CStatisticsReader windowReader(history);
    const auto window =
        std::make_unique<CStatisticsWnd>(windowReader, nullptr, [] { return kNow; });
    EXPECT_EQ(window->Message(), HistoryUnreadableText(HistoryState::Damaged));
}

struct KeyHistoryFigure {
    unsigned char character;
    std::int64_t due;
    std::int64_t missed;
};

// Each row: one key's figures over the last 30 days and the shade its key must show.
struct ShadeCase {
    const char* name;
    const char* key;
    std::vector<KeyHistoryFigure> figures;
    QColor colour;
};

void PrintTo(const ShadeCase& row, std::ostream* out) {
    *out << row.name;
}

class HeatMapShades : public testing::TestWithParam<ShadeCase> {};

TEST_P(HeatMapShades, KeyIsShadedByItsMissRate) {
    std::array<KeyFigure, 256> keys{};
    for (const KeyHistoryFigure& figure : GetParam().figures) {
        keys[figure.character] = {figure.due, figure.missed};
    }
    CKeyboardHeatMap map;
    map.resize(map.sizeHint());
    map.SetFigures(keys);
    const QImage image = map.grab().toImage();
    const QRect box = map.KeyRect(KeyIndex(GetParam().key));
    // Inside the key's border, clear of its centred label.
    for (const QPoint probe : {box.topLeft() + QPoint(3, 3), box.bottomRight() - QPoint(3, 3)}) {
        EXPECT_EQ(image.pixelColor(probe), GetParam().colour)
            << probe.x() << "," << probe.y() << " " << image.pixelColor(probe).name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rates, HeatMapShades,
    testing::Values(
        ShadeCase{"NeverDue", "A", {}, CKeyboardHeatMap::kPlainColour},
        ShadeCase{"NoMiss", "A", {{'a', 50, 0}}, QColor(255, 255, 255)},
        ShadeCase{"TenPercent", "F", {{'f', 100, 10}}, QColor(234, 147, 147)},
        ShadeCase{"TwentyPercent", "F", {{'f', 10, 2}}, QColor(214, 39, 40)},
        ShadeCase{"AllMissed", "J", {{'j', 3, 3}}, QColor(214, 39, 40)},
        ShadeCase{
            "ShiftedCharacterCounts", "A", {{'a', 50, 0}, {'A', 50, 10}}, QColor(234, 147, 147)},
        ShadeCase{"SpaceBar", "Space", {{' ', 40, 2}}, QColor(245, 201, 201)},
        ShadeCase{"Enter", "Enter", {{'\n', 20, 4}}, QColor(214, 39, 40)},
        ShadeCase{"OtherKeysStayPlain", "S", {{'a', 10, 5}}, CKeyboardHeatMap::kPlainColour}),
    [](const testing::TestParamInfo<ShadeCase>& info) { return std::string(info.param.name); });

struct TimeShadeCase {
    const char* name;
    KeyTimeFigure time;
    QColor colour;
};

class HeatMapTimeShades : public testing::TestWithParam<TimeShadeCase> {};

TEST_P(HeatMapTimeShades, KeyIsShadedByItsAverageTime) {
    EXPECT_EQ(CKeyboardHeatMap::ShadeFor(GetParam().time), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Times, HeatMapTimeShades,
    testing::Values(TimeShadeCase{"NeverTimed", {0, 0}, CKeyboardHeatMap::kPlainColour},
                    TimeShadeCase{"Fast", {1, 1}, QColor(255, 255, 255)},
                    TimeShadeCase{"HalfwayUpTheScale", {15, 4}, QColor(234, 147, 147)},
                    TimeShadeCase{"Slowest", {12, 2}, QColor(214, 39, 40)},
                    TimeShadeCase{"SlowerStill", {30, 1}, QColor(214, 39, 40)}),
    [](const testing::TestParamInfo<TimeShadeCase>& info) { return std::string(info.param.name); });

TEST(HeatMapToolTip, GivesDueMissedAndRate) {
    std::array<KeyFigure, 256> keys{};
    keys['f'] = {30, 3};
    keys['F'] = {10, 1};
    CKeyboardHeatMap map;
    map.SetFigures(keys);
    EXPECT_EQ(map.ToolTipText(KeyIndex("F")),
              QStringLiteral("F: 出題 40 回、ミス 4 回、ミス率 10.0%"));
    EXPECT_EQ(map.ToolTipText(KeyIndex("Q")), QStringLiteral("Q: 30 日間出題なし"));
    EXPECT_EQ(map.KeyAt(map.KeyRect(KeyIndex("F")).center()), KeyIndex("F"));
    EXPECT_EQ(map.KeyAt(QPoint(0, 0)), -1);
    // The tooltip event over the key shows that text.
    map.resize(map.sizeHint());
    map.show();
    const QPoint over = map.KeyRect(KeyIndex("F")).center();
    QHelpEvent help(QEvent::ToolTip, over, map.mapToGlobal(over));
    QApplication::sendEvent(&map, &help);
    EXPECT_EQ(QToolTip::text(), map.ToolTipText(KeyIndex("F")));
}

}  // namespace
