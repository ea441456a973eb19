// The game: its state record, the question flow, the clock and the judging of key messages.
// It draws nothing itself and reads no clock: time comes from OnClockTick and chance from the
// random source handed in, so a recorded key sequence replays the same game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/finished_game.h"
#include "engine/base/finished_game_sink.h"
#include "engine/base/judging_options.h"
#include "engine/base/key_message.h"
#include "engine/base/question_file.h"
#include "engine/base/settings.h"
#include "engine/base/text_encoding.h"
#include "engine/game/game_front_end.h"
#include "engine/game/question_source.h"
#include "engine/judge/answer_judge.h"
#include "engine/lessons/lesson_progress.h"
#include "engine/lessons/lesson_run.h"

// The state of the game, under the names the rest of the program uses for it.
struct GameRecord {
    std::int32_t m_nRemain = 0;
    std::int32_t m_nMaxQ = 0;
    std::int32_t m_nAsked = 0;
    float m_fTime = 0.0f;
    std::int32_t m_nHit = 0;
    std::int32_t m_nMiss = 0;
    std::int32_t m_nIndex = 0;
    std::int32_t m_bPlaying = 0;
    std::int32_t m_nLines = 0;
    // The loaded lines of the question file, in file order; emptied at the end of every game.
    std::vector<std::string> m_pszLines;
};

// What one key-down did, as PreTranslateMessage judged it.
enum class KeyOutcome {
    // Not a key the game judges, or no game runs.
    Ignored,
    // Space between games: the start command was sent.
    Start,
    Hit,
    Miss,
    // Enter on a whole answer line brought the next question.
    Answered,
    // Enter on the last question's answer line ended the game.
    Finished,
};

// How the last game ended.
enum class GameOutcome {
    // No game has ended yet, or it was not of the ranked length, or its source ranks none.
    Unranked,
    // Merged into the ranking, whether it made a place or not.
    Ranked,
    LessonPassed,
    LessonFailed,
};

struct GamePaths {
    std::filesystem::path questions = kQuestionFilePath;
    std::filesystem::path settings = kSettingsFilePath;
    // The installed lessons, one folder per course.
    std::filesystem::path lessons = std::filesystem::path();
};

class CTypingGame {
  public:
    using RandomSource = RandomDraws;

    // Reads MAX_Q from the settings file; below 1 it is taken as the default. Every finished
    // game goes to the sink when one is given; it must outlive the game.
    CTypingGame(IGameFrontEnd& frontEnd, RandomSource random, GamePaths paths = {},
                IFinishedGameSink* sink = nullptr);
    ~CTypingGame();
    // The front end keeps a reference to the game and the game one to the front end.
    CTypingGame(const CTypingGame&) = delete;
    CTypingGame& operator=(const CTypingGame&) = delete;

    // Handler of the start command: loads the question file, or the current lesson, and
    // presents the first question.
    void OnTypingStart();
    // A practice game of the usual length: pairs whose answers hold the weak keys come more
    // often; it is judged and scored as usual but never ranked.
    void OnPracticeStart(std::string_view weakKeys);
    // A game of questions made by the caller, a drill's, judged with the current options.
    void OnDrillStart(GameQuestions questions);
    // Update handler of the start command: false (disabled) while a game runs.
    bool OnUpdateTypingStart() const;
    // The next question, or the results and the end of the game after the last one. Does
    // nothing between games.
    void NextQuestion();
    // One tick of the 100 ms game clock.
    void OnClockTick();
    // Judges one message addressed to the view. It never consumes the message.
    KeyOutcome PreTranslateMessage(const KeyMessage& msg);

