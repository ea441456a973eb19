#include "engine/romaji/spelling_graph.h"

#include "engine/romaji/kana_table.h"
#include "engine/romaji/romaji_reader.h"

namespace {

constexpr std::uint32_t kNone = UINT32_MAX;

}  // namespace

// Collects the edges node by node before they are laid out in one array.
class CSpellingGraph::CBuilder {
  public:
    explicit CBuilder(CSpellingGraph& graph) : m_graph(graph) {}

    void AddText(std::string_view text) {
        const std::uint32_t from = AddNodes(1);
        Add(from, from + 1, text);
        m_out[from].back().bOwn = true;
    }

    void AddWord(std::string_view word, const std::u32string& kana) {
        const auto count = static_cast<std::uint32_t>(kana.size());
        const std::uint32_t base = AddNodes(count);
        // From the last kana back, so that the next kana's edges are there to join with.
        for (std::uint32_t i = count; i-- > 0;) {
            AddRows(base, i, kana);
            if (kana[i] == kMoraicNasal) {
                AddSingleN(base + i, i + 1 == count);
            }
            if (kana[i] == kSokuon && i + 1 < count) {
                AddDoubling(base + i);
            }
        }
        MarkOwn(base, base + count, word);
    }

    void Finish() {
        std::vector<std::uint32_t>& first = m_graph.m_firstEdge;
        first.assign(1, 0);
        for (const std::vector<Edge>& edges : m_out) {
            m_graph.m_edges.insert(m_graph.m_edges.end(), edges.begin(), edges.end());
            first.push_back(static_cast<std::uint32_t>(m_graph.m_edges.size()));
        }
        // The end node has no edges.
        first.push_back(static_cast<std::uint32_t>(m_graph.m_edges.size()));
        FindDetours();
    }

  private:
    std::uint32_t AddNodes(std::uint32_t count) {
        const auto from = static_cast<std::uint32_t>(m_out.size());
        m_out.resize(m_out.size() + count);
        return from;
    }

    void Add(std::uint32_t from, std::uint32_t to, std::string_view label) {
        m_out[from].push_back({to, static_cast<std::uint32_t>(m_graph.m_labels.size()),
                               static_cast<std::uint32_t>(label.size()), false});
        m_graph.m_labels += label;
    }

    std::string_view LabelOf(const Edge& edge) const {
        return std::string_view(m_graph.m_labels).substr(edge.labelBegin, edge.labelLength);
    }

    void AddRows(std::uint32_t base, std::uint32_t i, const std::u32string& kana) {
        for (const CKanaTable::Row* row : CKanaTable::Instance().RowsStartingWith(kana[i])) {
            if (std::u32string_view(kana).substr(i, row->kana.size()) != row->kana) {
                continue;
            }
            const auto to = base + i + static_cast<std::uint32_t>(row->kana.size());
            for (std::string_view spelling : row->spellings) {
                Add(base + i, to, spelling);
            }
        }
    }

    // A single n spells the nasal at the end of a word, or before a spelling that cannot read
    // it as the start of a syllable.
    void AddSingleN(std::uint32_t node, bool last) {
        if (last) {
            Add(node, node + 1, "n");
            return;
        }
        JoinWithNext(node, [](std::string_view next, auto add) {
            if (SingleNSpellsNasal(next.front())) {
                add('n');
            }
        });
    }

    // The sokuon doubles the consonant that begins the next spelling; before ch a t does too.
    // Both stand next to each other, so that the redrawn line prefers the one the file uses.
    void AddDoubling(std::uint32_t node) {
        JoinWithNext(node, [](std::string_view next, auto add) {
            if (IsDoublingConsonant(next.front())) {
                add(next.front());
            }
            if (next.substr(0, 2) == "ch") {
                add('t');
            }
        });
    }

    // For each edge of the next node, an edge from this node for each letter the function
    // puts before the edge's label.
    template <typename PrefixFunction>
    void JoinWithNext(std::uint32_t node, PrefixFunction prefixesFor) {
        const std::vector<Edge> next = m_out[node + 1];
        for (const Edge& edge : next) {
            const std::string label(LabelOf(edge));
            prefixesFor(label, [&](char prefix) { Add(node, edge.to, prefix + label); });
        }
    }

