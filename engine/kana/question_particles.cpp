#include "engine/kana/question_particles.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/japanese_script.h"

namespace {

// A question character stands for one of these: its kana, a run of kanji, nothing, or
// something no kana line can lie against (a letter, a digit, half-width kana).
enum class Kind { Kana, Kanji, Skipped, Other };

// Stands for a whole run of kanji in the question's tokens; no kana has this value.
constexpr char32_t kKanjiRun = 0;

// Beyond this many cells the line is far wider than the game's question line.
constexpr std::size_t kLongestAlignment = std::size_t{1} << 20;

constexpr std::array<std::pair<char32_t, char32_t>, 3> kParticles = {{
    {U'は', U'わ'},
    {U'へ', U'え'},
    {U'を', U'お'},
}};

constexpr char32_t kKatakanaOffset = U'ァ' - U'ぁ';

bool IsPunctuation(char32_t c) {
    const bool ascii =
        c <= 0x7F && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
    const bool general = c >= U'‐' && c <= U'⁞';
    const bool cjk = (c >= U'　' && c <= U'〄') || (c >= U'〈' && c <= U'〟') || c == U'・';
    const bool fullWidth = (c >= U'！' && c <= U'／') || (c >= U'：' && c <= U'＠') ||
                           (c >= U'［' && c <= U'｀') || (c >= U'｛' && c <= U'･');
    return ascii || general || cjk || fullWidth;
}

Kind KindOf(char32_t c, char32_t& kana) {
    if (IsKanjiCharacter(c)) {
        return Kind::Kanji;
    }
    if (IsKanaCharacter(c)) {
        kana = c >= U'ァ' && c <= U'ヶ' ? c - kKatakanaOffset : c;
        return Kind::Kana;
    }
    return IsPunctuation(c) ? Kind::Skipped : Kind::Other;
}

// The characters of code page 932 that matter here, as Unicode: the kana and the marks by
// their code, every kanji as one of them, anything else as U+FFFD. The whole table lives in the
// front end's codec, which the engine cannot link; these few rows follow from the code's order.
std::u32string Cp932Characters(std::string_view bytes) {
    static constexpr std::array<std::pair<unsigned, char32_t>, 17> kMarks = {{
        {0x8140, U'　'},
        {0x8141, U'、'},
        {0x8142, U'。'},
        {0x8143, U'，'},
        {0x8144, U'．'},
        {0x8145, U'・'},
        {0x8146, U'：'},
        {0x8147, U'；'},
        {0x8148, U'？'},
        {0x8149, U'！'},
        {0x8158, U'々'},
        {0x815B, U'ー'},
        {0x8160, U'〜'},
        {0x8175, U'「'},
        {0x8176, U'」'},
        {0x8177, U'『'},
        {0x8178, U'』'},
    }};
    std::u32string characters;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (!IsCp932LeadByte(lead) || at + 1 == bytes.size()) {
            characters.push_back(lead < 0x80 ? char32_t{lead} : U'\uFFFD');
            ++at;
            continue;
        }
        const unsigned code = lead << 8 | static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        char32_t c = U'\uFFFD';
        if (code >= 0x829F && code <= 0x82F1) {
            c = U'ぁ' + (code - 0x829F);
        } else if (code >= 0x8340 && code <= 0x8396 && code != 0x837F) {
            c = U'ァ' + (code - 0x8340) - (code > 0x837F ? 1 : 0);
        } else if ((code >= 0x889F && code <= 0x9FFC) || (lead >= 0xE0 && lead <= 0xEA) ||
                   (lead >= 0xED && lead <= 0xEE) || (lead >= 0xFA && lead <= 0xFC)) {
            c = U'一';
        } else {
            for (const auto& [mark, unicode] : kMarks) {
                if (mark == code) {
                    c = unicode;
                }
            }
        }
        characters.push_back(c);
    }
    return characters;
}

// The question as kana and kanji runs, nothing when some of it no kana line can match.
std::optional<std::u32string> QuestionTokens(std::string_view question, TextEncoding encoding) {
    std::u32string tokens;
    const std::u32string characters =
        encoding == TextEncoding::Utf8 ? DecodeUtf8(question) : Cp932Characters(question);
    for (const char32_t c : characters) {
        char32_t kana = 0;
        switch (KindOf(c, kana)) {
            case Kind::Kana:
                tokens.push_back(kana);
                break;
            case Kind::Kanji:
                if (tokens.empty() || tokens.back() != kKanjiRun) {
                    tokens.push_back(kKanjiRun);
                }
                break;
            case Kind::Skipped:
                break;
            case Kind::Other:
                return std::nullopt;
        }
    }
    return tokens;
}

bool SoundsAs(char32_t written, char32_t spoken) {
    for (const auto& [particle, sound] : kParticles) {
        if (particle == written && sound == spoken) {
            return true;
        }
    }
    return false;
}

}  // namespace

void FollowQuestionParticles(std::u32string& kanaLine, std::string_view question,
                             TextEncoding encoding) {
    const std::optional<std::u32string> tokens = QuestionTokens(question, encoding);
    if (!tokens) {
        return;
    }
    // The line's own kana by their place in it, its marks left out.
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < kanaLine.size(); ++i) {
        char32_t kana = 0;
        if (KindOf(kanaLine[i], kana) == Kind::Kana) {
            places.push_back(i);
        }
    }
    const std::size_t rows = tokens->size() + 1;
    const std::size_t columns = places.size() + 1;
    if (rows * columns > kLongestAlignment) {
        return;
    }
    // reach[t * columns + k]: the first t tokens can lie against the first k kana.
    std::vector<char> reach(rows * columns, 0);
    reach[0] = 1;
    for (std::size_t t = 0; t < tokens->size(); ++t) {
        const char32_t token = (*tokens)[t];
        const char* from = &reach[t * columns];
        char* to = &reach[(t + 1) * columns];
        bool reached = false;
        for (std::size_t k = 0; k < places.size(); ++k) {
            if (token == kKanjiRun) {
                reached = reached || from[k] != 0;
                to[k + 1] = reached ? 1 : 0;
                continue;
            }
            const char32_t kana = kanaLine[places[k]];
            if (from[k] != 0 && (kana == token || SoundsAs(token, kana))) {
                to[k + 1] = 1;
            }
        }
    }
    if (reach[rows * columns - 1] == 0) {
        return;
    }
    // Back from the end along cells reached from the start, so every step is part of a whole
    // alignment; a run of kanji takes as few kana as it can.
    std::size_t k = places.size();
    for (std::size_t t = tokens->size(); t > 0; --t) {
        const char32_t token = (*tokens)[t - 1];
        const char* from = &reach[(t - 1) * columns];
        if (token != kKanjiRun) {
            --k;
            if (SoundsAs(token, kanaLine[places[k]])) {
                kanaLine[places[k]] = token;
            }
            continue;
        }
        do {
            --k;
        } while (from[k] == 0);
    }
}
