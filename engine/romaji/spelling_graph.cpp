/*
 * Reads the answer line once into two sets of bits, then works out nodes and steps from the line
 * whenever they are asked for. The constructor accepts or refuses each word as a whole, and the
 * later methods rely on that: UnitAt reads a unit again without checking that there is one.
 * PlaceOf turns a node into its kana and the following node, and StepsFrom lists the ways to type
 * that kana. Rejoin and RejoinAfter rate those steps by how soon they meet the file's spelling
 * again, BestStepOn picks one by that rating, and AppendCompletion strings the picks together
 * until the file's own text can be copied.
 */
#include "engine/romaji/spelling_graph.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/romaji/kana_table.h"

namespace {

using Need = CSpellingGraph::Need;

void SetBit(std::vector<std::uint64_t>& bits, std::size_t at) {
    bits[at / 64] |= std::uint64_t{1} << (at % 64);
}

// Goes bit by bit up to a multiple of 64, fills whole elements from there and finishes bit by bit,
// so that a very long word stays cheap.
void SetBits(std::vector<std::uint64_t>& bits, std::size_t begin, std::size_t end, bool value) {
    for (std::size_t at = begin; at < end;) {
        if (at % 64 == 0 && end - at >= 64) {
            bits[at / 64] = value ? ~std::uint64_t{0} : 0;
            at += 64;
            continue;
        }
        const std::uint64_t bit = std::uint64_t{1} << (at % 64);
        bits[at / 64] = value ? bits[at / 64] | bit : bits[at / 64] & ~bit;
        ++at;
    }
}

// The reader's units by the letters they are read from, so that a long line, which repeats
// the same few syllables, is read at a look-up per few units. A unit depends on no more than
// the next four letters of its word, so eight letters decide every unit that begins among the
// first five; a zero for the letters past the word's end reads the same as the end.
class CUnitCache {
  public:
    struct Units {
        std::uint8_t advance = 0;  // to the next unit not decided here; 0: no kana there
        // Bit n: the unit that ends n letters on is a spelling of the table, not a letter
        // before the next spelling.
        std::uint16_t spellingEnds = 0;
    };

    Units Read(std::string_view rest) {
        std::uint64_t letters = 0;
        const std::size_t count = std::min<std::size_t>(rest.size(), 8);
        // One load of eight bytes where the word has them.
        if (count == 8) {
            std::memcpy(&letters, rest.data(), 8);
        } else {
            std::memcpy(&letters, rest.data(), count);
        }
        // The top ten bits of the product choose one of the 1024 entries. Different letters can
        // share an entry, so the letters are compared too, and a mismatch overwrites it.
        Entry& entry = m_entries[(letters * 0x9E3779B97F4A7C15u) >> 54];
        if (!entry.bFilled || entry.letters != letters) {
            entry = {letters, true, Decide(rest.substr(0, count))};
        }
        return entry.units;
    }

  private:
    struct Entry {
        std::uint64_t letters = 0;
        bool bFilled = false;
        Units units;
    };

    // For "kyatto", kya ends at 3 and sets bit 3, the doubled t ends at 4 and sets nothing, and to
    // ends at 6 and sets bit 6, so advance is 6. A single unreadable unit gives up the whole
    // chunk, because the word is refused then anyway.
    static Units Decide(std::string_view letters) {
        Units units;
        std::size_t at = 0;
        // A unit that begins at 4 still sees its four letters, 4 to 7, and ends at 8 at the
        // latest, which is why spellingEnds needs more than eight bits.
        while (at <= 4 && at < letters.size()) {
            const std::optional<RomajiUnit> unit =
                ReadRomajiUnit(letters.substr(at, 4), SmallKana::Refused);
            if (!unit) {
                return {};
            }
            at += unit->length;
            if (unit->kind == RomajiUnit::Kind::Spelling) {
                units.spellingEnds |= static_cast<std::uint16_t>(1u << at);
            }
        }
        units.advance = static_cast<std::uint8_t>(at);
        return units;
    }

    std::array<Entry, 1024> m_entries{};
};

bool Fits(Need need, std::string_view text) {
    switch (need.kind) {
        case Need::Kind::Letter:
            return text.front() == need.letter || (need.letter == 't' && text.substr(0, 2) == "ch");
        case Need::Kind::Nasal:
            return SingleNSpellsNasal(text.front());
        case Need::Kind::Any:
            break;
    }
    return true;
}

}  // namespace

