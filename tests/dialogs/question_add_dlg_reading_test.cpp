// The kana reading shown under the editor's answer box as the answer is typed.
#include <QLabel>
#include <QLineEdit>

#include "tests/dialogs/editor_fixture.h"

namespace {

struct ReadingRow {
    const char* name;
    QString typed;
    QString reading;
};

class EditorReading : public EditorFixture, public testing::WithParamInterface<ReadingRow> {};

TEST_P(EditorReading, ShowsHowTheGameReadsTheAnswer) {
    Open();
    QLineEdit& answer = Edit("IDC_ANSWER_EDIT");
    // Inserted as an input method commits text: key clicks give only ASCII.
    answer.insert(GetParam().typed);
    const auto* reading = m_dlg->findChild<QLabel*>("IDC_ANSWER_READING");
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->text(), GetParam().reading);
    EXPECT_TRUE(reading->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EditorReading,
    testing::Values(ReadingRow{"Romaji", QStringLiteral("shinbun"), QStringLiteral("しんぶん")},
                    ReadingRow{"NnBeforeAVowel", QStringLiteral("kanna"), QStringLiteral("かんあ")},
                    ReadingRow{"MixedLine", QStringLiteral("Tokyo no tenki."),
                               QStringLiteral("Tokyo の てんき.")},
                    ReadingRow{"StrictWordsAsTheyAre", QStringLiteral("hello C3PO"),
                               QStringLiteral("hello C3PO")},
                    ReadingRow{"SmallKanaSpellingStaysAsTyped", QStringLiteral("kixya"),
                               QStringLiteral("kixya")},
                    ReadingRow{"JapaneseKept", QStringLiteral("東京 ka"),
                               QStringLiteral("東京 か")},
                    ReadingRow{"Empty", QString(), QString()}),
    [](const testing::TestParamInfo<ReadingRow>& info) { return std::string(info.param.name); });

TEST_F(EditorReading, FollowsEditsAndClearsWithTheBox) {
    Open();
    QLineEdit& answer = Edit("IDC_ANSWER_EDIT");
    const auto* reading = m_dlg->findChild<QLabel*>("IDC_ANSWER_READING");
    ASSERT_NE(reading, nullptr);
    answer.setText(QStringLiteral("kyou"));
    EXPECT_EQ(reading->text(), QStringLiteral("きょう"));
    answer.setText(QStringLiteral("kyo"));
    EXPECT_EQ(reading->text(), QStringLiteral("きょ"));
    answer.clear();
    EXPECT_EQ(reading->text(), QString());
}

}  // namespace
