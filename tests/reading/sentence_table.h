// Sentences written for the reading's tests, each with the answer a typist writes for it. Where
// the dictionary parts or reads a sentence otherwise, the row also holds what is generated, so
// the table both guards the output and measures how often it is what a typist writes.
#pragma once

#include <string_view>

struct SentenceRow {
    const char* name;
    std::string_view sentence;
    std::string_view typed;
    // What the reading gives when it is not what a typist writes; empty when it is.
    std::string_view generated = {};
    bool unknownWords = false;
    // The dictionary finds the sentence nearly as likely read otherwise.
    bool ambiguousReading = false;
};

// clang-format off
inline constexpr SentenceRow kSentenceTable[] = {
    // Particles は, へ and を as their kana, and the words they divide.
    {"ParticlesHaHe", "今日は東京へ行きました。", "kyou ha toukyou he ikimashita."},
    {"ParticleWoAndSuffix", "田中さんはコーヒーを飲みます。", "tanakasan ha ko-hi- wo nomimasu."},
    {"CopulaNaAndDa", "ああ、きれいな夕焼けだ！", "aa, kirei na yuuyake da!"},
    {"CopulaDesu", "私は学生です。", "watashi ha gakusei desu."},
    {"TeFormAndKudasai", "駅へ行く道を教えてください。", "eki he iku michi wo oshiete kudasai."},
    {"TeFormAndHelpingVerb", "庭に花が咲いています。", "niwa ni hana ga saite imasu."},
    // っ before consonants and at the end.
    {"SokuonBeforeT", "切手を買いました。", "kitte wo kaimashita."},
    {"SokuonBeforeS", "雑誌を読みます。", "zasshi wo yomimasu."},
    {"SokuonBeforeCh", "抹茶が好きです。", "maccha ga suki desu."},
    {"SokuonInVerbEnding", "ちょっと待って。", "chotto matte."},
    {"SokuonBeforeK", "学校に行った。", "gakkou ni itta."},
    {"SokuonAtTheEnd", "えっ！", "extsu!"},
    // ん before vowels, y and n.
    {"NasalBeforeVowel", "原因を調べる。", "gennin wo shiraberu."},
    {"NasalBeforeY", "本屋で本を買う。", "honnya de hon wo kau."},
    {"NasalBeforeN", "三人は山を下りた。", "sannnin ha yama wo orita."},
    {"NasalBeforeConsonant", "近所の公園を散歩する。", "kinjo no kouen wo sanpo suru."},
    {"NasalBeforeYInKanji", "今夜は晩御飯を作ります。", "konnya ha bangohan wo tsukurimasu.",
     "konnya ha ban gohan wo tsukurimasu."},
    {"NasalBeforeI", "単位を落とした。", "tanni wo otoshita."},
    // Long vowels, in kana and with ー.
    {"LongVowelsInKana", "お父さんとお母さん。", "otousan to okaasan."},
    {"LongVowelOo", "大きい犬が走る。", "ookii inu ga hashiru."},
    {"LongVowelMark", "ラーメンを食べに行こう。", "ra-men wo tabe ni ikou."},
    // Katakana loanwords.
    {"Loanwords", "パソコンでメールを送った。", "pasokon de me-ru wo okutta."},
    {"LoanwordWithSmallYu", "コンピューターが壊れた。", "konpyu-ta- ga kowareta."},
    {"LoanwordWithVu", "ヴァイオリンを弾く。", "vaiorin wo hiku."},
    {"LoanwordWithDhi", "ディズニーランドへ行った。", "dhizuni-rando he itta."},
    {"NameAndLoanword", "東京タワーに登った。", "toukyou tawa- ni nobotta."},
    // Numbers in digits and in kanji.
    {"DigitsAndCounter", "部屋に3人いる。", "heya ni 3nin iru."},
    {"DigitsBeforeTime", "会議は10時からです。", "kaigi ha 10ji kara desu."},
    {"FullWidthDigits", "２０２４年に卒業しました。", "2024nen ni sotsugyou shimashita."},
    {"KanjiNumberAndYen", "百円ショップで買った。", "hyakuen shoppu de katta."},
    {"LongKanjiNumber", "三百六十五日働く。", "sanbyakurokujuugonichi hataraku."},
    // ASCII and full-width letters.
    {"FullWidthLetters", "ＣＤを借りた。", "CD wo karita."},
    {"AsciiWord", "USBメモリを使う。", "USB memori wo tsukau."},
    {"FullWidthWordAndLoanword", "Ｗｅｂサイトを見た。", "Web saito wo mita."},
    {"AsciiLettersAndDigits", "ＡＢＣとabc123、Ｗｅｂで。", "ABC to abc123, Web de."},
    // Punctuation.
    {"QuestionMark", "本当ですか？", "hontou desu ka?"},
    {"Brackets", "「はい」と答えた。", "[hai] to kotaeta."},
    {"DotAndWave", "東京・大阪〜", "toukyou/ oosaka~"},
    // ぢ and づ.
    {"Di", "鼻血が出た。", "hanadi ga deta."},
    {"Du", "三日月が見える。", "mikaduki ga mieru."},
    {"DuInVerb", "近づいてください。", "chikaduite kudasai."},
    // Unknown words: kana spelled from themselves, the rest left out.
    {"UnknownKatakana", "ポケモンが好きだ。", "pokemon ga suki da.", {}, true},
    {"UnknownKatakanaVerb", "ググってください。", "gugutte kudasai.", {}, true},
    // The dictionary parts some kana before a small kana or after っ; they are typed as one.
    {"SmallKanaInAnUnknownWord", "きゃきゅきょ", "kyakyukyo", {}, true},
    {"SokuonBetweenDictionaryWords", "がっこう", "gakkou"},
    // Our corrections of the dictionary.
    {"HitoriCorrected", "一人で行きます。", "hitori de ikimasu."},
    {"FutariCorrected", "二人で話した。", "futari de hanashita."},
    {"ElevenPeopleNotCorrected", "十一人が来た。", "juuichinin ga kita."},
    {"TsuitachiAfterMonth", "四月一日は晴れだった。", "shigatsu tsuitachi ha hare datta."},
    {"IchinichiNotAfterMonth", "一日中寝ていた。", "ichinichijuu nete ita."},
    {"AsatteCorrected", "明後日は休みです。", "asatte ha yasumi desu."},
    {"ShichijiCorrected", "毎朝七時に起きます。", "maiasa shichiji ni okimasu."},
};
// clang-format on
