#include "engine/typing_game.h"

#include <utility>

#include "engine/key_tables.h"
#include "engine/message_box_style.h"
#include "engine/question_file.h"
#include "engine/ranking.h"
#include "engine/romaji/romaji_judge.h"
#include "engine/score_sheet.h"
#include "engine/strict_judge.h"
#include "engine/typeable_text.h"

namespace {

// The clock step is a double constant; the sum is rounded back to the float clock each tick,
// which is what makes 600 ticks read 59.999657.
constexpr double kClockStep = 0.1;

const std::string& EmptyLine() {
    static const std::string empty;
    return empty;
}

}  // namespace

CTypingGame::CTypingGame(IGameFrontEnd& frontEnd, RandomSource random, GamePaths paths)
    : m_frontEnd(frontEnd),
      m_random(std::move(random)),
      m_paths(std::move(paths)),
      m_pJudge(std::make_unique<CStrictJudge>()) {
    const std::int32_t maxQ = ReadMaxQ(m_paths.settings);
    // A hand-edited count below one would end no game; the default count keeps it playable.
    m_record.m_nMaxQ = maxQ < 1 ? kDefaultMaxQ : maxQ;
    m_record.m_nRemain = m_record.m_nMaxQ;
}

void CTypingGame::OnTypingStart() {
    if (m_record.m_bPlaying != 0) {
        return;
    }
    QuestionLoad load = LoadQuestionLines(m_paths.questions, kGameLineCapacity);
    std::vector<std::int32_t> typeable;
    if (load.status == LoadStatus::Ok) {
        typeable.reserve(load.lines.size() / 2);
        // Only complete pairs are picked: an unpaired last line has no answer to type.
        for (std::size_t answer = 1; answer < load.lines.size(); answer += 2) {
            if (FindUntypeableByte(load.lines[answer]) == std::string_view::npos) {
                typeable.push_back(static_cast<std::int32_t>(answer / 2));
            }
        }
    }
    // Without one pair that can be typed there is nothing to ask, which is the same to the
    // player as a file that cannot be read; a pair no key completes would never end the game.
    if (typeable.empty()) {
        m_frontEnd.ShowMessageBox("問題ファイル読み込み失敗", MB_ICONWARNING);
        return;
    }
    m_options = ReadJudgingOptions(m_paths.settings);
    if (m_options.mode == JudgingMode::Romaji) {
        m_pJudge = std::make_unique<CRomajiJudge>();
    } else {
        m_pJudge = std::make_unique<CStrictJudge>();
    }
    m_typeablePairs = std::move(typeable);
    m_encoding = load.encoding;
    m_record.m_pszLines = std::move(load.lines);
    m_record.m_nLines = static_cast<std::int32_t>(m_record.m_pszLines.size());
    m_record.m_nAsked = 0;
    m_record.m_bPlaying = 1;
    NextQuestion();
    m_frontEnd.SetClockTimer();
}

bool CTypingGame::OnUpdateTypingStart() const {
    return m_record.m_bPlaying == 0;
}

void CTypingGame::NextQuestion() {
    // Between games there are no lines to pick from and no game to end.
    if (m_record.m_bPlaying == 0) {
        return;
    }
    m_frontEnd.DrawTransition();
    if (m_record.m_nAsked == m_record.m_nMaxQ) {
        EndGame();
        return;
    }
    // The draw is taken over two slots a pair, as over the lines of a file of whole pairs, so
    // that a file whose pairs can all be typed is asked in the same order as it always was.
    const auto slots = static_cast<std::uint32_t>(m_typeablePairs.size() * 2);
    const std::uint32_t pick = m_random() % slots / 2;
    m_record.m_nIndex = m_typeablePairs[pick] * 2;
    m_pJudge->Begin(AnswerLine());
    m_frontEnd.DrawQuestion();
    m_record.m_nAsked += 1;
}