    // Finds the path that spells the word exactly as given, depth first, and marks it.
    void MarkOwn(std::uint32_t from, std::uint32_t end, std::string_view word) {
        m_tried.assign((end - from + 1) * (word.size() + 1), false);
        MarkOwnFrom(from, from, end, word, 0);
    }

    bool MarkOwnFrom(std::uint32_t base, std::uint32_t node, std::uint32_t end,
                     std::string_view word, std::size_t at) {
        if (node == end) {
            return at == word.size();
        }
        const std::size_t seen = (node - base) * (word.size() + 1) + at;
        if (m_tried[seen]) {
            return false;
        }
        m_tried[seen] = true;
        for (Edge& edge : m_out[node]) {
            if (word.substr(at, edge.labelLength) == LabelOf(edge) &&
                MarkOwnFrom(base, edge.to, end, word, at + edge.labelLength)) {
                edge.bOwn = true;
                return true;
            }
        }
        return false;
    }

    void FindDetours() {
        const std::uint32_t end = m_graph.EndNode();
        m_graph.m_detour.assign(end + 1, UINT32_MAX);
        m_graph.m_bestEdge.assign(end + 1, kNone);
        m_graph.m_detour[end] = 0;
        for (std::uint32_t node = end; node-- > 0;) {
            for (std::uint32_t e = m_graph.m_firstEdge[node]; e < m_graph.m_firstEdge[node + 1];
                 ++e) {
                const Edge& edge = m_graph.m_edges[e];
                const std::uint32_t after = m_graph.m_detour[edge.to];
                if (after == UINT32_MAX) {
                    continue;
                }
                const std::uint32_t detour = after + (edge.bOwn ? 0 : 1);
                if (detour < m_graph.m_detour[node]) {
                    m_graph.m_detour[node] = detour;
                    m_graph.m_bestEdge[node] = e;
                }
            }
        }
        m_graph.m_mainWay.clear();
        m_graph.m_mainWayOffset.assign(end + 1, kNone);
        std::uint32_t node = 0;
        for (; node != end && m_graph.m_bestEdge[node] != kNone;
             node = m_graph.m_edges[m_graph.m_bestEdge[node]].to) {
            m_graph.m_mainWayOffset[node] = static_cast<std::uint32_t>(m_graph.m_mainWay.size());
            m_graph.m_mainWay += m_graph.Label(m_graph.m_edges[m_graph.m_bestEdge[node]]);
        }
        m_graph.m_mainWayOffset[node] = static_cast<std::uint32_t>(m_graph.m_mainWay.size());
    }

    CSpellingGraph& m_graph;
    std::vector<std::vector<Edge>> m_out;
    std::vector<bool> m_tried;
};

CSpellingGraph::CSpellingGraph(std::string_view answer) {
    CBuilder builder(*this);
    for (const AnswerPiece& piece : ReadAnswerLine(answer)) {
        if (piece.kana.empty()) {
            builder.AddText(piece.text);
        } else {
            builder.AddWord(piece.text, piece.kana);
        }
    }
    builder.Finish();
}

std::span<const CSpellingGraph::Edge> CSpellingGraph::EdgesFrom(std::uint32_t node) const {
    return std::span<const Edge>(m_edges).subspan(m_firstEdge[node],
                                                  m_firstEdge[node + 1] - m_firstEdge[node]);
}

std::string_view CSpellingGraph::Label(const Edge& edge) const {
    return std::string_view(m_labels).substr(edge.labelBegin, edge.labelLength);
}

void CSpellingGraph::AppendCompletion(std::uint32_t node, std::string& text) const {
    while (m_mainWayOffset[node] == kNone && m_bestEdge[node] != kNone) {
        const Edge& edge = m_edges[m_bestEdge[node]];
        text += Label(edge);
        node = edge.to;
    }
    if (m_mainWayOffset[node] != kNone) {
        text += std::string_view(m_mainWay).substr(m_mainWayOffset[node]);
    }
}

char CSpellingGraph::FirstOfCompletion(std::uint32_t node) const {
    while (m_mainWayOffset[node] == kNone && m_bestEdge[node] != kNone) {
        const Edge& edge = m_edges[m_bestEdge[node]];
        if (edge.labelLength != 0) {
            return Label(edge).front();
        }
        node = edge.to;
    }
    const std::uint32_t offset = m_mainWayOffset[node];
    return offset != kNone && offset < m_mainWay.size() ? m_mainWay[offset] : '\0';
}
