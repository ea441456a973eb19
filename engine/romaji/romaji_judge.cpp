#include "engine/romaji/romaji_judge.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kAtNode = UINT32_MAX;

}  // namespace

CRomajiJudge::CRomajiJudge() {
    Begin({});
}

void CRomajiJudge::Begin(std::string_view answer) {
    m_graph = CSpellingGraph(answer);
    m_strTyped.clear();
    m_cursors.assign(1, {kAtNode, 0});
}

bool CRomajiJudge::Type(char c) {
    m_next.clear();
    for (const Cursor& cursor : m_cursors) {
        if (cursor.edge != kAtNode) {
            const CSpellingGraph::Edge& edge = m_graph.EdgeAt(cursor.edge);
            if (m_graph.Label(edge)[cursor.offset] == c) {
                Advance(cursor.edge, cursor.offset + 1);
            }
            continue;
        }
        const std::uint32_t first = m_graph.FirstEdgeIndex(cursor.offset);
        const auto edges = m_graph.EdgesFrom(cursor.offset);
        for (std::uint32_t i = 0; i < edges.size(); ++i) {
            if (m_graph.Label(edges[i]).front() == c) {
                Advance(first + i, 1);
            }
        }
    }
    if (m_next.empty()) {
        return false;
    }
    m_cursors.swap(m_next);
    m_strTyped.push_back(c);
    return true;
}

// A cursor inside an edge has one way there, but a node can be reached along several spellings
// at once, and each of them would judge the next keys the same.
void CRomajiJudge::Advance(std::uint32_t edge, std::uint32_t offset) {
    const CSpellingGraph::Edge& target = m_graph.EdgeAt(edge);
    if (offset < target.labelLength) {
        m_next.push_back({edge, offset});
        return;
    }
    const Cursor atNode{kAtNode, target.to};
    const bool known = std::any_of(m_next.begin(), m_next.end(), [&](const Cursor& other) {
        return other.edge == kAtNode && other.offset == target.to;
    });
    if (!known) {
        m_next.push_back(atNode);
    }
}

bool CRomajiJudge::IsComplete() const {
    return std::any_of(m_cursors.begin(), m_cursors.end(), [&](const Cursor& cursor) {
        return cursor.edge == kAtNode && cursor.offset == m_graph.EndNode();
    });
}

std::uint32_t CRomajiJudge::DetourOf(const Cursor& cursor) const {
    if (cursor.edge == kAtNode) {
        return m_graph.Detour(cursor.offset);
    }
    const CSpellingGraph::Edge& edge = m_graph.EdgeAt(cursor.edge);
    return m_graph.Detour(edge.to) + (edge.bOwn ? 0 : 1);
}

const CRomajiJudge::Cursor& CRomajiJudge::Best() const {
    return *std::min_element(
        m_cursors.begin(), m_cursors.end(),
        [&](const Cursor& a, const Cursor& b) { return DetourOf(a) < DetourOf(b); });
}

std::string CRomajiJudge::Spelling() const {
    const Cursor& best = Best();
    std::string spelling = m_strTyped;
    std::uint32_t node = best.offset;
    if (best.edge != kAtNode) {
        const CSpellingGraph::Edge& edge = m_graph.EdgeAt(best.edge);
        spelling += m_graph.Label(edge).substr(best.offset);
        node = edge.to;
    }
    m_graph.AppendCompletion(node, spelling);
    return spelling;
}

char CRomajiJudge::Due() const {
    const Cursor& best = Best();
    if (best.edge != kAtNode) {
        return m_graph.Label(m_graph.EdgeAt(best.edge))[best.offset];
    }
    return m_graph.FirstOfCompletion(best.offset);
}
