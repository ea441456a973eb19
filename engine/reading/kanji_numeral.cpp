/*
 * Converts written numbers to integers and integers to spoken hiragana. A kanji numeral that holds
 * a unit is parsed by the order of its units, any other is taken digit by digit, and text that
 * fits neither way gives no value. Speaking runs from the largest myriad down over a single
 * NumeralReading: each new element pushes the previous one from tail to head, so the last element
 * spoken is still separate at the end.
 */
#include "engine/reading/kanji_numeral.h"

#include <array>

namespace {

// A digit's place in this string is its value, so the order must not change.
constexpr std::u32string_view kDigits = U"〇一二三四五六七八九";
constexpr std::uint64_t kTenThousand = 10'000;
constexpr std::uint64_t kLargest = 9'999'999'999'999'999ULL;

// The entry for zero only keeps the index equal to the digit; ReadMyriad skips zero digits.
constexpr std::array<std::u32string_view, 10> kDigitReadings = {
    U"", U"いち", U"に", U"さん", U"よん", U"ご", U"ろく", U"なな", U"はち", U"きゅう"};

struct Unit {
    char32_t kanji;
    std::uint64_t value;
};
constexpr std::array<Unit, 3> kSmallUnits = {{{U'十', 10}, {U'百', 100}, {U'千', 1000}}};
constexpr std::array<Unit, 3> kLargeUnits = {
    {{U'万', kTenThousand}, {U'億', kTenThousand* kTenThousand}, {U'兆', 1'000'000'000'000ULL}}};

// Gives -1, not 0, for a character outside the table, since 〇 is itself a digit worth zero.
int DigitOf(char32_t c) {
    const std::size_t digit = kDigits.find(c);
    return digit == std::u32string_view::npos ? -1 : static_cast<int>(digit);
}

// Zero can stand for no match because no unit is worth zero.
std::uint64_t UnitValue(const std::array<Unit, 3>& units, char32_t c) {
    for (const Unit& unit : units) {
        if (unit.kanji == c) {
            return unit.value;
        }
    }
    return 0;
}

bool HasUnit(std::u32string_view numeral) {
    for (const char32_t c : numeral) {
        if (UnitValue(kSmallUnits, c) != 0 || UnitValue(kLargeUnits, c) != 0) {
            return true;
        }
    }
    return false;
}

// Reads left to right, so 二〇二四 grows 2, 20, 202, 2024. Leading zeros count toward the sixteen, and
// a text of zeros gives 0, which DigitsValue passes on.
std::optional<std::uint64_t> Positional(std::u32string_view numeral, int (*digitOf)(char32_t)) {
    // Sixteen digits at most: the largest value read stays below ten thousand trillion.
    if (numeral.empty() || numeral.size() > 16) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char32_t c : numeral) {
        const int digit = digitOf(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

// Units come in falling order within a myriad, and myriads in falling order: 三千五百 and
// 二億三千万, never 五百三千 or 三万二億.
std::optional<std::uint64_t> WithUnits(std::u32string_view numeral) {
    std::uint64_t total = 0;
    std::uint64_t section = 0;
    // -1 means that no digit is waiting for its unit, which differs from a waiting 〇.
    int digit = -1;
    // Larger than 千, so the first small unit of a section passes the falling-order test.
    std::uint64_t lastSmall = kTenThousand;
    std::uint64_t lastLarge = kLargest;
    for (const char32_t c : numeral) {
        if (const int d = DigitOf(c); d >= 0) {
            // Two digits with no unit between them, as in 二三百, make the whole numeral invalid.
            if (digit >= 0) {
                return std::nullopt;
            }
            digit = d;
        } else if (const std::uint64_t small = UnitValue(kSmallUnits, c); small != 0) {
            if (small >= lastSmall) {
                return std::nullopt;
            }
            // A small unit without a digit counts once: 百二十 adds 1 × 100, then 2 × 10.
            section += (digit < 0 ? 1 : static_cast<std::uint64_t>(digit)) * small;
            lastSmall = small;
            digit = -1;
        } else if (const std::uint64_t large = UnitValue(kLargeUnits, c); large != 0) {
            section += digit < 0 ? 0 : static_cast<std::uint64_t>(digit);
            // A myriad needs a count before it: 万 alone leaves section at 0 and fails, while 千万
            // arrives with 1000.
            if (section == 0 || large >= lastLarge) {
                return std::nullopt;
            }
            // For 二億三千万, 億 adds 2 × 100,000,000 and 万 adds 3000 × 10,000, giving 230,000,000. The
            // section then starts over, so 千 may appear again after each myriad.
            total += section * large;
            lastLarge = large;
            section = 0;
            lastSmall = kTenThousand;
            digit = -1;
        } else {
            return std::nullopt;
        }
    }
    section += digit < 0 ? 0 : static_cast<std::uint64_t>(digit);
    if (section >= lastLarge) {
        return std::nullopt;
    }
    return total + section;
}

int AnyDigitOf(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'０' && c <= U'９') {
        return static_cast<int>(c - U'０');
    }
    return -1;
}

// The thousands, hundreds, tens and ones of one myriad, as spoken, appended to reading.
void ReadMyriad(std::uint64_t value, NumeralReading& reading) {
    // Moves the old tail to head before taking the new element. 365 passes through さんびゃく and ろくじゅう
    // and ends with head さんびゃくろくじゅう, tail ご.
    const auto append = [&reading](std::u32string element, NumeralTail kind) {
        reading.head += reading.tail;
        reading.tail = std::move(element);
        reading.tailKind = kind;
    };
    // The value must be below ten thousand, or this index runs past the table.
    const std::size_t thousands = value / 1000;
    const std::size_t hundreds = value / 100 % 10;
    const std::size_t tens = value / 10 % 10;
    const std::size_t ones = value % 10;
    if (thousands != 0) {
        // Whole words rather than digit plus unit, because the sound changes where they meet:
        // さんぜん, はっせん.
        static constexpr std::array<std::u32string_view, 10> kThousands = {
            U"",       U"せん",     U"にせん",   U"さんぜん", U"よんせん",
            U"ごせん", U"ろくせん", U"ななせん", U"はっせん", U"きゅうせん"};
        append(std::u32string(kThousands[thousands]), NumeralTail::Thousand);
    }
    if (hundreds != 0) {
        static constexpr std::array<std::u32string_view, 10> kHundreds = {
            U"",         U"ひゃく",     U"にひゃく",   U"さんびゃく", U"よんひゃく",
            U"ごひゃく", U"ろっぴゃく", U"ななひゃく", U"はっぴゃく", U"きゅうひゃく"};
        append(std::u32string(kHundreds[hundreds]), NumeralTail::Hundred);
    }
    if (tens != 0) {
        append(std::u32string(tens == 1 ? U"" : kDigitReadings[tens]) + U"じゅう",
               NumeralTail::Ten);
    }
    if (ones != 0) {
        // Relies on NumeralTail listing One to Nine first and in order: 5 becomes 4, which is
        // Five.
        append(std::u32string(kDigitReadings[ones]), static_cast<NumeralTail>(ones - 1));
    }
}

}  // namespace

std::optional<std::uint64_t> KanjiNumeralValue(std::u32string_view numeral) {
    const std::optional<std::uint64_t> value =
        HasUnit(numeral) ? WithUnits(numeral) : Positional(numeral, DigitOf);
    // Zero, as from 〇, is refused because ReadNumeral would give it an empty reading.
    if (!value || *value == 0 || *value > kLargest) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> DigitsValue(std::u32string_view digits) {
    return Positional(digits, AnyDigitOf);
}

NumeralReading ReadNumeral(std::uint64_t value) {
    struct Myriad {
        std::uint64_t value;
        std::u32string_view name;
        NumeralTail kind;
    };
    static constexpr std::array<Myriad, 3> kMyriads = {{
        {1'000'000'000'000ULL, U"ちょう", NumeralTail::Trillion},
        {kTenThousand * kTenThousand, U"おく", NumeralTail::HundredMillion},
        {kTenThousand, U"まん", NumeralTail::TenThousand},
    }};
    NumeralReading reading;
    std::uint64_t rest = value;
    // Largest first, as each step leaves only the remainder to the next. The count stays below ten
    // thousand, as ReadMyriad needs, only while value is within kLargest.
    for (const Myriad& myriad : kMyriads) {
        const std::uint64_t count = rest / myriad.value;
        rest %= myriad.value;
        if (count == 0) {
            continue;
        }
        if (count == 1) {
            reading.head += reading.tail;
            reading.tail = U"いち";
            reading.tailKind = NumeralTail::One;
        } else {
            ReadMyriad(count, reading);
        }
        // 一兆, 八兆 and 十兆 are いっちょう, はっちょう, じゅっちょう.
        const bool doubled =
            myriad.kind == NumeralTail::Trillion &&
            (reading.tailKind == NumeralTail::One || reading.tailKind == NumeralTail::Eight ||
             reading.tailKind == NumeralTail::Ten);
        // Only the last kana is replaced: いち becomes いっ, じゅう becomes じゅっ.
        if (doubled) {
            reading.tail.back() = U'っ';
        }
        reading.head += reading.tail;
        reading.tail = myriad.name;
        reading.tailKind = myriad.kind;
    }
    // A remainder of zero appends nothing, so 20,000 keeps まん as its tail for a counter to act on.
    ReadMyriad(rest, reading);
    return reading;
}