// Marks the file's own nodes chunk by chunk while a word is being read, but sets its m_inWord bits
// only after all of it has read as kana. The graph keeps a view of answer, not a copy, so the
// caller must keep those bytes alive and unchanged.
CSpellingGraph::CSpellingGraph(std::string_view answer)
    : m_line(answer.substr(0, answer.find('\0'))),
      m_inWord(m_line.size() / 64 + 1),
      m_ownNode(m_line.size() / 64 + 2) {
    CUnitCache cache;
    ForEachWord(m_line, [&](std::size_t begin, std::size_t end) {
        const std::string_view word = m_line.substr(begin, end - begin);
        if (!IsLowerCaseWord(word)) {
            return;
        }
        SetBit(m_ownNode, begin);
        for (std::size_t at = begin; at < end;) {
            const CUnitCache::Units units = cache.Read(m_line.substr(at, end - at));
            if (units.advance == 0) {
                // Takes back the marks of the chunks before this one. With no bit in m_inWord
                // either, the word is judged byte by byte.
                SetBits(m_ownNode, begin, end, false);
                return;
            }
            // After a letter for the sokuon or the single n, the file's spelling goes on in one
            // step with the next spelling.
            std::uint64_t ends = units.spellingEnds;
            // Drops a mark at the word's end: the byte there is text or the end of the line, which
            // IsOwn answers without the bits. From 64 letters on there is nothing to drop, and the
            // shift would be undefined.
            if (end - at < 64) {
                ends &= (std::uint64_t{1} << (end - at)) - 1;
            }
            const std::size_t shift = at % 64;
            m_ownNode[at / 64] |= ends << shift;
            // The marks of a chunk can run over into the next element. With shift 0 they don't,
            // and shifting right by 64 would be undefined. The spare element of m_ownNode keeps
            // the index in range.
            if (shift != 0) {
                m_ownNode[at / 64 + 1] |= ends >> (64 - shift);
            }
            at += units.advance;
        }
        SetBits(m_inWord, begin, end, true);
    });
}

bool CSpellingGraph::IsOwn(Node node) const {
    if (IsEnd(node) || IsText(node)) {
        return true;
    }
    // Sub 1 lies inside a spelling such as kya, which the file types in one go, so its way never
    // stops there.
    return node.sub == 0 && ((m_ownNode[node.at / 64] >> (node.at % 64)) & 1) != 0;
}

bool CSpellingGraph::InWordAt(std::size_t at) const {
    return at < m_line.size() && InWord(at);
}

// The node must be where a unit begins in an accepted word; elsewhere the reader may return
// nothing and the dereference is invalid.
RomajiUnit CSpellingGraph::UnitAt(std::uint32_t at) const {
    std::size_t length = 0;
    while (length < CKanaTable::kLongestSpelling && InWordAt(at + length)) {
        ++length;
    }
    return *ReadRomajiUnit(m_line.substr(at, length), SmallKana::Refused);
}

// For kya at byte 0, node {0, 0} is its first kana and leads to {0, 1}, which leads to {3, 0}.
// Both nodes read the same unit, so stepping past the second kana also moves by the full three
// letters.
CSpellingGraph::Place CSpellingGraph::PlaceOf(Node node) const {
    Place place;
    place.unit = UnitAt(node.at);
    place.kana = place.unit.kana[node.sub];
    place.next = node.sub == 0 && place.unit.kana.size() == 2
                     ? Node{node.at, 1}
                     : Node{node.at + static_cast<std::uint32_t>(place.unit.length), 0};
    place.bLast = !InWordAt(place.next.at);
    return place;
}

// Each sokuon of a run takes one byte, so every byte from m_runFrom to m_runEnd is a node with the
// same end, and one remembered pair answers for all of them.
CSpellingGraph::Node CSpellingGraph::PastSokuons(Node node) const {
    if (node.sub == 0 && m_runFrom.at <= node.at && node.at <= m_runEnd.at) {
        return m_runEnd;
    }
    Node end = node;
    while (end.sub == 0 && InWordAt(end.at) && UnitAt(end.at).kind == RomajiUnit::Kind::Doubling) {
        ++end.at;
    }
    // Written even by const calls, so one graph must not be walked from two threads at once.
    m_runFrom = node;
    m_runEnd = end;
    return end;
}

