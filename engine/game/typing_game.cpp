#include "engine/game/typing_game.h"

#include <algorithm>
#include <utility>

#include "engine/base/message_box_style.h"
#include "engine/base/question_file.h"
#include "engine/game/game_judge.h"
#include "engine/game/kana_pair_filter.h"
#include "engine/game/lesson_pair_source.h"
#include "engine/game/practice_weights.h"
#include "engine/game/random_pair_source.h"
#include "engine/game/ranking.h"
#include "engine/game/score_sheet.h"
#include "engine/game/timed_pair_source.h"
#include "engine/game/weighted_pair_source.h"
#include "engine/judge/strict_judge.h"
#include "engine/kana/kana_line.h"
#include "engine/lessons/course.h"
#include "engine/lessons/lesson_option.h"
#include "engine/timed/timed_score.h"
#include "engine/timed/written_characters.h"

namespace {

// The clock step is a double constant; the sum is rounded back to the float clock each tick,
// which is what makes 600 ticks read 59.999657.
constexpr double kClockStep = 0.1;
constexpr std::int32_t kTicksPerSecond = 10;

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

constexpr std::string_view kNoKanaPairText = "かな入力で出題できる問題がありません。";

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
    if (m_record.m_bPlaying != 0) {
        return;
    }
    const std::string lesson = ReadCurrentLesson(m_paths.settings);
    const JudgingOptions options = GameJudging(ReadJudgingOptions(m_paths.settings));
    std::optional<GameQuestions> questions =
        lesson.empty() ? FileQuestions(options.mode) : LessonQuestions(lesson, options.mode);
    if (questions) {
        StartGame(std::move(*questions), options);
    }
}

// A practice game works on the weak keys of the question file, whatever the lesson.
void CTypingGame::OnPracticeStart(std::string_view weakKeys) {
    if (m_record.m_bPlaying != 0) {
        return;
    }
    const JudgingOptions options = GameJudging(ReadJudgingOptions(m_paths.settings));
    if (std::optional<GameQuestions> questions = PracticeQuestions(options.mode, weakKeys)) {
        StartGame(std::move(*questions), options);
    }
}

void CTypingGame::OnDrillStart(GameQuestions questions) {
    if (m_record.m_bPlaying != 0 || questions.source == nullptr ||
        questions.source->Questions() < 1) {
        return;
    }
    StartGame(std::move(questions), GameJudging(ReadJudgingOptions(m_paths.settings)));
}

void CTypingGame::StartGame(GameQuestions questions, const JudgingOptions& options) {
    m_pSource = std::move(questions.source);
    m_options = options;
    m_pJudge = MakeGameJudge(m_options, questions.encoding);
    m_encoding = questions.encoding;
    m_record.m_pszLines = std::move(questions.lines);
    m_record.m_nLines = static_cast<std::int32_t>(m_record.m_pszLines.size());
    m_record.m_nAsked = 0;
    m_record.m_bPlaying = 1;
    m_record.m_nMaxQ = m_pSource->Questions();
    m_record.m_nRemain = m_record.m_nMaxQ;
    // A lesson's keys a minute measure typing, not reading the first question.
    m_bClockWaits = IsLesson();
    m_pFinished->keys.Clear();
    m_pFinished->keyTimes.Clear();
    m_nClockTicks = 0;
    m_nTimedCharacters = 0;
    m_pFinished->questionTimes.clear();
    m_askedLines.clear();
    m_pFinished->startedAt = m_pSink != nullptr ? m_pSink->GameStartTime() : std::string();
    NextQuestion();
    m_frontEnd.SetClockTimer();
    // The whole time is on screen before the first key starts it.
    if (IsTimed()) {
        m_frontEnd.DrawClock();
    }
}

std::optional<std::pair<QuestionLoad, std::vector<std::int32_t>>> CTypingGame::LoadTypeablePairs() {
    QuestionLoad load = LoadQuestionLines(m_paths.questions, kGameLineCapacity);
    std::vector<std::int32_t> typeable;
    if (load.status == LoadStatus::Ok) {
        typeable = TypeablePairs(load.lines);
    }
    // Without one pair that can be typed there is nothing to ask, which is the same to the
    // player as a file that cannot be read; a pair no key completes would never end the game.
    if (typeable.empty()) {
        m_frontEnd.ShowMessageBox("問題ファイル読み込み失敗", MB_ICONWARNING);
        return std::nullopt;
    }
    return std::make_pair(std::move(load), std::move(typeable));
}

