// Sentences with numbers, counters, dates and compounds the dictionary divides wrongly, each
// with the answer a typist writes for it, kept apart from the general table so that both
// tables' figures can be given.
#pragma once

#include "tests/reading/sentence_table.h"

// clang-format off
inline constexpr SentenceRow kNumberSentenceTable[] = {
    // Sound changes inside a number.
    {"SanbyakuEn", "三百円のお菓子を買った。", "sanbyakuen no okashi wo katta."},
    {"RoppyakuEn", "六百円です。", "roppyakuen desu."},
    {"RoppyakuNin", "六百人が集まった。", "roppyakunin ga atsumatta."},
    {"HappyakuNin", "八百人の観客がいた。", "happyakunin no kankyaku ga ita."},
    {"SanzenEn", "三千円を払った。", "sanzennen wo haratta."},
    {"HassenEn", "八千円です。", "hassennen desu."},
    {"OkuAndMan", "一億二千万人が住む。", "ichiokunisenmannnin ga sumu."},
    {"DigitByDigitYear", "二〇二四年に入学した。", "nisennnijuuyonen ni nyuugaku shita."},
    // Counters after the number's last digit or unit.
    {"IppoN", "鉛筆を一本ください。", "enpitsu wo ippon kudasai."},
    {"SanboN", "傘が三本ある。", "kasa ga sanbon aru."},
    {"JuppoN", "十本ある。", "juppon aru."},
    {"HyappoN", "百本のバラ。", "hyappon no bara."},
    {"SanbyappoN", "三百本の鉛筆。", "sanbyappon no enpitsu."},
    {"RoppuN", "バスは六分後に来る。", "basu ha roppungo ni kuru."},
    {"YonpuN", "四分待った。", "yonpun matta."},
    {"SanbaI", "ビールを三杯飲んだ。", "bi-ru wo sanbai nonda."},
    {"IppikI", "猫が一匹いる。", "neko ga ippiki iru."},
    {"RoppikI", "犬を六匹飼っている。", "inu wo roppiki katte iru."},
    {"IkkaI", "週に一回泳ぐ。", "shuu ni ikkai oyogu."},
    {"RokkO", "りんごを六個買った。", "ringo wo rokko katta."},
    {"SangaI", "三階の部屋に住む。", "sangai no heya ni sumu."},
    {"SangeN", "家が三軒並ぶ。", "ie ga sangen narabu."},
    {"HassatsU", "本を八冊読んだ。", "hon wo hassatsu yonda."},
    {"SanzokU", "靴を三足持っている。", "kutsu wo sanzoku motte iru."},
    {"YojI", "四時に帰ります。", "yoji ni kaerimasu."},
    {"KujI", "九時に寝る。", "kuji ni neru."},
    {"YoniN", "四人で旅行した。", "yonin de ryokou shita."},
    {"NanboN", "何本ありますか？", "nanbon arimasu ka?"},
    {"NangaI", "何階ですか？", "nangai desu ka?"},
    // Counters after digits: the digits as typed, the counter as it sounds after them.
    {"DigitsSanboN", "鉛筆が3本ある。", "enpitsu ga 3bon aru."},
    {"DigitsIppuN", "1分待って。", "1pun matte."},
    // Days of the month and counted days.
    {"Futsuka", "五月二日に会いましょう。", "gogatsu futsuka ni aimashou."},
    {"Mikka", "三月三日は晴れだ。", "sangatsu mikka ha hare da."},
    {"Yokka", "七月四日に生まれた。", "shichigatsu yokka ni umareta."},
    {"Itsuka", "八月五日から休みです。", "hachigatsu itsuka kara yasumi desu."},
    {"Muika", "十月六日は月曜日です。", "juugatsu muika ha getsuyoubi desu."},
    {"Nanoka", "一月七日に始まる。", "ichigatsu nanoka ni hajimaru."},
    {"Youka", "六月八日に帰る。", "rokugatsu youka ni kaeru."},
    {"Kokonoka", "九月九日の朝。", "kugatsu kokonoka no asa."},
    {"Tooka", "二月十日まで待つ。", "nigatsu tooka made matsu."},
    {"JuuYokka", "五月十四日に会った。", "gogatsu juuyokka ni atta."},
    {"Hatsuka", "三月二十日は祝日です。", "sangatsu hatsuka ha shukujitsu desu."},
    {"NijuuYokka", "十二月二十四日に会う。", "juunigatsu nijuuyokka ni au."},
    {"JuuichiNichi", "十一月十一日に着く。", "juuichigatsu juuichinichi ni tsuku."},
    {"JuushichiNichi", "四月十七日に出発する。", "shigatsu juushichinichi ni shuppatsu suru."},
    {"CountedDays", "二日かかった。", "futsuka kakatta."},
    {"MikkaKan", "三日間休んだ。", "mikkakan yasunda."},
    {"YojiKan", "四時間働いた。", "yojikan hataraita."},
    {"IsshuuKan", "一週間休んだ。", "isshuukan yasunda."},
    {"Hatachi", "二十歳になった。", "hatachi ni natta."},
    {"IchinichiJuu", "一日中雨だった。", "ichinichijuu ame datta."},
    // Compounds the dictionary divides wrongly.
    {"SentakuMono", "洗濯物を干す。", "sentakumono wo hosu."},
    {"SentakuMonoDried", "洗濯物が乾いた。", "sentakumono ga kawaita."},
    {"IchijiAme", "一時雨が降った。", "ichiji ame ga futta."},
    // 十分 read two ways: marked as unsure where the dictionary finds both near.
    {"JuppunLate", "電車が十分遅れた。", "densha ga juppun okureta.", "densha ga juubun okureta.",
     false, true},
    {"JuppunWaited", "十分待った。", "juppun matta.", {}, false, true},
    {"JuppunToTheStation", "駅まで十分かかる。", "eki made juppun kakaru.", {}, false, true},
    {"JuubunEnough", "準備は十分だ。", "junbi ha juubun da."},
    {"JuubunRested", "十分に休んだ。", "juubun ni yasunda."},
};
// clang-format on
