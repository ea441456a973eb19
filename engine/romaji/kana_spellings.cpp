#include "engine/romaji/kana_spellings.h"

#include <iterator>

namespace {

// Rows follow the kana chart: plain syllables with their Hepburn, Kunrei and Nihon-shiki forms,
// the voiced rows, the y- combinations, the extended combinations of loanwords, and last the
// small kana with their x and l spellings.
// clang-format off
constexpr KanaSpellings kTable[] = {
    {U"あ", "a"}, {U"い", "i yi"}, {U"う", "u wu whu"}, {U"え", "e"}, {U"お", "o"},
    {U"か", "ka ca"}, {U"き", "ki"}, {U"く", "ku cu qu"}, {U"け", "ke"}, {U"こ", "ko co"},
    {U"さ", "sa"}, {U"し", "shi si ci"}, {U"す", "su"}, {U"せ", "se ce"}, {U"そ", "so"},
    {U"た", "ta"}, {U"ち", "chi ti"}, {U"つ", "tsu tu"}, {U"て", "te"}, {U"と", "to"},
    {U"な", "na"}, {U"に", "ni"}, {U"ぬ", "nu"}, {U"ね", "ne"}, {U"の", "no"},
    {U"は", "ha"}, {U"ひ", "hi"}, {U"ふ", "fu hu"}, {U"へ", "he"}, {U"ほ", "ho"},
    {U"ま", "ma"}, {U"み", "mi"}, {U"む", "mu"}, {U"め", "me"}, {U"も", "mo"},
    {U"や", "ya"}, {U"ゆ", "yu"}, {U"よ", "yo"},
    {U"ら", "ra"}, {U"り", "ri"}, {U"る", "ru"}, {U"れ", "re"}, {U"ろ", "ro"},
    {U"わ", "wa"}, {U"ゐ", "wyi"}, {U"ゑ", "wye"}, {U"を", "wo"},
    {U"ん", "nn n' xn"},
    {U"ー", "-"},

    {U"が", "ga"}, {U"ぎ", "gi"}, {U"ぐ", "gu"}, {U"げ", "ge"}, {U"ご", "go"},
    {U"ざ", "za"}, {U"じ", "ji zi"}, {U"ず", "zu"}, {U"ぜ", "ze"}, {U"ぞ", "zo"},
    {U"だ", "da"}, {U"ぢ", "di"}, {U"づ", "du"}, {U"で", "de"}, {U"ど", "do"},
    {U"ば", "ba"}, {U"び", "bi"}, {U"ぶ", "bu"}, {U"べ", "be"}, {U"ぼ", "bo"},
    {U"ぱ", "pa"}, {U"ぴ", "pi"}, {U"ぷ", "pu"}, {U"ぺ", "pe"}, {U"ぽ", "po"},
    {U"ゔ", "vu"},

    {U"きゃ", "kya"}, {U"きぃ", "kyi"}, {U"きゅ", "kyu"}, {U"きぇ", "kye"}, {U"きょ", "kyo"},
    {U"しゃ", "sha sya"}, {U"しぃ", "syi"}, {U"しゅ", "shu syu"}, {U"しぇ", "she sye"},
    {U"しょ", "sho syo"},
    {U"ちゃ", "cha tya cya"}, {U"ちぃ", "tyi cyi"}, {U"ちゅ", "chu tyu cyu"},
    {U"ちぇ", "che tye cye"}, {U"ちょ", "cho tyo cyo"},
    {U"にゃ", "nya"}, {U"にぃ", "nyi"}, {U"にゅ", "nyu"}, {U"にぇ", "nye"}, {U"にょ", "nyo"},
    {U"ひゃ", "hya"}, {U"ひぃ", "hyi"}, {U"ひゅ", "hyu"}, {U"ひぇ", "hye"}, {U"ひょ", "hyo"},
    {U"みゃ", "mya"}, {U"みぃ", "myi"}, {U"みゅ", "myu"}, {U"みぇ", "mye"}, {U"みょ", "myo"},
    {U"りゃ", "rya"}, {U"りぃ", "ryi"}, {U"りゅ", "ryu"}, {U"りぇ", "rye"}, {U"りょ", "ryo"},
    {U"ぎゃ", "gya"}, {U"ぎぃ", "gyi"}, {U"ぎゅ", "gyu"}, {U"ぎぇ", "gye"}, {U"ぎょ", "gyo"},
    {U"じゃ", "ja zya jya"}, {U"じぃ", "zyi jyi"}, {U"じゅ", "ju zyu jyu"},
    {U"じぇ", "je zye jye"}, {U"じょ", "jo zyo jyo"},
    {U"ぢゃ", "dya"}, {U"ぢぃ", "dyi"}, {U"ぢゅ", "dyu"}, {U"ぢぇ", "dye"}, {U"ぢょ", "dyo"},
    {U"びゃ", "bya"}, {U"びぃ", "byi"}, {U"びゅ", "byu"}, {U"びぇ", "bye"}, {U"びょ", "byo"},
    {U"ぴゃ", "pya"}, {U"ぴぃ", "pyi"}, {U"ぴゅ", "pyu"}, {U"ぴぇ", "pye"}, {U"ぴょ", "pyo"},

    {U"いぇ", "ye"},
    {U"うぁ", "wha"}, {U"うぃ", "wi whi"}, {U"うぇ", "we whe"}, {U"うぉ", "who"},
    {U"くぁ", "qa kwa qwa"}, {U"くぃ", "qi qwi"}, {U"くぅ", "qwu"}, {U"くぇ", "qe qwe"},
    {U"くぉ", "qo qwo"},
    {U"ぐぁ", "gwa"}, {U"ぐぃ", "gwi"}, {U"ぐぅ", "gwu"}, {U"ぐぇ", "gwe"}, {U"ぐぉ", "gwo"},
    {U"すぁ", "swa"}, {U"すぃ", "swi"}, {U"すぅ", "swu"}, {U"すぇ", "swe"}, {U"すぉ", "swo"},
    {U"つぁ", "tsa"}, {U"つぃ", "tsi"}, {U"つぇ", "tse"}, {U"つぉ", "tso"},
    {U"てゃ", "tha"}, {U"てぃ", "thi"}, {U"てゅ", "thu"}, {U"てぇ", "the"}, {U"てょ", "tho"},
    {U"でゃ", "dha"}, {U"でぃ", "dhi"}, {U"でゅ", "dhu"}, {U"でぇ", "dhe"}, {U"でょ", "dho"},
    {U"とぁ", "twa"}, {U"とぃ", "twi"}, {U"とぅ", "twu"}, {U"とぇ", "twe"}, {U"とぉ", "two"},
    {U"どぁ", "dwa"}, {U"どぃ", "dwi"}, {U"どぅ", "dwu"}, {U"どぇ", "dwe"}, {U"どぉ", "dwo"},
    {U"ふぁ", "fa fwa"}, {U"ふぃ", "fi fwi fyi"}, {U"ふぅ", "fwu"}, {U"ふぇ", "fe fwe fye"},
    {U"ふぉ", "fo fwo"}, {U"ふゃ", "fya"}, {U"ふゅ", "fyu"}, {U"ふょ", "fyo"},
    {U"ゔぁ", "va"}, {U"ゔぃ", "vi vyi"}, {U"ゔぇ", "ve vye"}, {U"ゔぉ", "vo"},
    {U"ゔゃ", "vya"}, {U"ゔゅ", "vyu"}, {U"ゔょ", "vyo"},

    {U"ぁ", "xa la"}, {U"ぃ", "xi li xyi lyi"}, {U"ぅ", "xu lu"}, {U"ぇ", "xe le xye lye"},
    {U"ぉ", "xo lo"},
    {U"ゃ", "xya lya"}, {U"ゅ", "xyu lyu"}, {U"ょ", "xyo lyo"},
    {U"っ", "xtu ltu xtsu ltsu"},
};
// clang-format on

}  // namespace

std::span<const KanaSpellings> KanaSpellingTable() {
    return {kTable, std::size(kTable)};
}
