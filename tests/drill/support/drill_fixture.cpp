#include "tests/drill/drill_fixture.h"

#include "tests/drill/euc_jp_bytes.h"

namespace {

// The JIS X 0212 kanji 丂 as EUC-JP writes it, which code page 932 lacks.
constexpr std::string_view kJisX0212Kanji = "\x8F\xB0\xA1";

// clang-format off
constexpr std::string_view kEdict =
    "　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary Files/\n"
    "学校 [がっこう] /(n) school/(P)/\n"
    "学校 [がっこう] /(n) school/(P)/\n"
    "学生 [がくせい] /(n) student/\n"
    "食べる [たべる] /(v1,vt) to eat/(P)/EntL1358280X/\n"
    "食べ [たべ] /(n) eating/(P)/\n"
    "美しい [うつくしい] /(adj-i) beautiful/(P)/\n"
    "ゆっくり /(adv,adv-to) slowly/(P)/\n"
    "コーヒー /(n) coffee/(P)/\n"
    "東京 [とうきょう] /(n) Tokyo/(P)/\n"
    "三 [さん] /(num) three/(P)/\n"
    "彼 [かれ] /(pn) he/(P)/\n"
    "手 [て] /(n) hand/(P)/\n"
    "今日 [こんにち] /(n) today/(P)/\n"
    "自動販売機 [じどうはんばいき] /(n) vending machine/(P)/\n"
    "コミュニケーション /(n,vs) communication/(P)/\n"
    "嘘 [うそ] /(n) lie/(P)/\n"
    "凛 [りん] /(adj-t) cold/(P)/\n"
    "燐 [りん] /(n) phosphorus (P)/\n"
    "時々 [ときどき] /(adv) sometimes/(P)/\n"
    "ＣＤ [シーディー] /(n) CD/(P)/\n"
    "ゐる [ゐる] /(v1) to be/(P)/\n"
    "くゎし /(n) sweets/(P)/\n";

constexpr std::string_view kNouns =
    "学校,1285,1285,3000,名詞,一般,*,*,*,*,学校,ガッコウ,ガッコー\n"
    "学生,1285,1285,3000,名詞,一般,*,*,*,*,学生,ガクセイ,ガクセイ\n"
    "コーヒー,1285,1285,3000,名詞,一般,*,*,*,*,コーヒー,コーヒー,コーヒー\n"
    "東京,1293,1293,3000,名詞,固有名詞,地域,一般,*,*,東京,トウキョウ,トーキョー\n"
    "三,1295,1295,3000,名詞,数,*,*,*,*,三,サン,サン\n"
    "彼,1306,1306,3000,名詞,代名詞,一般,*,*,*,彼,カレ,カレ\n"
    "手,1285,1285,3000,名詞,一般,*,*,*,*,手,テ,テ\n"
    "今日,1314,1314,3000,名詞,副詞可能,*,*,*,*,今日,キョウ,キョー\n"
    "自動販売機,1285,1285,3000,名詞,一般,*,*,*,*,自動販売機,ジドウハンバイキ,ジドーハンバイキ\n"
    "コミュニケーション,1283,1283,3000,名詞,サ変接続,*,*,*,*,コミュニケーション,コミュニケーション,コミュニケーション\n"
    "嘘,1285,1285,3000,名詞,一般,*,*,*,*,嘘,ウソ,ウソ\n"
    "燐,1285,1285,3000,名詞,一般,*,*,*,*,燐,リン,リン\n"
    "ＣＤ,1285,1285,3000,名詞,一般,*,*,*,*,ＣＤ,シーディー,シーディー\n"
    "ゐる,625,625,6000,動詞,自立,*,*,一段,基本形,ゐる,ヰル,ヰル\n"
    "くゎし,1285,1285,3000,名詞,一般,*,*,*,*,くゎし,クヮシ,クヮシ\n";

constexpr std::string_view kOthers =
    "食べる,625,625,6000,動詞,自立,*,*,一段,基本形,食べる,タベル,タベル\n"
    "食べ,627,627,6000,動詞,自立,*,*,一段,連用形,食べる,タベ,タベ\n"
    "美しい,43,43,6000,形容詞,自立,*,*,形容詞・イ段,基本形,美しい,ウツクシイ,ウツクシイ\n"
    "ゆっくり,1281,1281,3000,副詞,一般,*,*,*,*,ゆっくり,ユックリ,ユックリ\n"
    "時々,1281,1281,3000,副詞,一般,*,*,*,*,時々,トキドキ,トキドキ\n"
    "凛,1281,1281,3000,名詞,形容動詞語幹,*,*,*,*,凛,リン,リン\n";

constexpr std::string_view kKanjidic =
    "# KANJIDIC JIS X 0208 Kanji Information File/\n"
    "学 3358 U5b66 B39 G1 S8 F63\n"
    "校 3925 U6821 B75 G1 S10 F294\n"
    "生 4038 U751f B100 G1 S5 F29\n"
    "食 3F29 U98df B184 G2 S9 F328\n"
    "美 4E7E U7f8e B123 G3 S9 F462\n"
    "自 3C2B U81ea B132 G2 S6 F136\n"
    "動 3630 U52d5 B19 G3 S11 F57\n"
    "販 484E U8ca9 B154 G5 S11 F1137\n"
    "売 47E4 U58f2 B32 G2 S7 F202\n"
    "機 3521 U6a5f B75 G4 S16 F230\n"
    "時 3B7E U6642 B72 G2 S10 F16\n"
    "嘘 5C65 U5618 B30 S14 XN1049\n"
    "凛 5178 U51db B15 G9 S15\n";
// clang-format on

}  // namespace

CDrillFixture::CDrillFixture() {
    m_sources.edict = m_folder / "edict";
    m_sources.ipadicFolder = m_folder / "ipadic";
    m_sources.kanjidic = m_folder / "kanjidic";
    std::filesystem::create_directory(m_sources.ipadicFolder);
    WriteBytes(m_sources.edict, EucJpBytes(kEdict) + std::string(kJisX0212Kanji) +
                                    EucJpBytes(" [こう] /(n) odd kanji/(P)/\n"));
    WriteBytes(m_sources.ipadicFolder / "Noun.csv", EucJpBytes(kNouns));
    WriteBytes(m_sources.ipadicFolder / "Others.csv", EucJpBytes(kOthers));
    WriteBytes(m_sources.ipadicFolder / "matrix.def", "1 1\n0 0 0\n");
    WriteBytes(m_sources.kanjidic, EucJpBytes(kKanjidic));
}
