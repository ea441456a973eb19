#include "engine/romaji/romaji_judge.h"

#include <algorithm>

#include "engine/judge/typed_character.h"

CRomajiJudge::CRomajiJudge(bool layout) : m_bLayout(layout) {
    Begin({});
}

void CRomajiJudge::Begin(std::string_view answer) {
    m_graph = CSpellingGraph(answer);
    m_strTyped.clear();
    m_cursors.assign(1, {});
    m_cursors.front().bOwn = true;
}

char CRomajiJudge::CharacterOf(const KeyMessage& msg, bool shiftDown) const {
    return TypedCharacter(msg, shiftDown, m_bLayout);
}

bool CRomajiJudge::Type(char c) {
    m_next.clear();
    for (const Cursor& cursor : m_cursors) {
        if (!cursor.label.empty()) {
            if (cursor.label[cursor.offset] == c) {
                Advance(cursor.node, cursor.label, cursor.offset + 1, cursor.bOwn);
            }
            continue;
        }
        if (m_graph.IsEnd(cursor.node)) {
            continue;
        }
        if (m_graph.IsText(cursor.node)) {
            if (m_graph.TextAt(cursor.node) == c) {
                Advance({cursor.node.at + 1, 0}, {}, 0, true);
            }
            continue;
        }
        m_graph.StepsFrom(cursor.node, cursor.need, cursor.bOwn, m_steps);
        for (const CSpellingGraph::Step& step : m_steps) {
            if (step.First() != c) {
                continue;
            }
            if (step.label.empty()) {
                Add({step.to, step.need, {}, 0, step.bOwn});
            } else {
                Advance(step.to, step.label, 1, step.bOwn);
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

// A spelling typed to its end reaches a node, which can be reached along several spellings at
// once; each of them would judge the next keys the same.
void CRomajiJudge::Advance(Node to, std::string_view label, std::uint32_t offset, bool own) {
    if (offset < label.size()) {
        m_next.push_back({to, {}, label, offset, own});
        return;
    }
    Add({to, {}, {}, 0, m_graph.IsOwn(to)});
}

void CRomajiJudge::Add(const Cursor& cursor) {
    const bool known = std::any_of(m_next.begin(), m_next.end(), [&](const Cursor& other) {
        return other.label.empty() && other.node == cursor.node && other.need == cursor.need &&
               (cursor.need.kind == Need::Kind::Any || other.bOwn == cursor.bOwn);
    });
    if (!known) {
        m_next.push_back(cursor);
    }
}

bool CRomajiJudge::IsComplete() const {
    return std::any_of(m_cursors.begin(), m_cursors.end(), [&](const Cursor& cursor) {
        return cursor.label.empty() && cursor.need.kind == Need::Kind::Any &&
               m_graph.IsEnd(cursor.node);
    });
}

std::uint32_t CRomajiJudge::DetourOf(const Cursor& cursor) const {
    if (cursor.label.empty()) {
        return m_graph.Detour(cursor.node, cursor.need, cursor.bOwn);
    }
    return (cursor.bOwn ? 0 : 1) + m_graph.Detour(cursor.node, {}, false);
}

const CRomajiJudge::Cursor& CRomajiJudge::Best() const {
    return *std::min_element(
        m_cursors.begin(), m_cursors.end(),
        [&](const Cursor& a, const Cursor& b) { return DetourOf(a) < DetourOf(b); });
}

void CRomajiJudge::AppendRest(std::size_t maxChars, std::string& text) const {
    const Cursor& best = Best();
    if (best.label.empty()) {
        m_graph.AppendCompletion(best.node, best.need, best.bOwn, maxChars, text);
        return;
    }
    const std::string_view rest = best.label.substr(best.offset, maxChars);
    text += rest;
    m_graph.AppendCompletion(best.node, {}, m_graph.IsOwn(best.node), maxChars - rest.size(), text);
}

std::string CRomajiJudge::Spelling() const {
    std::string spelling = m_strTyped;
    AppendRest(std::string::npos, spelling);
    return spelling;
}

char CRomajiJudge::Due() const {
    std::string next;
    AppendRest(1, next);
    return next.empty() ? '\0' : next.front();
}