    const GameRecord& Record() const { return m_record; }
    // The judging of the game that runs or ran last, read from the settings at its start.
    JudgingMode Mode() const { return m_options.mode; }
    // The judge of the game that runs or ran last: what the keys type, what is typed and what
    // is due.
    const IAnswerJudge& Judge() const { return *m_pJudge; }
    // Whether the keys type the characters the desktop's layout gives them, rather than the
    // JIS tables' or kana keystrokes.
    bool TypesLayoutCharacters() const { return m_pJudge->TypesLayoutCharacters(); }
    bool IsPractice() const { return m_pSource != nullptr && m_pSource->IsPractice(); }
    // The typed part of the current answer line, as the judge shows it.
    const std::string& Typed() const { return m_pJudge->Typed(); }
    // The pair on screen; only valid while a game runs.
    const std::string& QuestionLine() const;
    const std::string& AnswerLine() const;
    // How the loaded lines are to be decoded for the screen.
    TextEncoding Encoding() const { return m_encoding; }
    // The lesson kept as current in the settings, read when its name changed; none in free
    // practice. While a game runs, the lesson it plays.
    const LessonFile* CurrentLesson();
    bool IsLesson() const { return m_pSource != nullptr && m_pSource->Lesson() != nullptr; }
    // Whether the clock is to stop while a menu or another window is open: in a lesson game,
    // whose keys a minute are held against a target.
    bool ClockStopsForOtherWindows() const { return IsLesson(); }
    // Whether the game ends when its time runs out rather than after its questions.
    bool IsTimed() const { return m_pSource != nullptr && m_pSource->TimeLimit() > 0; }
    // The time a timed game has left, counted down from its limit by the clock's ticks.
    double SecondsLeft() const;
    // Asked for the next lesson when a lesson game is passed; it must outlive the game.
    void SetLessonProgress(ILessonProgress* progress) { m_pProgress = progress; }
    GameOutcome LastOutcome() const { return m_outcome; }

  private:
    // Takes the source, takes the judge and resets the record.
    void StartGame(GameQuestions questions, const JudgingOptions& options);
    // The questions of each way to start, or none when the start is refused (and the player
    // was told why).
    std::optional<GameQuestions> FileQuestions(JudgingMode mode);
    std::optional<GameQuestions> PracticeQuestions(JudgingMode mode, std::string_view weakKeys);
    std::optional<GameQuestions> LessonQuestions(const std::string& name, JudgingMode mode);
    // The question file's pairs that can be typed; none, with the message, when there are none.
    std::optional<std::pair<QuestionLoad, std::vector<std::int32_t>>> LoadTypeablePairs();
    // Makes free practice current instead of a lesson that cannot be asked, and says why.
    void LeaveLesson(const std::string& why);
    // Makes current the lesson of the course that kana input can play, in place of the named
    // one, and says so.
    void UseLessonForJudging(const std::string& lesson);

    // A key that was due came: counted, and timed from the key accepted before it.
    void AcceptKey(unsigned char key);
    void FinishQuestion();
    // The time ran out, whatever question is on screen: what of it was typed counts.
    void EndOnTime();
    void EndGame();
    void FillFinishedGame(const ScoreSheet& sheet);

    IGameFrontEnd& m_frontEnd;
    RandomSource m_random;
    GamePaths m_paths;
    IFinishedGameSink* m_pSink;
    GameRecord m_record;
    // Both are taken from the settings at each game start, so a running game keeps its judging
    // whatever the menu stores meanwhile.
    JudgingOptions m_options;
    std::unique_ptr<IAnswerJudge> m_pJudge;
    // The questions of the running game; none between games.
    std::unique_ptr<IQuestionSource> m_pSource;
    // Made once, so that counting a key never allocates.
    std::unique_ptr<FinishedGame> m_pFinished;
    // The line index of each question asked, reserved with the game: the question times get
    // their text only at the end, so that no question copies its lines while keys come.
    std::vector<std::int32_t> m_askedLines;
    float m_fQuestionStart = 0.0f;
    std::int32_t m_nQuestionMissStart = 0;
    // The game clock counted in whole ticks, so that a key's time is exact where the float
    // clock would round.
    std::int32_t m_nClockTicks = 0;
    // The characters of the questions' written form completed so far, for the exam's count.
    std::int32_t m_nTimedCharacters = 0;
    // The tick of the last key accepted in the current question; none before its first.
    std::optional<std::int32_t> m_lastAcceptedTick;
    // Whether the key due now was missed before it came.
    bool m_bDueMissed = false;
    TextEncoding m_encoding = TextEncoding::Cp932;
    // The current lesson, kept between games for the caption; a lesson game asks from it.
    CLessonRun m_lesson;
    // A lesson game's clock waits for its first key.
    bool m_bClockWaits = false;
    ILessonProgress* m_pProgress = nullptr;
    // MAX_Q, which a lesson's own count replaces for the length of its game.
    std::int32_t m_nFreeMaxQ = kDefaultMaxQ;
    GameOutcome m_outcome = GameOutcome::Unranked;
};
