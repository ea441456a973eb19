// The answer and typed lines of a kana game: the kana line in place of the romaji and the kana
// typed, at the romaji lines' places and size, in a face that has kana.
#include "engine/base/judging_options.h"
#include "view_fixture.h"

namespace {

const QPoint kAnswerAt(50, 50);
const QPoint kTypedAt(50, 100);

class KanaLinesTest : public ViewFixture {
  protected:
    void StartKanaGame(const std::string& answer) {
        StartView({{"学校", answer}}, 1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(WriteKanaOption(SettingsPath().toStdString(), true));
        PressSpace();
        ASSERT_EQ(Record().m_bPlaying, 1);
    }
};

TEST_F(KanaLinesTest, AnswerLineIsTheKanaLineInAJapaneseFace) {
    StartKanaGame("gakkou.");
    ASSERT_TRUE(LastTextAt(kAnswerAt));
    EXPECT_EQ(LastTextAt(kAnswerAt)->text, QStringLiteral("がっこう。"));
    EXPECT_EQ(LastTextAt(kAnswerAt)->textColor, 0x001EC814u);
    EXPECT_EQ(LastTextAt(kAnswerAt)->face, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(LastTextAt(kAnswerAt)->pixelSize, 40);
}

TEST_F(KanaLinesTest, TypedLineShowsTheBaseKanaUntilItsMarkAndMissesInRed) {
    StartKanaGame("gakkou.");
    // T: か.
    Press(28, Qt::Key_T);
    ASSERT_TRUE(LastTextAt(kTypedAt));
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QStringLiteral("か"));
    EXPECT_EQ(LastTextAt(kTypedAt)->face, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(LastTextAt(kTypedAt)->pixelSize, 40);
    // @: が.
    Press(34, Qt::Key_At);
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QStringLiteral("が"));
    const COLORREF hit = LastTextAt(kTypedAt)->textColor;
    // Z without Shift is つ where the small っ is due.
    Press(52, Qt::Key_Z);
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QStringLiteral("が"));
    EXPECT_NE(LastTextAt(kTypedAt)->textColor, hit);
    EXPECT_EQ(m_beeps.size(), 1u);
    Press(52, Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QStringLiteral("がっ"));
    EXPECT_EQ(LastTextAt(kTypedAt)->textColor, hit);
}

}  // namespace
