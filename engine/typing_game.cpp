#include "engine/typing_game.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/kana/kana_judge.h"
#include "engine/kana/kana_line.h"
#include "engine/key_tables.h"
#include "engine/lessons/course.h"
#include "engine/lessons/lesson_option.h"
#include "engine/message_box_style.h"
#include "engine/practice_weights.h"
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

// Room for the questions of a usual game, reserved once; a hand-edited huge MAX_Q grows the
// list question by question instead of reserving it all up front.
constexpr std::size_t kReservedQuestions = 1000;

// The judging mode as the history names it.
const char* ModeName(JudgingMode mode) {
    switch (mode) {
        case JudgingMode::Romaji:
            return "romaji";
        case JudgingMode::Kana:
            return kKanaMode;
        default:
            return kStrictMode;
    }
}

std::string_view ScoreSection(JudgingMode mode) {
    switch (mode) {
        case JudgingMode::Romaji:
            return kRomajiScoreSection;
        case JudgingMode::Kana:
            return kKanaScoreSection;
        default:
            return kScoreSection;
    }
}

// In a kana game the weak keys are keystrokes: a pair weighs by those of its kana line, and one
// without a kana line is never drawn.
std::uint32_t KanaPairWeight(std::string_view question, std::string_view answer,
                             TextEncoding encoding, std::string_view weakKeys) {
    const std::optional<std::string> keystrokes = ReadKanaKeystrokes(answer, question, encoding);
    return keystrokes ? PairWeight(*keystrokes, weakKeys) : 0;
}

const std::string& EmptyLine() {
    static const std::string empty;
    return empty;
}

}  // namespace

CTypingGame::CTypingGame(IGameFrontEnd& frontEnd, RandomSource random, GamePaths paths,
                         IFinishedGameSink* sink)
    : m_frontEnd(frontEnd),
      m_random(std::move(random)),
      m_paths(std::move(paths)),
      m_pSink(sink),
      m_pJudge(std::make_unique<CStrictJudge>()),
      m_pFinished(std::make_unique<FinishedGame>()) {
    const std::int32_t maxQ = ReadMaxQ(m_paths.settings);
    // A hand-edited count below one would end no game; the default count keeps it playable.
    m_record.m_nMaxQ = maxQ < 1 ? kDefaultMaxQ : maxQ;
    m_nFreeMaxQ = m_record.m_nMaxQ;
    m_record.m_nRemain = m_record.m_nMaxQ;
    const std::size_t reserved =
        std::min(static_cast<std::size_t>(m_record.m_nMaxQ), kReservedQuestions);
    m_pFinished->questionTimes.reserve(reserved);
    m_askedLines.reserve(reserved);
}

CTypingGame::~CTypingGame() = default;

void CTypingGame::OnTypingStart() {
    StartGame(false, {});
}

void CTypingGame::OnPracticeStart(std::string_view weakKeys) {
    StartGame(true, weakKeys);
}

