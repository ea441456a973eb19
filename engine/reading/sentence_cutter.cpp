#include "engine/reading/sentence_cutter.h"

#include <algorithm>
#include <array>

#include "engine/base/text_encoding.h"

namespace {

constexpr std::array<std::string_view, 5> kSentenceEnds = {"。", "！", "？", "!", "?"};
constexpr std::array<std::string_view, 4> kClosingBrackets = {"」", "』", "）", ")"};
constexpr std::array<std::string_view, 3> kSpaces = {" ", "\t", "　"};
constexpr std::string_view kComma = "、";
constexpr std::string_view kDesu = "です";

// The words of a long sentence are read this many bytes at a time. The reading of the last
// kReadTail bytes of a window is not trusted, since MeCab did not see the words after them;
// both are far more than a question line holds.
constexpr std::size_t kReadWindow = 4096;
constexpr std::size_t kReadTail = 1024;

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

// The length of the sentence end that text begins with: its marks and the closing brackets
// after them; 0 when it begins with none.
std::size_t SentenceEndLength(std::string_view text) {
    std::size_t length = StartsWithAny(text, kSentenceEnds);
    if (length == 0) {
        return 0;
    }
    while (const std::size_t more = StartsWithAny(text.substr(length), kClosingBrackets) +
                                    StartsWithAny(text.substr(length), kSentenceEnds)) {
        length += more;
    }
    return length;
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

// です with nothing after it but the marks that end a sentence: no question on its own.
bool IsLoneDesu(std::string_view text) {
    if (!text.starts_with(kDesu)) {
        return false;
    }
    text.remove_prefix(kDesu.size());
    while (const std::size_t mark =
               StartsWithAny(text, kSentenceEnds) + StartsWithAny(text, kClosingBrackets)) {
        text.remove_prefix(mark);
    }
    return text.empty();
}

void AddSentence(std::vector<std::string>& sentences, std::string_view text) {
    const std::string_view sentence = Trimmed(text);
    if (sentence.empty()) {
        return;
    }
    if (IsLoneDesu(sentence) && !sentences.empty()) {
        sentences.back() += sentence;
    } else {
        sentences.emplace_back(sentence);
    }
}

// Gives take the piece without the spaces around it, unless that leaves nothing; false when
// take wants no more.
bool TakePiece(const std::function<bool(std::string_view)>& take, std::string_view piece) {
    const std::string_view trimmed = Trimmed(piece);
    return trimmed.empty() || take(trimmed);
}

// The word starts of the sentence read so far, window by window.
class CWordStarts {
  public:
    CWordStarts(std::string_view sentence, const WordStartReader& read)
        : m_sentence(sentence), m_read(read) {}

    // The starts known from a window that holds begin well before its untrusted tail, read
    // anew when the last one does not.
    const std::vector<std::size_t>& From(std::size_t begin) {
        if (m_windowEnd == 0 ||
            (m_windowEnd < m_sentence.size() && begin + kReadTail > m_windowEnd)) {
            Read(begin);
        }
        return m_starts;
    }
    // Where the starts known end: nothing past it was read.
    std::size_t WindowEnd() const { return m_windowEnd; }

  private:
    void Read(std::size_t begin) {
        const std::string_view window =
            WholeCharacterPrefix(m_sentence.substr(begin), TextEncoding::Utf8, kReadWindow);
        m_windowEnd = begin + std::max<std::size_t>(window.size(), 1);
        m_starts = m_read(window);
        for (std::size_t& start : m_starts) {
            start += begin;
        }
    }

    std::string_view m_sentence;
    const WordStartReader& m_read;
    std::vector<std::size_t> m_starts;
    std::size_t m_windowEnd = 0;
};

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
        const std::size_t end = SentenceEndLength(text.substr(at));
        if (end == 0) {
            ++at;
            continue;
        }
        at += end;
        AddSentence(sentences, text.substr(begin, at - begin));
        begin = at;
    }
    AddSentence(sentences, text.substr(begin));
    return sentences;
}

void CutToFit(std::string_view sentence, const WordStartReader& readWordStarts,
              const std::function<bool(std::string_view)>& fits,
              const std::function<bool(std::string_view)>& take) {
    CWordStarts wordStarts(sentence, readWordStarts);
    std::size_t begin = 0;
    while (begin < sentence.size()) {
        const std::string_view rest = sentence.substr(begin);
        if (fits(rest)) {
            TakePiece(take, rest);
            return;
        }
        const std::vector<std::size_t>& starts = wordStarts.From(begin);
        // Cuts within what was read, short of the end: a cut there would leave nothing.
        const std::size_t limit = std::min(wordStarts.WindowEnd(), sentence.size() - 1);
        const std::string_view known = sentence.substr(0, limit);
        // A longer piece never fits where a shorter one does not, so each search ends at the
        // first cut that does not fit: the work for a piece is bounded by the line's width.
        const auto fitsUpTo = [&](std::size_t cut) {
            return fits(sentence.substr(begin, cut - begin));
        };
        std::size_t cut = 0;
        for (std::size_t comma = known.find(kComma, begin);
             comma != std::string_view::npos && fitsUpTo(comma + kComma.size());
             comma = known.find(kComma, comma + 1)) {
            cut = comma + kComma.size();
        }
        const auto next = std::upper_bound(starts.begin(), starts.end(), begin);
        if (cut == 0) {
            for (auto start = next; start != starts.end() && *start <= limit && fitsUpTo(*start);
                 ++start) {
                cut = *start;
            }
        }
        if (cut == 0) {
            cut = next != starts.end() ? *next : wordStarts.WindowEnd();
        }
        if (IsLoneDesu(Trimmed(sentence.substr(cut)))) {
            cut = sentence.size();
        }
        if (!TakePiece(take, sentence.substr(begin, cut - begin))) {
            return;
        }
        begin = cut;
    }
}

std::string BreakLongLines(std::string_view text, std::size_t maxBytes) {
    std::string broken;
    broken.reserve(text.size() + text.size() / std::max<std::size_t>(maxBytes, 1) + 1);
    while (!text.empty()) {
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n"), text.size());
        std::string_view line = text.substr(0, lineEnd);
        while (line.size() > maxBytes) {
            std::size_t cut = 0;
            for (std::size_t at = 0; at < maxBytes; ++at) {
                const std::size_t end = SentenceEndLength(line.substr(at));
                if (end != 0 && at + end <= maxBytes) {
                    cut = at + end;
                    at = cut - 1;
                }
            }
            if (cut == 0) {
                cut = std::max<std::size_t>(
                    WholeCharacterPrefix(line, TextEncoding::Utf8, maxBytes).size(), 1);
            }
            broken.append(line.substr(0, cut)).push_back('\n');
            line.remove_prefix(cut);
        }
        broken.append(line);
        broken.append(text.substr(lineEnd, lineEnd < text.size() ? 1 : 0));
        text.remove_prefix(std::min(lineEnd + 1, text.size()));
    }
    return broken;
}
