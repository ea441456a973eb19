#include "engine/reading/sentence_cutter.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 5> kSentenceEnds = {"。", "！", "？", "!", "?"};
constexpr std::array<std::string_view, 4> kClosingBrackets = {"」", "』", "）", ")"};
constexpr std::array<std::string_view, 3> kSpaces = {" ", "\t", "　"};
constexpr std::string_view kComma = "、";

// The length of the first of the marks that text begins with, 0 when none.
template <std::size_t N>
std::size_t StartsWithAny(std::string_view text, const std::array<std::string_view, N>& marks) {
    for (const std::string_view mark : marks) {
        if (text.starts_with(mark)) {
            return mark.size();
        }
    }
    return 0;
}

std::string_view Trimmed(std::string_view text) {
    while (const std::size_t length = StartsWithAny(text, kSpaces)) {
        text.remove_prefix(length);
    }
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view space : kSpaces) {
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

void AddSentence(std::vector<std::string>& sentences, std::string_view text) {
    const std::string_view sentence = Trimmed(text);
    if (!sentence.empty()) {
        sentences.emplace_back(sentence);
    }
}

}  // namespace

std::vector<std::string> CutSentences(std::string_view text) {
    std::vector<std::string> sentences;
    std::size_t begin = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n' || text[at] == '\r') {
            AddSentence(sentences, text.substr(begin, at - begin));
            begin = ++at;
            continue;
        }
        const std::size_t end = StartsWithAny(text.substr(at), kSentenceEnds);
        if (end == 0) {
            ++at;
            continue;
        }
        at += end;
        while (at < text.size()) {
            const std::size_t closing = StartsWithAny(text.substr(at), kClosingBrackets);
            const std::size_t repeated = StartsWithAny(text.substr(at), kSentenceEnds);
            if (closing + repeated == 0) {
                break;
            }
            at += closing + repeated;
        }
        AddSentence(sentences, text.substr(begin, at - begin));
        begin = at;
    }
    AddSentence(sentences, text.substr(begin));
    return sentences;
}

std::vector<std::string> CutToFit(std::string_view sentence,
                                  const std::vector<std::size_t>& wordStarts,
                                  const std::function<bool(std::string_view)>& fits) {
    std::vector<std::size_t> commaCuts;
    for (std::size_t at = sentence.find(kComma); at != std::string_view::npos;
         at = sentence.find(kComma, at + 1)) {
        commaCuts.push_back(at + kComma.size());
    }
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (begin < sentence.size()) {
        const std::string_view rest = sentence.substr(begin);
        if (fits(rest)) {
            AddSentence(pieces, rest);
            break;
        }
        // The last cut of the list that lets the piece fit, else the first cut after begin.
        const auto lastFitting = [&](const std::vector<std::size_t>& cuts) -> std::size_t {
            std::size_t found = 0;
            for (const std::size_t cut : cuts) {
                if (cut > begin && cut < sentence.size() &&
                    fits(sentence.substr(begin, cut - begin))) {
                    found = cut;
                }
            }
            return found;
        };
        std::size_t cut = lastFitting(commaCuts);
        if (cut == 0) {
            cut = lastFitting(wordStarts);
        }
        if (cut == 0) {
            const auto next = std::upper_bound(wordStarts.begin(), wordStarts.end(), begin);
            cut = next == wordStarts.end() ? sentence.size() : *next;
        }
        AddSentence(pieces, sentence.substr(begin, cut - begin));
        begin = cut;
    }
    return pieces;
}
