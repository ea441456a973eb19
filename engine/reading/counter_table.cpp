#include "engine/reading/counter_table.h"

#include <array>

namespace {

// The number's last elements that change a counter's sound, as the table's columns.
enum Column { One, Three, Four, Six, Seven, Eight, Nine, Ten, Hundred, Thousand, ColumnCount };

// A cell: empty for the counter's own reading after the number as it is; a counter reading
// alone; っ and a counter reading, the number's last sound then doubling (いち いっ, ろく ろっ,
// じゅう じゅっ, ひゃく ひゃっ); or the number's last element as it is then said, | and the
// counter reading.
struct Counter {
    std::string_view surface;
    std::u32string_view reading;
    std::array<std::u32string_view, ColumnCount> cells;
};

// clang-format off
constexpr Counter kCounters[] = {
    //                      1           3         4          6           7          8           9        10          100         1000, 万
    {"本", U"ほん",     {U"っぽん", U"ぼん",  U"",       U"っぽん", U"",        U"っぽん", U"",      U"っぽん", U"っぽん", U"ぼん"}},
    {"杯", U"はい",     {U"っぱい", U"ばい",  U"",       U"っぱい", U"",        U"っぱい", U"",      U"っぱい", U"っぱい", U"ばい"}},
    {"匹", U"ひき",     {U"っぴき", U"びき",  U"",       U"っぴき", U"",        U"っぴき", U"",      U"っぴき", U"っぴき", U"びき"}},
    {"分", U"ふん",     {U"っぷん", U"ぷん",  U"ぷん",   U"っぷん", U"",        U"っぷん", U"",      U"っぷん", U"っぷん", U"ぷん"}},
    {"発", U"はつ",     {U"っぱつ", U"ぱつ",  U"",       U"っぱつ", U"",        U"っぱつ", U"",      U"っぱつ", U"っぱつ", U"ぱつ"}},
    {"泊", U"はく",     {U"っぱく", U"ぱく",  U"",       U"っぱく", U"",        U"っぱく", U"",      U"っぱく", U"っぱく", U"ぱく"}},
    {"歩", U"ほ",       {U"っぽ",   U"ぽ",    U"",       U"っぽ",   U"",        U"っぽ",   U"",      U"っぽ",   U"っぽ",   U"ぽ"}},
    {"回", U"かい",     {U"っかい", U"",      U"",       U"っかい", U"",        U"っかい", U"",      U"っかい", U"っかい", U""}},
    {"個", U"こ",       {U"っこ",   U"",      U"",       U"っこ",   U"",        U"っこ",   U"",      U"っこ",   U"っこ",   U""}},
    {"階", U"かい",     {U"っかい", U"がい",  U"",       U"っかい", U"",        U"っかい", U"",      U"っかい", U"っかい", U"がい"}},
    {"軒", U"けん",     {U"っけん", U"げん",  U"",       U"っけん", U"",        U"っけん", U"",      U"っけん", U"っけん", U"げん"}},
    {"件", U"けん",     {U"っけん", U"",      U"",       U"っけん", U"",        U"っけん", U"",      U"っけん", U"っけん", U""}},
    {"曲", U"きょく",   {U"っきょく", U"",    U"",       U"っきょく", U"",      U"っきょく", U"",    U"っきょく", U"っきょく", U""}},
    {"足", U"そく",     {U"っそく", U"ぞく",  U"",       U"",       U"",        U"っそく", U"",      U"っそく", U"っそく", U"ぞく"}},
    {"冊", U"さつ",     {U"っさつ", U"",      U"",       U"",       U"",        U"っさつ", U"",      U"っさつ", U"っさつ", U""}},
    {"歳", U"さい",     {U"っさい", U"",      U"",       U"",       U"",        U"っさい", U"",      U"っさい", U"っさい", U""}},
    {"才", U"さい",     {U"っさい", U"",      U"",       U"",       U"",        U"っさい", U"",      U"っさい", U"っさい", U""}},
    {"着", U"ちゃく",   {U"っちゃく", U"",    U"",       U"",       U"",        U"っちゃく", U"",    U"っちゃく", U"っちゃく", U""}},
    {"頭", U"とう",     {U"っとう", U"",      U"",       U"",       U"",        U"っとう", U"",      U"っとう", U"っとう", U""}},
    {"点", U"てん",     {U"ってん", U"",      U"",       U"",       U"",        U"ってん", U"",      U"ってん", U"ってん", U""}},
    {"週", U"しゅう",   {U"っしゅう", U"",    U"",       U"",       U"",        U"っしゅう", U"",    U"っしゅう", U"っしゅう", U""}},
    {"人", U"にん",     {U"",       U"",      U"よ|にん", U"",      U"",        U"",       U"",      U"",        U"",        U""}},
    {"円", U"えん",     {U"",       U"",      U"よ|えん", U"",      U"",        U"",       U"",      U"",        U"",        U""}},
    {"年", U"ねん",     {U"",       U"",      U"よ|ねん", U"",      U"",        U"",       U"",      U"",        U"",        U""}},
    {"時", U"じ",       {U"",       U"",      U"よ|じ",  U"",       U"しち|じ", U"",       U"く|じ", U"",        U"",        U""}},
    {"日", U"にち",     {U"",       U"",      U"よっ|か", U"",      U"しち|にち", U"",     U"く|にち", U"",      U"",        U""}},
};
// clang-format on

// Whole readings of a number and its counter that follow no rule of sound.
struct Special {
    std::string_view counter;
    std::uint64_t value;
    std::u32string_view reading;
    bool afterMonthOnly = false;
};

constexpr Special kSpecials[] = {
    {"人", 1, U"ひとり"},         {"人", 2, U"ふたり"},  {"歳", 20, U"はたち"},
    {"日", 1, U"ついたち", true}, {"日", 2, U"ふつか"},  {"日", 3, U"みっか"},
    {"日", 4, U"よっか"},         {"日", 5, U"いつか"},  {"日", 6, U"むいか"},
    {"日", 7, U"なのか"},         {"日", 8, U"ようか"},  {"日", 9, U"ここのか"},
    {"日", 10, U"とおか"},        {"日", 20, U"はつか"},
};

std::optional<Column> ColumnOf(NumeralTail tail) {
    switch (tail) {
        case NumeralTail::One:
            return One;
        case NumeralTail::Three:
            return Three;
        case NumeralTail::Four:
            return Four;
        case NumeralTail::Six:
            return Six;
        case NumeralTail::Seven:
            return Seven;
        case NumeralTail::Eight:
            return Eight;
        case NumeralTail::Nine:
            return Nine;
        case NumeralTail::Ten:
            return Ten;
        case NumeralTail::Hundred:
            return Hundred;
        case NumeralTail::Thousand:
        case NumeralTail::TenThousand:
            return Thousand;
        default:
            return std::nullopt;
    }
}

const Counter* FindCounter(std::string_view surface) {
    for (const Counter& counter : kCounters) {
        if (counter.surface == surface) {
            return &counter;
        }
    }
    return nullptr;
}

// A length of time, 間 after a counter, reads as the counter before かん: 三日間 みっかかん,
// 四時間 よじかん, 十分間 じゅっぷんかん.
constexpr std::string_view kSpan = "間";

std::string_view WithoutSpan(std::string_view counter) {
    return counter.ends_with(kSpan) && counter.size() > kSpan.size()
               ? counter.substr(0, counter.size() - kSpan.size())
               : counter;
}

std::u32string SpanSuffix(std::string_view counter) {
    return WithoutSpan(counter).size() < counter.size() ? U"かん" : U"";
}

// The cell of the counter's row for the number's last element; empty for none.
std::u32string_view CellOf(const Counter& counter, NumeralTail tail) {
    const std::optional<Column> column = ColumnOf(tail);
    return column ? counter.cells[*column] : std::u32string_view();
}

std::optional<CountedReading> ReadOneCounter(std::string_view counter, std::uint64_t value,
                                             const NumeralReading& number, bool afterMonth) {
    const Counter* row = FindCounter(counter);
    if (row == nullptr) {
        return std::nullopt;
    }
    for (const Special& special : kSpecials) {
        if (special.counter == counter && special.value == value &&
            (afterMonth || !special.afterMonthOnly)) {
            return CountedReading{{}, std::u32string(special.reading)};
        }
    }
    const std::u32string_view cell = CellOf(*row, number.tailKind);
    CountedReading reading{number.head + number.tail, std::u32string(row->reading)};
    if (cell.empty()) {
        return reading;
    }
    if (cell.front() == U'っ') {
        reading.number.back() = U'っ';
        reading.counter = cell.substr(1);
    } else if (const std::size_t bar = cell.find(U'|'); bar != std::u32string_view::npos) {
        reading.number = number.head + std::u32string(cell.substr(0, bar));
        reading.counter = cell.substr(bar + 1);
    } else {
        reading.counter = cell;
    }
    return reading;
}

std::optional<std::u32string> ReadOneCounterAfterDigits(std::string_view counter,
                                                        std::uint64_t value) {
    const Counter* row = FindCounter(counter);
    if (row == nullptr || value == 0) {
        return std::nullopt;
    }
    const std::u32string_view cell = CellOf(*row, ReadNumeral(value).tailKind);
    // A changed number's sound is not typed, digits being typed as they are.
    if (cell.empty() || cell.find(U'|') != std::u32string_view::npos) {
        return std::u32string(row->reading);
    }
    return std::u32string(cell.front() == U'っ' ? cell.substr(1) : cell);
}

}  // namespace

std::optional<CountedReading> ReadCounted(std::string_view counter, std::uint64_t value,
                                          const NumeralReading& number, bool afterMonth) {
    const std::string_view single = WithoutSpan(counter);
    // 一日間 is a day long, never the first of the month.
    std::optional<CountedReading> reading =
        ReadOneCounter(single, value, number, afterMonth && single == counter);
    if (reading) {
        reading->counter += SpanSuffix(counter);
    }
    return reading;
}

std::optional<std::u32string> ReadCounterAfterDigits(std::string_view counter,
                                                     std::uint64_t value) {
    std::optional<std::u32string> reading = ReadOneCounterAfterDigits(WithoutSpan(counter), value);
    if (reading) {
        *reading += SpanSuffix(counter);
    }
    return reading;
}