// The whole run is skipped first, since one consonant is repeated through it and the spelling
// after it decides which. Before a kana spelled both chi and ti, the letters are c and t.
std::string CSpellingGraph::DoublingLetters(Node node) const {
    std::string letters;
    const Node past = PastSokuons(node);
    if (!InWordAt(past.at)) {
        return letters;
    }
    std::vector<Step> steps;
    StepsFrom(past, Need{}, false, steps);
    const auto add = [&](char letter) {
        if (letters.find(letter) == std::string::npos) {
            letters.push_back(letter);
        }
    };
    for (const Step& step : steps) {
        if (!step.label.empty() && IsDoublingConsonant(step.label.front())) {
            add(step.label.front());
        }
        if (step.label.substr(0, 2) == "ch") {
            add('t');
        }
    }
    return letters;
}

// Spellings of the table come first, in table order, and the letters for the sokuon last;
// BestStepOn depends on that. The list is cleared at the start, so it must not be one the caller
// is still going through.
void CSpellingGraph::StepsFrom(Node node, Need need, bool ownSoFar,
                               std::vector<Step>& steps) const {
    steps.clear();
    const Place place = PlaceOf(node);
    // The file's own spelling from here: a spelling of the table, or a letter before the next.
    const bool canOwn = ownSoFar && node.sub == 0;
    // An n at the end of a word has no next spelling to constrain, so it counts as a full
    // spelling, not as a letter.
    const bool ownIsLetter = place.unit.kind == RomajiUnit::Kind::Doubling ||
                             (place.unit.kind == RomajiUnit::Kind::SingleN && !place.bLast);
    const std::string_view ownLabel =
        ownIsLetter ? std::string_view() : m_line.substr(node.at, place.unit.length);
    const Node ownTo{node.at + static_cast<std::uint32_t>(place.unit.length), 0};
    const char ownLetter = ownIsLetter ? m_line[node.at] : '\0';

    std::optional<Place> after;
    for (const CKanaTable::Row* row : CKanaTable::Instance().RowsStartingWith(place.kana)) {
        Node to = place.next;
        // A row of two kana fits only when the next kana of the word matches as well, whether the
        // file spells the two together or apart. It then leads past both.
        if (row->kana.size() == 2) {
            if (place.bLast) {
                continue;
            }
            if (!after) {
                after = PlaceOf(place.next);
            }
            if (after->kana != row->kana[1]) {
                continue;
            }
            to = after->next;
        }
        for (std::string_view spelling : row->spellings) {
            if (Fits(need, spelling)) {
                steps.push_back(
                    {spelling, 0, {}, to, canOwn && spelling == ownLabel && to == ownTo});
            }
        }
    }
    const auto addLetter = [&](char letter, Need passed) {
        if (Fits(need, std::string_view(&letter, 1))) {
            steps.push_back({{}, letter, passed, place.next, canOwn && letter == ownLetter});
        }
    };
    if (place.kana == kMoraicNasal) {
        if (place.bLast) {
            if (Fits(need, "n")) {
                steps.push_back({"n", 0, {}, place.next, canOwn && ownLabel == "n"});
            }
        } else if (Fits(need, "n")) {
            // Looks ahead so that no key leads to a dead end. If the next kana can only be spelled
            // with a vowel first, a single n is not offered and the table's longer spellings of
            // the nasal remain.
            std::vector<Step> next;
            StepsFrom(place.next, Need{Need::Kind::Nasal, 0}, false, next);
            if (!next.empty()) {
                addLetter('n', Need{Need::Kind::Nasal, 0});
            }
        }
    }
    if (place.kana == kSokuon && !place.bLast) {
        // Inside a run, need still holds the letter already typed, and addLetter lets only that
        // one through.
        for (const char letter : DoublingLetters(place.next)) {
            addLetter(letter, Need{Need::Kind::Letter, letter});
        }
    }
}

// Rates the best way on after a step that has already left the file's spelling. Passing over the
// run costs nothing, because its letters count together with the spelling they stand before.
std::uint32_t CSpellingGraph::Rejoin(Node node, Need need) const {
    // Under a letter for the sokuon the only way on through more sokuons is the same letter.
    if (need.kind == Need::Kind::Letter) {
        node = PastSokuons(node);
    }
    std::vector<Step> steps;
    StepsFrom(node, need, false, steps);
    // A spelling rates 0 or 1, so 2 is what remains when no step fits.
    std::uint32_t least = 2;
    for (const Step& step : steps) {
        least = std::min(least, RejoinAfter(step));
    }
    return least;
}

