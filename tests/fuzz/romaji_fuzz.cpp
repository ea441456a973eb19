// Answer lines, mostly of romaji, against the judge of alternative spellings: the file's own
// spelling is always accepted; a walk along keys the judge accepts ends, when Enter is
// accepted, on a spelling whose words read back as the kana of the answer's words, with the
// text between them unchanged; and the line shown to the player is always a whole spelling
// that begins with what was typed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/romaji/romaji_judge.h"
#include "engine/romaji/romaji_reader.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/table_spellings.h"

namespace {

// Pieces to build lines from: every spelling of the table, and what lies around romaji words
// in real lines or trips their reading.
std::vector<std::string> Tokens() {
    std::vector<std::string> tokens = {"n", "n'", "kk", "tch",      "cch",     "-",
                                       " ", ", ", ".",  "A",        "Tokyo",   "x",
                                       "l", "'",  "3",  "\x82\xa0", "\x82\x61"};
    AppendTableSpellings(tokens);
    return tokens;
}

// Raw bytes, a few tokens, or one token repeated up to hundreds of times between two others:
// a long word, a long run of sokuons or of n.
std::string AnswerLine(FuzzInput& input) {
    static const std::vector<std::string> tokens = Tokens();
    const std::size_t count = input.TakeByte() % 25;
    if (count == 0) {
        return std::string(input.TakeBytes(input.TakeByte() % 64));
    }
    if (count == 24) {
        std::string line = tokens[input.TakeU16() % tokens.size()];
        const std::string& repeated = tokens[input.TakeU16() % tokens.size()];
        for (std::size_t times = input.TakeU16() % 512; times > 0; --times) {
            line += repeated;
        }
        return line + tokens[input.TakeU16() % tokens.size()];
    }
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        line += tokens[input.TakeU16() % tokens.size()];
    }
    return line;
}

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'';
}

// The spelling split along the answer's pieces: text exactly, each word read with small kana.
void CheckReadsBack(std::string_view answer, std::string_view spelling) {
    std::size_t at = 0;
    for (const AnswerPiece& piece : ReadAnswerLine(answer)) {
        if (piece.kana.empty()) {
            FUZZ_CHECK(spelling.substr(at, piece.text.size()) == piece.text);
            at += piece.text.size();
            continue;
        }
        std::size_t end = at;
        while (end < spelling.size() && IsWordCharacter(spelling[end])) {
            ++end;
        }
        FUZZ_CHECK(ReadRomajiWord(spelling.substr(at, end - at), SmallKana::Accepted) ==
                   piece.kana);
        at = end;
    }
    FUZZ_CHECK(at == spelling.size());
}

void CheckWholeSpelling(const std::string& answer, const std::string& spelling) {
    CRomajiJudge judge;
    judge.Begin(answer);
    for (const char c : spelling) {
        FUZZ_CHECK(judge.Type(c));
    }
    FUZZ_CHECK(judge.IsComplete());
}

// Only these can be hits: the letters and marks of romaji, and the line's own bytes.
std::string CandidateKeys(const std::string& answer) {
    std::string candidates = "abcdefghijklmnopqrstuvwxyz-'";
    for (const char c : answer) {
        if (c >= ' ' && c <= '~' && candidates.find(c) == std::string::npos) {
            candidates.push_back(c);
        }
    }
    return candidates;
}

std::vector<char> AcceptedKeys(const CRomajiJudge& judge, const std::string& candidates) {
    std::vector<char> keys;
    for (const char c : candidates) {
        CRomajiJudge trial = judge;
        if (trial.Type(c)) {
            keys.push_back(c);
        }
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::string answer = AnswerLine(input);
    const std::string own(answer.c_str());
    CheckWholeSpelling(answer, own);

    const std::string candidates = CandidateKeys(own);
    CRomajiJudge judge;
    judge.Begin(answer);
    std::string typed;
    while (!input.Empty()) {
        const std::uint8_t choice = input.TakeByte();
        if (judge.IsComplete() && choice % 4 == 0) {
            CheckReadsBack(answer, typed);
            break;
        }
        const std::vector<char> keys = AcceptedKeys(judge, candidates);
        if (keys.empty()) {
            FUZZ_CHECK(judge.IsComplete() ||
                       own.find_first_not_of(" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJ"
                                             "KLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuv"
                                             "wxyz{|}~") != std::string::npos);
            break;
        }
        const char key = keys[choice % keys.size()];
        FUZZ_CHECK(judge.Type(key));
        typed.push_back(key);
        const std::string shown = judge.Spelling();
        FUZZ_CHECK(shown.starts_with(typed));
        // What a miss counts as due is the next character of what the player is shown.
        FUZZ_CHECK(judge.Due() == (shown.size() > typed.size() ? shown[typed.size()] : '\0'));
        if (choice % 8 == 1) {
            CheckWholeSpelling(answer, shown);
            CheckReadsBack(answer, shown);
        }
    }
    return 0;
}