void CTypingGame::StartGame(bool practice, std::string_view weakKeys) {
    if (m_record.m_bPlaying != 0) {
        return;
    }
    // A practice game works on the weak keys of the question file, whatever the lesson.
    const std::string lesson = practice ? std::string() : ReadCurrentLesson(m_paths.settings);
    QuestionLoad load;
    const JudgingOptions options = GameJudging(ReadJudgingOptions(m_paths.settings));
    std::vector<std::int32_t> typeable;
    if (!lesson.empty()) {
        LoadLesson(lesson, load, typeable);
        // The question file is not the one gone, so its failure would send the player looking
        // in the wrong place.
        if (m_lesson.File().status == LessonStatus::Missing) {
            LeaveLesson("レッスン「" + lesson + "」のファイルがありません。");
            return;
        }
    } else {
        load = LoadQuestionLines(m_paths.questions, kGameLineCapacity);
    }
    if (lesson.empty() && load.status == LoadStatus::Ok) {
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
    if (options.mode == JudgingMode::Kana && !FindKanaPair(load.lines, typeable)) {
        if (lesson.empty()) {
            m_frontEnd.ShowMessageBox("かな入力で出題できる問題がありません。", MB_ICONWARNING);
        } else {
            UseLessonForJudging(lesson);
        }
        return;
    }
    m_options = options;
    m_pKanaJudge = nullptr;
    if (m_options.mode == JudgingMode::Kana) {
        auto kana = std::make_unique<CKanaJudge>(load.encoding);
        m_pKanaJudge = kana.get();
        m_pJudge = std::move(kana);
    } else if (m_options.mode == JudgingMode::Romaji) {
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
    m_bLesson = !lesson.empty();
    // A lesson's keys a minute measure typing, not reading the first question.
    m_bClockWaits = m_bLesson;
    // The lesson's own count, for this game only.
    if (m_bLesson) {
        m_record.m_nMaxQ = m_lesson.File().Questions();
        m_record.m_nRemain = m_record.m_nMaxQ;
        // A lesson asks its pairs in its own order, so a kana game keeps from the start only
        // those the kana judge can ask.
        if (m_pKanaJudge != nullptr) {
            m_kanaPairs.Reset(m_lesson.File().typeablePairs.size());
            m_kanaPairs.DropRefused(m_lesson.File().typeablePairs, m_record.m_pszLines);
        }
    }
    m_bPractice = practice;
    m_practiceWeights.clear();
    if (practice) {
        // Weighed over the pairs that can be asked, in the same order as m_typeablePairs.
        const std::vector<std::uint32_t> weights = PracticeWeights(m_record.m_pszLines, weakKeys);
        m_practiceWeights.reserve(m_typeablePairs.size());
        for (const std::int32_t pair : m_typeablePairs) {
            const auto index = static_cast<std::size_t>(pair);
            m_practiceWeights.push_back(m_pKanaJudge != nullptr
                                            ? KanaPairWeight(m_record.m_pszLines[index * 2],
                                                             m_record.m_pszLines[index * 2 + 1],
                                                             m_encoding, weakKeys)
                                            : weights[index]);
        }
    }
    m_pFinished->keys.Clear();
    m_pFinished->questionTimes.clear();
    m_askedLines.clear();
    m_pFinished->startedAt = m_pSink != nullptr ? m_pSink->GameStartTime() : std::string();
    NextQuestion();
    m_frontEnd.SetClockTimer();
}

void CTypingGame::LoadLesson(const std::string& name, QuestionLoad& load,
                             std::vector<std::int32_t>& typeable) {
    m_lesson.Load(name, m_paths.lessons, m_paths.settings.parent_path());
    LessonFile& file = m_lesson.File();
    if (file.status != LessonStatus::Ok) {
        return;
    }
    load.status = LoadStatus::Ok;
    load.encoding = file.encoding;
    load.lines = std::move(file.lines);
    typeable = file.typeablePairs;
}

void CTypingGame::LeaveLesson(const std::string& why) {
    WriteCurrentLesson(m_paths.settings, "");
    m_frontEnd.ShowMessageBox(why + "自由練習にします。", MB_ICONWARNING);
}

void CTypingGame::UseLessonForJudging(const std::string& lesson) {
    const std::optional<LessonChoice> choice =
        m_pProgress != nullptr ? m_pProgress->LessonForJudging(lesson) : std::nullopt;
    if (!choice || !WriteCurrentLesson(m_paths.settings, choice->name)) {
        LeaveLesson("かな入力で出題できるレッスンがありません。");
        return;
    }
    m_frontEnd.ShowMessageBox(CourseSwitchText(LessonCourse::Kana, choice->title),
                              MB_ICONINFORMATION);
}

const LessonFile* CTypingGame::CurrentLesson() {
    // The running game plays from the loaded lesson, which must not change under it.
    if (m_record.m_bPlaying != 0) {
        return m_bLesson ? &m_lesson.File() : nullptr;
    }
    const std::string name = ReadCurrentLesson(m_paths.settings);
    if (name.empty()) {
        return nullptr;
    }
    m_lesson.Refresh(name, m_paths.lessons, m_paths.settings.parent_path());
    return &m_lesson.File();
}

bool CTypingGame::FindKanaPair(const std::vector<std::string>& lines,
                               const std::vector<std::int32_t>& typeable) {
    m_kanaPairs.Reset(typeable.size());
    for (std::size_t i = 0; i < typeable.size(); ++i) {
        if (m_kanaPairs.Reads(i, lines[static_cast<std::size_t>(typeable[i]) * 2 + 1])) {
            return true;
        }
    }
    return false;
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
    m_record.m_nIndex = PickPair();
    m_pJudge->BeginPair(QuestionLine(), AnswerLine());
    m_frontEnd.DrawQuestion();
    m_record.m_nAsked += 1;
    m_fQuestionStart = m_record.m_fTime;
    m_nQuestionMissStart = m_record.m_nMiss;
}

std::int32_t CTypingGame::PickPair() {
    if (m_bLesson) {
        return m_lesson.NextPair(m_random()) * 2;
    }
    if (m_bPractice) {
        const std::uint32_t total =
            std::accumulate(m_practiceWeights.begin(), m_practiceWeights.end(), 0u);
        return m_typeablePairs[PickWeighted(m_practiceWeights, m_random() % total)] * 2;
    }
    // The draw is taken over two slots a pair, as over the lines of a file of whole pairs, so
    // that a file whose pairs can all be typed is asked in the same order as it always was.
    const auto slots = static_cast<std::uint32_t>(m_typeablePairs.size() * 2);
    const std::uint32_t pick = m_random() % slots / 2;
    const std::int32_t line = m_typeablePairs[pick] * 2;
    if (m_pKanaJudge == nullptr ||
        m_kanaPairs.Reads(pick, m_record.m_pszLines[static_cast<std::size_t>(line) + 1])) {
        return line;
    }
    // A kana game that draws a pair it cannot ask draws from then on over those it can, so that
    // each of them stays as likely as the others; the start made sure there is one.
    m_kanaPairs.DropRefused(m_typeablePairs, m_record.m_pszLines);
    return PickPair();
}

void CTypingGame::FinishQuestion() {
    m_pFinished->keys.Hit(kEnterCharacter);
    m_pFinished->questionTimes.push_back(
        {{}, {}, m_record.m_fTime - m_fQuestionStart, m_record.m_nMiss - m_nQuestionMissStart});
    m_askedLines.push_back(m_record.m_nIndex);
}

void CTypingGame::EndGame() {
    ScoreSheet sheet =
        ComputeScoreSheet(m_record.m_fTime, m_record.m_nMiss, m_record.m_nHit, m_record.m_nMaxQ);
    // A lesson has targets of its own instead of a grade.
    if (m_bLesson) {
        sheet.bRanked = false;
        sheet.nGrade = 0;
    }
    m_frontEnd.ShowResult(sheet);
    FillFinishedGame(sheet);
    if (m_bLesson) {
        LessonOutcome outcome = m_lesson.Outcome(sheet.fAccuracy, m_pFinished->kpm);
        if (outcome.passed && m_pProgress != nullptr) {
            if (const std::optional<LessonChoice> next = m_pProgress->NextLesson(m_lesson.Name())) {
                outcome.next = next->title;
                // Space after a pass goes on with the course; after a fail it plays the same
                // lesson again.
                outcome.nextIsCurrent = WriteCurrentLesson(m_paths.settings, next->name);
            }
        }
        m_frontEnd.ShowLessonResult(outcome);
    }
    ProfileWrite rankingWrite = ProfileWrite::Declined;
    // A practice game favours the player's weak keys, so its score says less than a usual one;
    // a lesson's lines are drills, not the player's questions.
    if (m_record.m_nMaxQ == kRankedQuestions && !m_bPractice && !m_bLesson) {
        // Stored first and drawn afterwards, so no window runs while the profile is locked.
        const RankingMerge merge =
            UpdateStoredRanking(m_paths.settings, sheet.nTotal, ScoreSection(m_options.mode));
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
    m_kanaPairs.Release();
    m_record.m_nLines = 0;
    m_record.m_nIndex = 0;
    m_record.m_nMaxQ = m_nFreeMaxQ;
    // The next game's full count. The Enter that ended the game takes nothing off it, so no
    // count, not even the largest one, has to go one above itself first.
    m_record.m_nRemain = m_record.m_nMaxQ;
    m_record.m_fTime = 0.0f;
    m_bPractice = false;
    m_bLesson = false;
    // Handed over before any box opens its own event loop: a game started from within that loop
    // would replace the finished game before it was stored.
    if (m_pSink != nullptr) {
        m_pSink->OnGameFinished(*m_pFinished);
    }
    // Told only now that the game is over: the clock must not tick on under the box.
    if (rankingWrite == ProfileWrite::Failed || rankingWrite == ProfileWrite::Busy) {
        m_frontEnd.ReportRankingNotStored(rankingWrite);
    }
}

void CTypingGame::FillFinishedGame(const ScoreSheet& sheet) {
    FinishedGame& finished = *m_pFinished;
    finished.seconds = m_record.m_fTime;
    finished.questions = m_record.m_nMaxQ;
    finished.hits = m_record.m_nHit;
    finished.misses = m_record.m_nMiss;
    finished.accuracy = sheet.fAccuracy;
    finished.kpm = KeysPerMinute(m_record.m_nHit, m_record.m_fTime);
    finished.score = sheet.nTotal;
    finished.practice = m_bPractice;
    finished.grade = sheet.bRanked && !m_bPractice && !m_bLesson ? sheet.nGrade : 0;
    finished.lesson = m_bLesson ? m_lesson.Name() : std::string();
    finished.mode = ModeName(m_options.mode);
    finished.encoding = m_encoding;
    for (std::size_t question = 0; question < m_askedLines.size(); ++question) {
        const auto line = static_cast<std::size_t>(m_askedLines[question]);
        finished.questionTimes[question].question =
            WholeCharacterPrefix(m_record.m_pszLines[line], m_encoding, kStoredLineBytes);
        finished.questionTimes[question].answer =
            WholeCharacterPrefix(m_record.m_pszLines[line + 1], m_encoding, kStoredLineBytes);
    }
}

void CTypingGame::OnClockTick() {
    // A tick already queued when the game ended must not start the next game's clock early.
    if (m_record.m_bPlaying == 0 || m_bClockWaits) {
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
    m_bClockWaits = false;
    if (key == VK_RETURN && m_pJudge->IsComplete()) {
        FinishQuestion();
        NextQuestion();
        s_strTyped.clear();
        if (m_record.m_bPlaying != 0) {
            m_record.m_nRemain -= 1;
        }
        return;
    }
    const char c = KeyCharacterOf(msg);
    if (!m_pJudge->Type(c)) {
        // Past the whole line only Enter is due.
        const char due = m_pJudge->Due();
        m_pFinished->keys.Miss(due == '\0' ? kEnterCharacter : static_cast<unsigned char>(due),
                               static_cast<unsigned char>(c));
        m_frontEnd.DrawTyped(Typed(), true);
        m_record.m_nMiss += 1;
        m_frontEnd.Beep(100, 100);
        return;
    }
    // A hit is the character that was due.
    m_pFinished->keys.Hit(static_cast<unsigned char>(c));
    // The kana judge keeps the typed kana itself.
    if (m_pKanaJudge == nullptr) {
        s_strTyped.push_back(c);
    }
    m_record.m_nHit += 1;
    m_frontEnd.DrawTyped(Typed(), false);
    if (m_options.mode == JudgingMode::Romaji) {
        m_frontEnd.DrawAnswer(m_pJudge->Spelling());
    }
}

char CTypingGame::KeyCharacterOf(const KeyMessage& msg) const {
    if (m_pKanaJudge != nullptr) {
        return KanaKeystroke(msg.wParam, m_frontEnd.IsShiftDown());
    }
    if (m_options.bLayout && msg.chLayout >= ' ' && msg.chLayout <= '~') {
        return msg.chLayout;
    }
    return KeyCharacter(msg.wParam, m_frontEnd.IsShiftDown());
}

const std::string& CTypingGame::Typed() const {
    return m_pKanaJudge != nullptr ? m_pKanaJudge->Typed() : s_strTyped;
}

const std::string& CTypingGame::QuestionLine() const {
    const auto index = static_cast<std::size_t>(m_record.m_nIndex);
    return index < m_record.m_pszLines.size() ? m_record.m_pszLines[index] : EmptyLine();
}

const std::string& CTypingGame::AnswerLine() const {
    const auto index = static_cast<std::size_t>(m_record.m_nIndex) + 1;
    return index < m_record.m_pszLines.size() ? m_record.m_pszLines[index] : EmptyLine();
}