std::optional<GameQuestions> CTypingGame::FileQuestions(JudgingMode mode) {
    auto loaded = LoadTypeablePairs();
    if (!loaded) {
        return std::nullopt;
    }
    auto& [load, typeable] = *loaded;
    std::unique_ptr<IQuestionSource> source =
        std::make_unique<CRandomPairSource>(std::move(typeable), m_nFreeMaxQ);
    if (mode == JudgingMode::Kana) {
        auto filter = std::make_unique<CKanaPairFilter>(std::move(source), load.lines);
        if (!filter->Start(load.lines)) {
            m_frontEnd.ShowMessageBox(kNoKanaPairText, MB_ICONWARNING);
            return std::nullopt;
        }
        source = std::move(filter);
    }
    return GameQuestions{std::move(load.lines), load.encoding, std::move(source)};
}

std::optional<GameQuestions> CTypingGame::PracticeQuestions(JudgingMode mode,
                                                            std::string_view weakKeys) {
    auto loaded = LoadTypeablePairs();
    if (!loaded) {
        return std::nullopt;
    }
    auto& [load, typeable] = *loaded;
    CWeightedPairSource::Weigh weigh = [weakKeys](std::string_view, std::string_view answer) {
        return PairWeight(answer, weakKeys);
    };
    if (mode == JudgingMode::Kana) {
        if (!CKanaReadings(load.lines).ReadsAny(typeable, load.lines)) {
            m_frontEnd.ShowMessageBox(kNoKanaPairText, MB_ICONWARNING);
            return std::nullopt;
        }
        // The weak keys are keystrokes: a pair weighs by those of its kana line, and one
        // without a kana line is never drawn.
        weigh = [weakKeys, encoding = load.encoding](std::string_view question,
                                                     std::string_view answer) {
            const std::optional<std::string> keystrokes =
                ReadKanaKeystrokes(answer, question, encoding);
            return keystrokes ? PairWeight(*keystrokes, weakKeys) : 0u;
        };
    }
    auto source =
        std::make_unique<CWeightedPairSource>(std::move(typeable), load.lines, weigh, m_nFreeMaxQ);
    return GameQuestions{std::move(load.lines), load.encoding, std::move(source)};
}

std::optional<GameQuestions> CTypingGame::LessonQuestions(const std::string& name,
                                                          JudgingMode mode) {
    m_lesson.Load(name, m_paths.lessons, m_paths.settings.parent_path());
    LessonFile& file = m_lesson.File();
    // The question file is not the one gone, so its failure would send the player looking in
    // the wrong place.
    if (file.status == LessonStatus::Missing) {
        LeaveLesson("レッスン「" + name + "」のファイルがありません。");
        return std::nullopt;
    }
    if (file.status != LessonStatus::Ok || file.typeablePairs.empty()) {
        m_frontEnd.ShowMessageBox("問題ファイル読み込み失敗", MB_ICONWARNING);
        return std::nullopt;
    }
    std::unique_ptr<IQuestionSource> source;
    if (file.header.timeLimit > 0) {
        source = std::make_unique<CTimedPairSource>(m_lesson);
    } else {
        source = std::make_unique<CLessonPairSource>(m_lesson);
    }
    GameQuestions questions{std::move(file.lines), file.encoding, std::move(source)};
    if (mode == JudgingMode::Kana) {
        auto filter =
            std::make_unique<CKanaPairFilter>(std::move(questions.source), questions.lines);
        if (!filter->Start(questions.lines)) {
            UseLessonForJudging(name);
            return std::nullopt;
        }
        questions.source = std::move(filter);
    }
    return questions;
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
        return IsLesson() ? &m_lesson.File() : nullptr;
    }
    const std::string name = ReadCurrentLesson(m_paths.settings);
    if (name.empty()) {
        return nullptr;
    }
    m_lesson.Refresh(name, m_paths.lessons, m_paths.settings.parent_path());
    return &m_lesson.File();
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
    if (m_pSource->TimeLimit() == 0 && m_record.m_nAsked == m_record.m_nMaxQ) {
        EndGame();
        return;
    }
    m_record.m_nIndex = m_pSource->NextPair(m_record.m_pszLines, m_random) * 2;
    m_pJudge->BeginPair(QuestionLine(), AnswerLine());
    m_frontEnd.DrawQuestion();
    m_record.m_nAsked += 1;
    m_fQuestionStart = m_record.m_fTime;
    m_nQuestionMissStart = m_record.m_nMiss;
    m_lastAcceptedTick.reset();
    m_bDueMissed = false;
}

