// Answer lines of romaji, marks and text no kana key types, against the kana judge: a line
// with a kana line is always completed by the keystrokes the judge names as due, from the start
// and after any run of random keystrokes; a miss changes nothing; the typed kana are always the
// kana line's beginning, or that and the base kana of a voiced kana whose mark is due.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kana/kana_judge.h"
#include "engine/kana/kana_line.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/table_spellings.h"

namespace {

std::vector<std::string> Tokens() {
    std::vector<std::string> tokens = {"n", "kk", "-",     " ", ", ", ".", "/",        "[",   "]",
                                       "?", "!",  "Tokyo", "3", ":",  "'", "\x82\xa0", "wyi", "vu"};
    AppendTableSpellings(tokens);
    return tokens;
}

std::string AnswerLine(FuzzInput& input) {
    static const std::vector<std::string> tokens = Tokens();
    const std::size_t count = input.TakeByte() % 24;
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        line += tokens[input.TakeU16() % tokens.size()];
    }
    return line;
}

// The typed kana, as a beginning of the line, perhaps followed by a base kana.
void CheckTyped(const CKanaJudge& judge) {
    const std::string line = judge.Spelling();
    const std::string& typed = judge.Typed();
    if (line.starts_with(typed)) {
        return;
    }
    // Every kana of the line is three bytes of UTF-8.
    FUZZ_CHECK(typed.size() >= 3);
    FUZZ_CHECK(line.starts_with(typed.substr(0, typed.size() - 3)));
    const PhysicalKeystroke due = judge.DueKey();
    FUZZ_CHECK(due.virtualKey == 192 || due.virtualKey == 219);
}

void TypeOutTheRest(CKanaJudge& judge) {
    while (!judge.IsComplete()) {
        FUZZ_CHECK(judge.Due() != '\0');
        FUZZ_CHECK(judge.Type(judge.Due()));
        CheckTyped(judge);
    }
    FUZZ_CHECK(judge.Due() == '\0');
    FUZZ_CHECK(judge.Typed() == judge.Spelling());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::string answer = AnswerLine(input);
    const std::optional<std::u32string> kana = ReadKanaLine(answer);
    CKanaJudge judge;
    judge.Begin(answer);
    if (!kana) {
        FUZZ_CHECK(judge.IsComplete());
        FUZZ_CHECK(judge.Spelling().empty());
        return 0;
    }
    FUZZ_CHECK(!judge.IsComplete());
    {
        CKanaJudge own;
        own.Begin(answer);
        TypeOutTheRest(own);
    }
    {
        // A question changes a particle's kana at most, and the line still types out.
        const TextEncoding encoding =
            (input.TakeByte() & 1) != 0 ? TextEncoding::Utf8 : TextEncoding::Cp932;
        const std::string question(input.TakeBytes(input.TakeByte() % 64));
        const std::optional<std::u32string> followed = ReadKanaLine(answer, question, encoding);
        FUZZ_CHECK(followed && followed->size() == kana->size());
        constexpr std::u32string_view kSpoken = U"わえお";
        constexpr std::u32string_view kWritten = U"はへを";
        for (std::size_t i = 0; i < kana->size(); ++i) {
            const std::size_t particle = kSpoken.find((*kana)[i]);
            FUZZ_CHECK((*followed)[i] == (*kana)[i] || (particle != std::u32string_view::npos &&
                                                        (*followed)[i] == kWritten[particle]));
        }
        CKanaJudge pair(encoding);
        pair.BeginPair(question, answer);
        TypeOutTheRest(pair);
    }
    while (!input.Empty() && !judge.IsComplete()) {
        const std::uint8_t key = input.TakeByte();
        const bool shift = (input.TakeByte() & 1) != 0;
        const char stroke = KanaKeystroke(key, shift);
        const char due = judge.Due();
        const std::string before = judge.Typed();
        const bool hit = judge.Type(stroke);
        FUZZ_CHECK(hit == (stroke == due));
        if (!hit) {
            FUZZ_CHECK(judge.Typed() == before);
            FUZZ_CHECK(judge.Due() == due);
        }
        CheckTyped(judge);
    }
    TypeOutTheRest(judge);
    return 0;
}
