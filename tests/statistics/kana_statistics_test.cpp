// The statistics window's choice between the keys of romaji games and those of kana games.
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "app/statistics_reader.h"
#include "dialogs/statistics/keyboard_heat_map.h"
#include "dialogs/statistics/statistics_wnd.h"
#include "engine/history/history_schema.h"
#include "engine/history/history_store.h"
#include "engine/kana/kana_keys.h"
#include "engine/keyboard/keyboard_model.h"
#include "tests/statistics/keyboard_keys.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

// 2026-12-22 12:00 UTC.
constexpr std::time_t kNow = 1797940800;

unsigned char Stroke(std::uint32_t virtualKey, bool shift = false) {
    return static_cast<unsigned char>(KanaKeystroke(virtualKey, shift));
}

class KanaStatistics : public testing::Test {
  protected:
    void SetUp() override {
        FinishedGame romaji = MakeGame("2026-12-21T12:00:00Z", 100, 4, 60.0f);
        romaji.mode = "romaji";
        for (int i = 0; i < 4; ++i) {
            romaji.keys.Miss('f', 'g');
        }
        FinishedGame kana = MakeGame("2026-12-21T13:00:00Z", 80, 6, 50.0f);
        kana.mode = "kana";
        for (int i = 0; i < 10; ++i) {
            kana.keys.Hit(Stroke('Q'));
        }
        for (int i = 0; i < 3; ++i) {
            kana.keys.Miss(Stroke('Q'), Stroke('W'));
        }
        kana.keys.Miss(Stroke('Z', true), Stroke('Z'));
        kana.keys.Miss(Stroke('3', true), Stroke('3'));
        kana.keys.Miss(Stroke('Q'), Stroke('Q', true));
        kana.keys.Miss(Stroke('Q'), kOtherKeystroke);
        ASSERT_TRUE(store.Store(romaji));
        ASSERT_TRUE(store.Store(kana));
        window = std::make_unique<CStatisticsWnd>(reader, nullptr, [] { return kNow; });
    }

    QPushButton* Button(const QString& text) const {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == text) {
                return button;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    QStringList ConfusionTexts() const {
        QStringList texts;
        for (int i = 0; i < window->Confusions().topLevelItemCount(); ++i) {
            texts << window->Confusions().topLevelItem(i)->text(0);
        }
        return texts;
    }

    TempFolder folder;
    CHistoryStore store{folder / kHistoryFileName};
    CStatisticsReader reader{store};
    std::unique_ptr<CStatisticsWnd> window;
};

TEST_F(KanaStatistics, RomajiIsShownFirstAndKanaByItsButton) {
    ASSERT_NE(Button(QStringLiteral("ローマ字")), nullptr);
    EXPECT_TRUE(Button(QStringLiteral("ローマ字"))->isChecked());
    EXPECT_EQ(ConfusionTexts(), QStringList{QStringLiteral("f のところで g")});
    EXPECT_EQ(window->HeatMap().FigureOf(KeyIndex("F")).missed, 4);
    EXPECT_EQ(window->HeatMap().Legend(KeyIndex("Q")), QStringLiteral("Q"));

    ASSERT_NE(Button(QStringLiteral("かな")), nullptr);
    Button(QStringLiteral("かな"))->click();
    EXPECT_TRUE(Button(QStringLiteral("かな"))->isChecked());
    EXPECT_FALSE(Button(QStringLiteral("ローマ字"))->isChecked());
    // The most frequent first, then by the keystroke due and the one typed.
    EXPECT_EQ(ConfusionTexts(),
              (QStringList{QStringLiteral("た のところで て"), QStringLiteral("ぁ のところで あ"),
                           QStringLiteral("た のところで ほかのキー"),
                           QStringLiteral("た のところで Shift+た"),
                           QStringLiteral("っ のところで つ")}));
    EXPECT_EQ(window->HeatMap().FigureOf(KeyIndex("F")).due, 0);
    EXPECT_EQ(window->HeatMap().FigureOf(KeyIndex("Q")).due, 15);
    EXPECT_EQ(window->HeatMap().FigureOf(KeyIndex("Q")).missed, 5);
    // Both Shift states of a key count on it.
    EXPECT_EQ(window->HeatMap().FigureOf(KeyIndex("Z")).missed, 1);

    Button(QStringLiteral("ローマ字"))->click();
    EXPECT_EQ(ConfusionTexts(), QStringList{QStringLiteral("f のところで g")});
}

struct LegendRow {
    const char* label;
    const char* legend;
};

class KanaLegends : public KanaStatistics, public testing::WithParamInterface<LegendRow> {};

TEST_P(KanaLegends, KeysShowTheirKanaAndShiftKana) {
    window->SetKeyKind(HistoryKeys::Kana);
    EXPECT_EQ(window->HeatMap().Legend(KeyIndex(GetParam().label)),
              QString::fromUtf8(GetParam().legend));
}

INSTANTIATE_TEST_SUITE_P(Keys, KanaLegends,
                         testing::Values(LegendRow{"Q", "た"}, LegendRow{"3", "あ ぁ"},
                                         LegendRow{"0", "わ を"}, LegendRow{"¥", "ー"},
                                         LegendRow{"ろ", "ろ"}, LegendRow{"@", "゛"},
                                         LegendRow{"[", "゜ 「"}, LegendRow{",", "ね 、"},
                                         LegendRow{"Enter", "Enter"}, LegendRow{"Tab", "Tab"}),
                         [](const auto& info) { return "Key" + std::to_string(info.index); });

}  // namespace
