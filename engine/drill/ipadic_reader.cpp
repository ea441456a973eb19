#include "engine/drill/ipadic_reader.h"

#include <array>
#include <optional>
#include <string>

#include "engine/drill/euc_jp.h"

namespace {

enum Field { kSurface, kPos1 = 4, kPos2, kConjugationForm = 9, kReading = 11, kFieldCount = 13 };

// The nouns that stand alone as words: common nouns, those that take する, adjectival stems,
// those that serve as adverbs, and the stems of ない adjectives.
constexpr std::array<std::string_view, 5> kDrillNouns = {"一般", "サ変接続", "形容動詞語幹",
                                                         "副詞可能", "ナイ形容詞語幹"};

std::optional<DrillWordClass> ClassOf(const std::array<std::string_view, kFieldCount>& fields) {
    const std::string_view pos1 = fields[kPos1];
    const std::string_view pos2 = fields[kPos2];
    if (pos1 == "名詞") {
        for (const std::string_view noun : kDrillNouns) {
            if (pos2 == noun) {
                return DrillWordClass::Noun;
            }
        }
        return std::nullopt;
    }
    if (pos1 == "副詞") {
        return DrillWordClass::Adverb;
    }
    // Auxiliary verbs and adjectives (非自立, 接尾) follow another word.
    if (pos2 != "自立" || fields[kConjugationForm] != "基本形") {
        return std::nullopt;
    }
    if (pos1 == "動詞") {
        return DrillWordClass::Verb;
    }
    if (pos1 == "形容詞") {
        return DrillWordClass::Adjective;
    }
    return std::nullopt;
}

// Cuts the row into its fields; false for a row of another shape.
bool SplitFields(std::string_view row, std::array<std::string_view, kFieldCount>& fields) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const std::size_t comma = row.find(',', begin);
        const bool last = i + 1 == kFieldCount;
        if (last != (comma == std::string_view::npos)) {
            return false;
        }
        fields[i] = row.substr(begin, last ? row.size() - begin : comma - begin);
        begin = comma + 1;
    }
    return true;
}

}  // namespace

std::size_t ForEachIpadicWord(std::string_view bytes,
                              const std::function<void(const IpadicWord&)>& onWord) {
    std::size_t undecodable = 0;
    std::string row;
    std::array<std::string_view, kFieldCount> fields;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(begin, end - begin);
        begin = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        row.clear();
        if (DecodeEucJp(line, row) != 0) {
            ++undecodable;
            continue;
        }
        if (!SplitFields(row, fields)) {
            continue;
        }
        if (const std::optional<DrillWordClass> wordClass = ClassOf(fields)) {
            onWord({fields[kSurface], fields[kReading], *wordClass});
        }
    }
    return undecodable;
}
