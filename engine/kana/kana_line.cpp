/*
 * Reads an answer line into kana, then into keystroke bytes. The ReadKanaLine without a question
 * does the reading and refuses what cannot be typed; the one with a question adjusts the particles
 * of that result, and the ReadKanaKeystrokes pair spells either result out through StrokesOfKana.
 * A refusal travels through them as nullopt.
 */
#include "engine/kana/kana_line.h"

#include "engine/base/typed_punctuation.h"
#include "engine/kana/kana_keys.h"
#include "engine/kana/question_particles.h"
#include "engine/romaji/romaji_reader.h"

namespace {

bool IsLeftOut(char mark) {
    return mark == ' ' || mark == '?' || mark == '!';
}

}  // namespace

std::optional<std::u32string> ReadKanaLine(std::string_view answer) {
    std::u32string kana;
    for (const AnswerPiece& piece : ReadAnswerLine(answer, SmallKana::Accepted)) {
        if (!piece.kana.empty()) {
            kana += piece.kana;
            continue;
        }
        // A piece without kana is taken character by character, so a single one that is neither
        // left out nor a Japanese mark refuses the whole line.
        for (const char mark : piece.text) {
            if (IsLeftOut(mark)) {
                continue;
            }
            // A mark that stands for no Japanese one, or for one that no kana key types (〜),
            // cannot be typed in kana; the check of every kana below tells the latter.
            const char32_t markKana = JapaneseMarkOf(mark);
            if (markKana == 0) {
                return std::nullopt;
            }
            kana.push_back(markKana);
        }
    }
    // A word can read as kana that no key types (ゐ of wyi).
    for (const char32_t c : kana) {
        if (StrokesOfKana(c).first == 0) {
            return std::nullopt;
        }
    }
    if (kana.empty()) {
        return std::nullopt;
    }
    return kana;
}

std::optional<std::u32string> ReadKanaLine(std::string_view answer, std::string_view question,
                                           TextEncoding encoding) {
    std::optional<std::u32string> kana = ReadKanaLine(answer);
    if (kana) {
        // Runs after the check for typable kana, which is not repeated: the swaps put in は, へ or
        // を, and these have keys.
        FollowQuestionParticles(*kana, question, encoding);
    }
    return kana;
}

namespace {

std::string KanaKeystrokes(std::u32string_view kana) {
    std::string keystrokes;
    for (const char32_t c : kana) {
        const KanaStrokes strokes = StrokesOfKana(c);
        // first is not 0 here, as ReadKanaLine has refused such kana. か adds one byte, が two:
        // 0x42, then 0x4E for the mark.
        keystrokes.push_back(strokes.first);
        if (strokes.second != 0) {
            keystrokes.push_back(strokes.second);
        }
    }
    return keystrokes;
}

}  // namespace

std::optional<std::string> ReadKanaKeystrokes(std::string_view answer) {
    const std::optional<std::u32string> kana = ReadKanaLine(answer);
    return kana ? std::optional(KanaKeystrokes(*kana)) : std::nullopt;
}

std::optional<std::string> ReadKanaKeystrokes(std::string_view answer, std::string_view question,
                                              TextEncoding encoding) {
    const std::optional<std::u32string> kana = ReadKanaLine(answer, question, encoding);
    return kana ? std::optional(KanaKeystrokes(*kana)) : std::nullopt;
}
