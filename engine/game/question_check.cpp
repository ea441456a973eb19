#include "engine/game/question_check.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/base/question_file.h"
#include "engine/base/typeable_text.h"
#include "engine/kana/kana_line.h"

namespace {

struct PairKey {
    std::string_view question;
    std::string_view answer;
    bool operator==(const PairKey&) const = default;
};

struct PairKeyHash {
    std::size_t operator()(const PairKey& key) const {
        const std::hash<std::string_view> hash;
        return hash(key.question) * 31 ^ hash(key.answer);
    }
};

// The first kShownLineChars characters of the line.
std::string_view ShownPart(std::string_view line, TextEncoding encoding) {
    std::size_t end = 0;
    for (std::size_t chars = 0; chars < kShownLineChars && end < line.size(); ++chars) {
        const auto byte = static_cast<unsigned char>(line[end]);
        if (encoding == TextEncoding::Cp932) {
            end += IsCp932LeadByte(byte) ? 2 : 1;
        } else {
            // A byte that starts no sequence counts as a character, as the screen shows one.
            ++end;
            while (byte >= 0xC0 && end < line.size() &&
                   (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
                ++end;
            }
        }
    }
    return line.substr(0, std::min(end, line.size()));
}

}  // namespace

std::vector<QuestionProblem> CheckQuestionLines(const std::vector<std::string>& lines,
                                                JudgingMode mode) {
    std::vector<QuestionProblem> problems;
    const std::size_t pairs = lines.size() / 2;
    const std::size_t asked = std::min(lines.size(), kGameLineCapacity) / 2;
    // The first question line of each distinct pair; views into lines, which outlive the map.
    std::unordered_map<PairKey, std::size_t, PairKeyHash> firstCopy;
    firstCopy.reserve(pairs);
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        const std::string& question = lines[pair * 2];
        const std::string& answer = lines[pair * 2 + 1];
        const std::size_t questionLine = pair * 2 + 1;
        if (question.empty()) {
            problems.push_back({ProblemKind::EmptyQuestion, questionLine});
        }
        if (answer.empty()) {
            problems.push_back({ProblemKind::EmptyAnswer, questionLine + 1});
        }
        const std::size_t untypeable = FindUntypeableByte(answer);
        if (untypeable != std::string_view::npos) {
            problems.push_back({ProblemKind::UntypeableAnswer, questionLine + 1, 0, untypeable});
        } else if (mode == JudgingMode::Kana && pair < asked && !answer.empty() &&
                   !ReadKanaLine(answer)) {
            problems.push_back({ProblemKind::NoKanaLine, questionLine + 1});
        }
        const auto [found, inserted] = firstCopy.try_emplace({question, answer}, questionLine);
        if (!inserted) {
            problems.push_back({ProblemKind::DuplicatePair, questionLine, found->second});
        }
    }
    if (lines.size() % 2 != 0) {
        problems.push_back({ProblemKind::UnpairedLastLine, lines.size()});
    }
    if (lines.size() > kGameLineCapacity) {
        problems.push_back({ProblemKind::BeyondGameLines, kGameLineCapacity + 1,
                            lines.size() - kGameLineCapacity});
    }
    return problems;
}

std::vector<std::string> ShownGameLines(const std::vector<std::string>& lines,
                                        TextEncoding encoding) {
    std::vector<std::string> shown;
    const std::size_t asked = std::min(lines.size(), kGameLineCapacity) / 2 * 2;
    shown.reserve(asked);
    for (std::size_t line = 0; line < asked; line += 2) {
        shown.emplace_back(ShownPart(lines[line], encoding));
        const std::string& answer = lines[line + 1];
        const std::string_view shownAnswer = ShownPart(answer, encoding);
        const bool typeable = shownAnswer.size() == answer.size() ||
                              FindUntypeableByte(answer) == std::string_view::npos;
        shown.emplace_back(typeable ? shownAnswer : std::string_view());
    }
    return shown;
}