void CTypingGame::AcceptKey(unsigned char key) {
    m_pFinished->keys.Hit(key);
    if (m_lastAcceptedTick) {
        m_pFinished->keyTimes.Add(key, m_nClockTicks - *m_lastAcceptedTick, m_bDueMissed);
    }
    m_lastAcceptedTick = m_nClockTicks;
    m_bDueMissed = false;
}

void CTypingGame::FinishQuestion() {
    AcceptKey(kEnterCharacter);
    m_pFinished->questionTimes.push_back(
        {{}, {}, m_record.m_fTime - m_fQuestionStart, m_record.m_nMiss - m_nQuestionMissStart});
    m_askedLines.push_back(m_record.m_nIndex);
    if (m_pSource->Scoring() == TimedScoring::Exam) {
        m_nTimedCharacters += WrittenCharacters(QuestionLine(), m_encoding);
    }
}

void CTypingGame::EndOnTime() {
    // The game lasted its limit to the tick, which the float clock's sum would read a hair short.
    m_record.m_fTime = static_cast<float>(m_pSource->TimeLimit());
    if (m_pSource->Scoring() == TimedScoring::Exam) {
        m_nTimedCharacters += TypedShare(WrittenCharacters(QuestionLine(), m_encoding),
                                         m_pJudge->Typed().size(), m_pJudge->Spelling().size());
    }
    EndGame();
}

void CTypingGame::EndGame() {
    const std::int32_t timeLimit = m_pSource->TimeLimit();
    // A game on the clock counts the questions it answered; the one the time cut off is not.
    const std::int32_t questions =
        timeLimit > 0 ? static_cast<std::int32_t>(m_askedLines.size()) : m_record.m_nMaxQ;
    ScoreSheet sheet =
        ComputeScoreSheet(m_record.m_fTime, m_record.m_nMiss, m_record.m_nHit, questions);
    const CLessonRun* lesson = m_pSource->Lesson();
    // A lesson has targets of its own instead of a grade.
    if (lesson != nullptr) {
        sheet.bRanked = false;
        sheet.nGrade = 0;
    }
    m_pFinished->timed = TimedResult{};
    if (timeLimit > 0) {
        m_pFinished->timed = ScoreTimedGame(timeLimit, m_pSource->Scoring(), m_record.m_nHit,
                                            m_record.m_nMiss, m_nTimedCharacters);
        m_frontEnd.ShowTimedResult(sheet, m_pFinished->timed);
    } else {
        m_frontEnd.ShowResult(sheet);
    }
    FillFinishedGame(sheet);
    m_outcome = GameOutcome::Unranked;
    // A timed lesson is scored against itself, its own best games, not against targets.
    if (lesson != nullptr && timeLimit == 0) {
        LessonOutcome outcome = lesson->Outcome(sheet.fAccuracy, m_pFinished->kpm);
        m_outcome = outcome.passed ? GameOutcome::LessonPassed : GameOutcome::LessonFailed;
        m_pFinished->lessonPassed = outcome.passed;
        if (outcome.passed && m_pProgress != nullptr) {
            if (const std::optional<LessonChoice> next = m_pProgress->NextLesson(lesson->Name())) {
                outcome.next = next->title;
                // Space after a pass goes on with the course; after a fail it plays the same
                // lesson again.
                outcome.nextIsCurrent = WriteCurrentLesson(m_paths.settings, next->name);
            }
        }
        m_frontEnd.ShowLessonResult(outcome);
    }
    ProfileWrite rankingWrite = ProfileWrite::Declined;
    if (m_record.m_nMaxQ == kRankedQuestions && m_pSource->Ranks()) {
        m_outcome = GameOutcome::Ranked;
        // Stored first and drawn afterwards, so no window runs while the profile is locked.
        const RankingMerge merge =
            UpdateStoredRanking(m_paths.settings, sheet.nTotal, ScoreSection(m_options.mode));
        m_frontEnd.DrawRanking(merge.place, merge.TopFive());
        rankingWrite = merge.write;
    }
    m_record.m_bPlaying = 0;
    m_frontEnd.KillClockTimer();
    m_record.m_nHit = 0;
    m_record.m_nMiss = 0;
    // Swapping with an empty vector gives the memory back, not only the strings.
    std::vector<std::string>().swap(m_record.m_pszLines);
    m_pSource.reset();
    // Nothing is typed between games.
    m_pJudge->Begin({});
    m_record.m_nLines = 0;
    m_record.m_nIndex = 0;
    m_record.m_nMaxQ = m_nFreeMaxQ;
    // The next game's full count. The Enter that ended the game takes nothing off it, so no
    // count, not even the largest one, has to go one above itself first.
    m_record.m_nRemain = m_record.m_nMaxQ;
    m_record.m_fTime = 0.0f;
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
    const CLessonRun* lesson = m_pSource->Lesson();
    finished.seconds = m_record.m_fTime;
    finished.questions = sheet.nQuestions;
    finished.hits = m_record.m_nHit;
    finished.misses = m_record.m_nMiss;
    finished.accuracy = sheet.fAccuracy;
    finished.kpm = KeysPerMinute(m_record.m_nHit, m_record.m_fTime);
    finished.score = sheet.nTotal;
    finished.practice = m_pSource->IsPractice();
    // A practice game favours the player's weak keys, so its score says less than a usual one;
    // a lesson's lines are drills, not the player's questions.
    finished.grade = sheet.bRanked && m_pSource->Ranks() ? sheet.nGrade : 0;
    finished.lesson = lesson != nullptr ? lesson->Name() : std::string(m_pSource->StoredLesson());
    finished.lessonPassed = false;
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
    m_nClockTicks += 1;
    m_frontEnd.DrawClock();
    const std::int32_t timeLimit = m_pSource->TimeLimit();
    if (timeLimit > 0 && m_nClockTicks >= timeLimit * kTicksPerSecond) {
        EndOnTime();
    }
}

