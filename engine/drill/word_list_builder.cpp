#include "engine/drill/word_list_builder.h"

#include <optional>
#include <unordered_set>

#include "engine/base/text_encoding.h"
#include "engine/drill/ipadic_reader.h"
#include "engine/kana/kana_line.h"
#include "engine/reading/romaji_spelling.h"
#include "engine/romaji/romaji_reader.h"

namespace {

constexpr std::size_t kShortestReading = 2;
constexpr std::size_t kLongestReading = 8;
constexpr std::int8_t kCommonUseGrade = 8;

std::string HiraganaOf(std::string_view kana) {
    std::string hiragana;
    hiragana.reserve(kana.size());
    for (const char32_t c : DecodeUtf8(kana)) {
        AppendUtf8(hiragana, ToHiragana(c));
    }
    return hiragana;
}

bool IsKana(char32_t c) {
    return (c >= U'ぁ' && c <= U'ゖ') || (c >= U'ァ' && c <= U'ヺ') || c == U'ー';
}

bool IsKanji(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}

// The highest grade of the written form's kanji, 0 for kana alone; nothing when a character is
// neither kana nor a kanji of a grade. 々 repeats the kanji before it and so adds no grade.
std::optional<std::int8_t> GradeOf(std::string_view written, const KanjiGrades* grades) {
    std::int8_t highest = 0;
    for (const char32_t c : DecodeUtf8(written)) {
        if (IsKana(c) || c == U'々') {
            continue;
        }
        if (!IsKanji(c)) {
            return std::nullopt;
        }
        std::int8_t grade = kCommonUseGrade;
        if (grades != nullptr) {
            const auto found = grades->find(c);
            if (found == grades->end()) {
                return std::nullopt;
            }
            grade = found->second;
        }
        highest = std::max(highest, grade);
    }
    return highest;
}

// The word with its romaji and kana keys, or nothing when either does not type its reading.
std::optional<DrillWord> DrillWordOf(const std::string& written, const std::string& reading,
                                     std::int8_t grade) {
    const std::u32string kana = DecodeUtf8(reading);
    if (kana.size() < kShortestReading || kana.size() > kLongestReading) {
        return std::nullopt;
    }
    std::string romaji = SpellWord(kana);
    for (const char c : romaji) {
        if (!(c >= 'a' && c <= 'z') && c != '-') {
            return std::nullopt;
        }
    }
    if (ReadRomajiWord(romaji, SmallKana::Accepted) != kana) {
        return std::nullopt;
    }
    std::optional<std::string> kanaKeys = ReadKanaKeystrokes(romaji);
    if (!kanaKeys) {
        return std::nullopt;
    }
    return DrillWord{written, reading, std::move(romaji), std::move(*kanaKeys), grade};
}

}  // namespace

CWordListBuilder::CWordListBuilder(const std::vector<EdictEntry>& common) {
    std::unordered_set<std::string> seen;
    for (const EdictEntry& entry : common) {
        std::string reading = HiraganaOf(entry.reading);
        if (!seen.insert(entry.written + '\t' + reading).second) {
            continue;
        }
        m_byWritten[entry.written].push_back(m_candidates.size());
        m_candidates.push_back({entry.written, std::move(reading)});
    }
}

std::size_t CWordListBuilder::AddDictionaryRows(std::string_view csvBytes) {
    return ForEachIpadicWord(csvBytes, [this](const IpadicWord& word) {
        const auto found = m_byWritten.find(std::string(word.surface));
        if (found == m_byWritten.end()) {
            return;
        }
        const std::string reading = HiraganaOf(word.reading);
        for (const std::size_t index : found->second) {
            CCandidate& candidate = m_candidates[index];
            candidate.marked = candidate.marked || candidate.reading == reading;
        }
    });
}

std::vector<DrillWord> CWordListBuilder::Words(const KanjiGrades* grades) const {
    std::vector<DrillWord> words;
    for (const CCandidate& candidate : m_candidates) {
        if (!candidate.marked) {
            continue;
        }
        const std::optional<std::int8_t> grade = GradeOf(candidate.written, grades);
        if (!grade) {
            continue;
        }
        if (std::optional<DrillWord> word =
                DrillWordOf(candidate.written, candidate.reading, *grade)) {
            words.push_back(std::move(*word));
        }
    }
    return words;
}
