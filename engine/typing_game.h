// The game: its state record, the question flow, the clock and the judging of key messages.
// It draws nothing itself and reads no clock: time comes from OnClockTick and chance from the
// random source handed in, so a recorded key sequence replays the same game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_judge.h"
#include "engine/finished_game.h"
#include "engine/finished_game_sink.h"
#include "engine/game_front_end.h"
#include "engine/judging_options.h"
#include "engine/kana/kana_judge.h"
#include "engine/kana/kana_pairs.h"
#include "engine/key_message.h"
#include "engine/lessons/lesson_progress.h"
#include "engine/lessons/lesson_run.h"
#include "engine/question_file.h"
#include "engine/settings.h"
#include "engine/text_encoding.h"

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

struct GamePaths {
    std::filesystem::path questions = kQuestionFilePath;
    std::filesystem::path settings = kSettingsFilePath;
    // The installed lessons, one folder per course.
    std::filesystem::path lessons = std::filesystem::path();
};

class CTypingGame {
  public:
    // Non-negative values, as the C library's rand gives them.
    using RandomSource = std::function<std::uint32_t()>;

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
    // Update handler of the start command: false (disabled) while a game runs.
    bool OnUpdateTypingStart() const;
    // The next question, or the results and the end of the game after the last one. Does
    // nothing between games.
    void NextQuestion();
    // One tick of the 100 ms game clock.
    void OnClockTick();
    // Judges one message addressed to the view. It never consumes the message.
    void PreTranslateMessage(const KeyMessage& msg);

    const GameRecord& Record() const { return m_record; }
    // The judging of the game that runs or ran last, read from the settings at its start.
    JudgingMode Mode() const { return m_options.mode; }
    // Whether the keys type the characters the desktop's layout gives them, rather than the
    // JIS tables' or kana keystrokes.
    bool TypesLayoutCharacters() const { return m_options.bLayout && m_pKanaJudge == nullptr; }
    bool IsPractice() const { return m_bPractice; }
    // The typed part of the current answer line; in a kana game the kana typed, in UTF-8.
    const std::string& Typed() const;
    // The kana judge of a kana game, for the front end to read the kana line and the key due;
    // null in other games.
    const CKanaJudge* KanaJudge() const { return m_pKanaJudge; }
    // The judge's next character of the spelling being typed; '\0' when only Enter is due.
    char Due() const { return m_pJudge->Due(); }
    // The pair on screen; only valid while a game runs.
    const std::string& QuestionLine() const;
    const std::string& AnswerLine() const;
    // How the loaded lines are to be decoded for the screen.
    TextEncoding Encoding() const { return m_encoding; }
    // The lesson kept as current in the settings, read when its name changed; none in free
    // practice. While a game runs, the lesson it plays.
    const LessonFile* CurrentLesson();
    bool IsLesson() const { return m_bLesson; }
    // Whether the clock is to stop while a menu or another window is open: in a lesson game,
    // whose keys a minute are held against a target.
    bool ClockStopsForOtherWindows() const { return m_bLesson; }
    // Asked for the next lesson when a lesson game is passed; it must outlive the game.
    void SetLessonProgress(ILessonProgress* progress) { m_pProgress = progress; }

  private:
    void StartGame(bool practice, std::string_view weakKeys);
    // Takes the current lesson's pairs for the game; none when it has none to ask.
    void LoadLesson(const std::string& name, QuestionLoad& load,
                    std::vector<std::int32_t>& typeable);
    // Makes free practice current instead of a lesson that cannot be asked, and says why.
    void LeaveLesson(const std::string& why);
    // Makes current the lesson of the course that kana input can play, in place of the named
    // one, and says so.
    void UseLessonForJudging(const std::string& lesson);

    // Whether some pair reads as kana; a game start reads answers only until one does.
    bool FindKanaPair(const std::vector<std::string>& lines,
                      const std::vector<std::int32_t>& typeable);
    std::int32_t PickPair();
    void FinishQuestion();
    void EndGame();
    void FillFinishedGame(const ScoreSheet& sheet);
    char KeyCharacterOf(const KeyMessage& msg) const;

    IGameFrontEnd& m_frontEnd;
    RandomSource m_random;
    GamePaths m_paths;
    IFinishedGameSink* m_pSink;
    GameRecord m_record;
    // Both are taken from the settings at each game start, so a running game keeps its judging
    // whatever the menu stores meanwhile.
    JudgingOptions m_options;
    std::unique_ptr<IAnswerJudge> m_pJudge;
    // Observes m_pJudge when it judges kana input, which types keystrokes instead of characters.
    CKanaJudge* m_pKanaJudge = nullptr;
    std::string s_strTyped;
    bool m_bPractice = false;
    // One weight per pair that can be asked, only for a practice game.
    std::vector<std::uint32_t> m_practiceWeights;
    // Made once, so that counting a key never allocates.
    std::unique_ptr<FinishedGame> m_pFinished;
    // The line index of each question asked, reserved with the game: the question times get
    // their text only at the end, so that no question copies its lines while keys come.
    std::vector<std::int32_t> m_askedLines;
    float m_fQuestionStart = 0.0f;
    std::int32_t m_nQuestionMissStart = 0;
    TextEncoding m_encoding = TextEncoding::Cp932;
    // The pair numbers (line index / 2) that can be asked: their answers can be typed.
    std::vector<std::int32_t> m_typeablePairs;
    CLessonRun m_lesson;
    bool m_bLesson = false;
    // A lesson game's clock waits for its first key.
    bool m_bClockWaits = false;
    ILessonProgress* m_pProgress = nullptr;
    // MAX_Q, which a lesson's own count replaces for the length of its game.
    std::int32_t m_nFreeMaxQ = kDefaultMaxQ;
    // In a kana game, which of m_typeablePairs read as kana, by their place in it.
    CKanaPairs m_kanaPairs;
};