double CTypingGame::SecondsLeft() const {
    const std::int32_t timeLimit = m_pSource != nullptr ? m_pSource->TimeLimit() : 0;
    return static_cast<double>(std::max(timeLimit * kTicksPerSecond - m_nClockTicks, 0)) /
           kTicksPerSecond;
}

KeyOutcome CTypingGame::PreTranslateMessage(const KeyMessage& msg) {
    if (msg.message != WM_KEYDOWN) {
        return KeyOutcome::Ignored;
    }
    const std::uint32_t key = msg.wParam;
    if (key == VK_SHIFT) {
        return KeyOutcome::Ignored;
    }
    if (key == VK_SPACE && m_record.m_bPlaying == 0) {
        m_frontEnd.SendStartCommand();
        return KeyOutcome::Start;
    }
    if (m_record.m_bPlaying == 0) {
        return KeyOutcome::Ignored;
    }
    m_bClockWaits = false;
    if (key == VK_RETURN && m_pJudge->IsComplete()) {
        FinishQuestion();
        NextQuestion();
        if (m_record.m_bPlaying == 0) {
            return KeyOutcome::Finished;
        }
        m_record.m_nRemain -= 1;
        return KeyOutcome::Answered;
    }
    const char c = m_pJudge->CharacterOf(msg, m_frontEnd.IsShiftDown());
    if (!m_pJudge->Type(c)) {
        // Past the whole line only Enter is due.
        const char due = m_pJudge->Due();
        m_pFinished->keys.Miss(due == '\0' ? kEnterCharacter : static_cast<unsigned char>(due),
                               static_cast<unsigned char>(c));
        m_frontEnd.DrawTyped(m_pJudge->Typed(), true);
        m_record.m_nMiss += 1;
        m_bDueMissed = true;
        m_frontEnd.Beep(100, 100);
        return KeyOutcome::Miss;
    }
    // A hit is the character that was due.
    AcceptKey(static_cast<unsigned char>(c));
    m_record.m_nHit += 1;
    m_frontEnd.DrawTyped(m_pJudge->Typed(), false);
    if (m_pJudge->SpellingFollowsKeys()) {
        m_frontEnd.DrawAnswer(m_pJudge->Spelling());
    }
    return KeyOutcome::Hit;
}

const std::string& CTypingGame::QuestionLine() const {
    const auto index = static_cast<std::size_t>(m_record.m_nIndex);
    return index < m_record.m_pszLines.size() ? m_record.m_pszLines[index] : EmptyLine();
}

const std::string& CTypingGame::AnswerLine() const {
    const auto index = static_cast<std::size_t>(m_record.m_nIndex) + 1;
    return index < m_record.m_pszLines.size() ? m_record.m_pszLines[index] : EmptyLine();
}