void CTypingGame::EndGame() {
    const ScoreSheet sheet =
        ComputeScoreSheet(m_record.m_fTime, m_record.m_nMiss, m_record.m_nHit, m_record.m_nMaxQ);
    m_frontEnd.ShowResult(sheet);
    ProfileWrite rankingWrite = ProfileWrite::Declined;
    if (m_record.m_nMaxQ == kRankedQuestions) {
        // Stored first and drawn afterwards, so no window runs while the profile is locked.
        const std::string_view section =
            m_options.mode == JudgingMode::Romaji ? kRomajiScoreSection : kScoreSection;
        const RankingMerge merge = UpdateStoredRanking(m_paths.settings, sheet.nTotal, section);
        m_frontEnd.DrawRanking(merge.place, merge.list[0], merge.list[1], merge.list[2],
                               merge.list[3], merge.list[4]);
        rankingWrite = merge.write;
    }
    m_record.m_bPlaying = 0;
    m_frontEnd.KillClockTimer();
    m_record.m_nHit = 0;
    m_record.m_nMiss = 0;
    // Swapping with an empty vector gives the memory back, not only the strings.
    std::vector<std::string>().swap(m_record.m_pszLines);
    std::vector<std::int32_t>().swap(m_typeablePairs);
    m_record.m_nLines = 0;
    m_record.m_nIndex = 0;
    // The next game's full count. The Enter that ended the game takes nothing off it, so no
    // count, not even the largest one, has to go one above itself first.
    m_record.m_nRemain = m_record.m_nMaxQ;
    m_record.m_fTime = 0.0f;
    // Told only now that the game is over: the clock must not tick on under the box.
    if (rankingWrite == ProfileWrite::Failed || rankingWrite == ProfileWrite::Busy) {
        m_frontEnd.ReportRankingNotStored(rankingWrite);
    }
}

void CTypingGame::OnClockTick() {
    // A tick already queued when the game ended must not start the next game's clock early.
    if (m_record.m_bPlaying == 0) {
        return;
    }
    m_record.m_fTime = static_cast<float>(static_cast<double>(m_record.m_fTime) + kClockStep);
    m_frontEnd.DrawClock();
}

void CTypingGame::PreTranslateMessage(const KeyMessage& msg) {
    if (msg.message != WM_KEYDOWN) {
        return;
    }
    const std::uint32_t key = msg.wParam;
    if (key == VK_SHIFT) {
        return;
    }
    if (key == VK_SPACE && m_record.m_bPlaying == 0) {
        m_frontEnd.SendStartCommand();
        return;
    }
    if (m_record.m_bPlaying == 0) {
        return;
    }
    if (key == VK_RETURN && m_pJudge->IsComplete()) {
        NextQuestion();
        s_strTyped.clear();
        if (m_record.m_bPlaying != 0) {
            m_record.m_nRemain -= 1;
        }
        return;
    }
    const char c = KeyCharacterOf(msg);
    if (!m_pJudge->Type(c)) {
        m_frontEnd.DrawTyped(s_strTyped, true);
        m_record.m_nMiss += 1;
        m_frontEnd.Beep(100, 100);
        return;
    }
    s_strTyped.push_back(c);
    m_record.m_nHit += 1;
    m_frontEnd.DrawTyped(s_strTyped, false);
    if (m_options.mode == JudgingMode::Romaji) {
        m_frontEnd.DrawAnswer(m_pJudge->Spelling());
    }
}

char CTypingGame::KeyCharacterOf(const KeyMessage& msg) const {
    if (m_options.bLayout && msg.chLayout >= ' ' && msg.chLayout <= '~') {
        return msg.chLayout;
    }
    return KeyCharacter(msg.wParam, m_frontEnd.IsShiftDown());
}

const std::string& CTypingGame::QuestionLine() const {
    const auto index = static_cast<std::size_t>(m_record.m_nIndex);
    return index < m_record.m_pszLines.size() ? m_record.m_pszLines[index] : EmptyLine();
}

const std::string& CTypingGame::AnswerLine() const {
    const auto index = static_cast<std::size_t>(m_record.m_nIndex) + 1;
    return index < m_record.m_pszLines.size() ? m_record.m_pszLines[index] : EmptyLine();
}
