#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/kana/kana_line.h"

namespace {

struct KanaLineRow {
    const char* name;
    const char* answer;
    // Null when the line must not be asked in a kana game.
    const char32_t* kana;
};

class AnswerToKanaLine : public testing::TestWithParam<KanaLineRow> {};

TEST_P(AnswerToKanaLine, ReadsAsTheKanaItTypes) {
    const std::optional<std::u32string> kana = ReadKanaLine(GetParam().answer);
    if (GetParam().kana == nullptr) {
        EXPECT_FALSE(kana.has_value());
        return;
    }
    ASSERT_TRUE(kana.has_value());
    EXPECT_TRUE(*kana == GetParam().kana);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AnswerToKanaLine,
    testing::Values(
        KanaLineRow{"Nasal", "shinbun", U"しんぶん"},
        KanaLineRow{"LongVowelMarks", "ko-hi-", U"こーひー"},
        KanaLineRow{"Sokuon", "kitte", U"きって"},
        KanaLineRow{"CombinationWithSmallKana", "fairu", U"ふぁいる"},
        KanaLineRow{"Vu", "vu", U"ゔ"},
        KanaLineRow{"SpacesLeftOut", "kyou ha ii tenki desu", U"きょうはいいてんきです"},
        KanaLineRow{"FullStopAndComma", "hai, sou desu.", U"はい、そうです。"},
        KanaLineRow{"MiddleDot", "ai/ue", U"あい・うえ"},
        KanaLineRow{"Quotes", "[hai] to itta", U"「はい」といった"},
        KanaLineRow{"QuestionAndExclamationLeftOut", "nani? sugoi!", U"なにすごい"},
        KanaLineRow{"DashBetweenWords", "ra - men", U"らーめん"},
        KanaLineRow{"Wo", "hon wo yomu", U"ほんをよむ"},
        KanaLineRow{"SmallVowelWithX", "maxa", U"まぁ"},
        KanaLineRow{"SmallVowelWithL", "la", U"ぁ"},
        KanaLineRow{"SokuonWithXtsuAtTheEnd", "axtsu", U"あっ"},
        KanaLineRow{"SokuonWithLtu", "ltu", U"っ"}, KanaLineRow{"SmallYWithX", "kixyo", U"きょ"},
        KanaLineRow{"SmallKanaBeforeAVowel", "axtsuu", U"あっう"},
        KanaLineRow{"CapitalisedWord", "Tokyo he iku", nullptr},
        KanaLineRow{"Digits", "1 gatsu", nullptr}, KanaLineRow{"DigitInWord", "ha2", nullptr},
        KanaLineRow{"OtherSymbol", "a:i", nullptr},
        KanaLineRow{"WordThatDoesNotRead", "qqq", nullptr},
        KanaLineRow{"KanaWithoutAKey", "wyi", nullptr},
        KanaLineRow{"OnlyMarksLeftOut", "? !", nullptr}, KanaLineRow{"Empty", "", nullptr},
        KanaLineRow{"ShiftJisText", "\x82\xa0", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
