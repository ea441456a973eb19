#include "engine/kana/kana_judge.h"

#include "engine/base/text_encoding.h"
#include "engine/kana/kana_legends.h"
#include "engine/kana/kana_line.h"

namespace {

std::size_t Utf8Length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

}  // namespace

void CKanaJudge::Begin(std::string_view answer) {
    Take(ReadKanaLine(answer));
}

void CKanaJudge::BeginPair(std::string_view question, std::string_view answer) {
    Take(ReadKanaLine(answer, question, m_encoding));
}

void CKanaJudge::Take(const std::optional<std::u32string>& kana) {
    m_strokes.clear();
    m_nTyped = 0;
    m_strLine.clear();
    m_strTyped.clear();
    if (!kana) {
        return;
    }
    for (const char32_t c : *kana) {
        const KanaStrokes strokes = StrokesOfKana(c);
        if (strokes.second == 0) {
            m_strokes.push_back({strokes.first, false, c});
        } else {
            m_strokes.push_back({strokes.first, false, KanaOfKeystroke(strokes.first)});
            m_strokes.push_back({strokes.second, true, c});
        }
        AppendUtf8(m_strLine, c);
    }
    // Room for the whole line, so that typing never allocates.
    m_strTyped.reserve(m_strLine.size());
}

char CKanaJudge::CharacterOf(const KeyMessage& msg, bool shiftDown) const {
    return KanaKeystroke(msg.wParam, shiftDown);
}

bool CKanaJudge::Type(char keystroke) {
    if (m_nTyped == m_strokes.size() || m_strokes[m_nTyped].keystroke != keystroke) {
        return false;
    }
    const Stroke& stroke = m_strokes[m_nTyped];
    if (stroke.bMark) {
        const char32_t base = m_strokes[m_nTyped - 1].shown;
        for (std::size_t i = 0; i < Utf8Length(base); ++i) {
            m_strTyped.pop_back();
        }
    }
    AppendUtf8(m_strTyped, stroke.shown);
    ++m_nTyped;
    return true;
}

bool CKanaJudge::IsComplete() const {
    return m_nTyped == m_strokes.size();
}

std::string CKanaJudge::Spelling() const {
    return m_strLine;
}

char CKanaJudge::Due() const {
    return m_nTyped < m_strokes.size() ? m_strokes[m_nTyped].keystroke : '\0';
}

const CKeyLegends* CKanaJudge::KeyLegends() const {
    return &KanaKeyLegends();
}

// A kana keystroke is a physical key, not a character of the legends shown.
KeyStroke CKanaJudge::DueStroke([[maybe_unused]] const CKeyLegends& shown) const {
    return KanaGuideStroke(Due());
}