std::uint32_t CSpellingGraph::RejoinAfter(const Step& step) const {
    if (!step.label.empty()) {
        return IsOwn(step.to) ? 0 : 1;
    }
    // A letter is not a step of its own, so the rating is that of what can follow it.
    return Rejoin(step.to, step.need);
}

// Without a need, the node alone decides and ownSoFar is ignored. Under a need, a letter that left
// the file's spelling costs 1 together with the spelling after it, plus what Rejoin finds: 1 if
// that spelling ends on an own node, 2 if it does not.
std::uint32_t CSpellingGraph::Detour(Node node, Need need, bool ownSoFar) const {
    if (need.kind == Need::Kind::Any) {
        return IsOwn(node) ? 0 : 1;
    }
    return ownSoFar ? 0 : 1 + Rejoin(node, need);
}

void CSpellingGraph::AppendCompletion(Node node, Need need, bool ownSoFar, std::size_t maxChars,
                                      std::string& text) const {
    // Spelling passes npos for the whole rest, and adding the text's size to that would wrap
    // round.
    const std::size_t limit = maxChars > SIZE_MAX - text.size() ? SIZE_MAX : text.size() + maxChars;
    std::vector<Step> steps;
    while (text.size() < limit) {
        // Back on the file's spelling, the rest of the line is copied as it stands, later words
        // and the text between them included.
        if (need.kind == Need::Kind::Any ? IsOwn(node) : ownSoFar) {
            text += m_line.substr(node.at, limit - text.size());
            return;
        }
        if (need.kind == Need::Kind::Letter) {
            const Node past = PastSokuons(node);
            // The distance in bytes is the number of sokuons still to be typed, all with the
            // letter that need holds.
            text.append(std::min<std::size_t>(past.at - node.at, limit - text.size()), need.letter);
            node = past;
        }
        if (text.size() >= limit) {
            return;
        }
        const std::optional<Step> best = BestStepOn(node, need);
        if (!best) {
            return;
        }
        if (best->label.empty()) {
            text.push_back(best->letter);
        } else if (best->letter != '\0') {
            // The letter for the sokuon, once for each sokuon of the run.
            const Node past = PastSokuons({node.at + 1, 0});
            // The distance counts this node's sokuon too: a run at bytes 2 and 3 ends at 4 and
            // gets two letters.
            text.append(std::min<std::size_t>(past.at - node.at, limit - text.size()),
                        best->letter);
        }
        text += best->label.substr(0, limit - text.size());
        node = best->to;
        need = best->need;
        // From here on only the marks of the nodes can lead back to the file's spelling.
        ownSoFar = false;
    }
}

// The first of the best ways on. A letter for the sokuon and the spelling it stands before
// count as one, and are taken in the order of those spellings, as the file's own are.
std::optional<CSpellingGraph::Step> CSpellingGraph::BestStepOn(Node node, Need need) const {
    std::vector<Step> steps;
    StepsFrom(node, need, false, steps);
    std::optional<Step> best;
    std::uint32_t bestRejoin = UINT32_MAX;
    const auto consider = [&](const Step& step, std::uint32_t rejoin) {
        // Strictly less, so that the earlier of two equal ways is kept.
        if (rejoin < bestRejoin) {
            best = step;
            bestRejoin = rejoin;
        }
    };
    std::string letters;
    for (const Step& step : steps) {
        if (step.label.empty() && step.need.kind == Need::Kind::Letter) {
            letters.push_back(step.letter);
        } else {
            consider(step, RejoinAfter(step));
        }
    }
    if (letters.empty()) {
        return best;
    }
    // The letters for the sokuon stand last in steps and all lead to the same node, so the last
    // step gives the start of the rest of the run.
    const Node past = PastSokuons(steps.back().to);
    std::vector<Step> spellings;
    StepsFrom(past, Need{}, false, spellings);
    for (Step spelling : spellings) {
        const std::uint32_t rejoin = RejoinAfter(spelling);
        // For chi this tries c and then t, giving cchi or tchi. For ta both are t, and the second
        // try changes nothing because it rates no better.
        for (const char letter : {spelling.label.front(), 't'}) {
            const bool fits = letter == 't' && letter != spelling.label.front()
                                  ? spelling.label.substr(0, 2) == "ch"
                                  : IsDoublingConsonant(letter);
            // Only letters that passed need at this node count, which matters when the sokuon
            // follows a single n.
            if (fits && letters.find(letter) != std::string::npos) {
                spelling.letter = letter;
                consider(spelling, rejoin);
            }
        }
    }
    return best;
}
