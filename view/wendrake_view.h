// The game view: the window side of the game. It hosts the game, turns key presses into key
// messages for the judging, runs the two window timers and draws every screen of the game.
#pragma once

#include <QImage>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

#include "engine/game/game_front_end.h"
#include "engine/game/typing_game.h"
#include "engine/keyboard/key_states.h"
#include "platform/command_target.h"
#include "view/parent_frame.h"

inline constexpr int TIMER_CLOCK = 123;
inline constexpr int TIMER_TITLE = 124;

class CDC;
class CKeyboardGuide;
struct CRect;

class CWendrakeView : public QWidget, public CCmdTarget, private IGameFrontEnd {
    Q_OBJECT

  public:
    using BeepFunction = std::function<void(int frequency, int durationMs)>;

    // An empty random source seeds one from the time. Finished games go to the sink when one
    // is given; it must outlive the view.
    CWendrakeView(IParentFrame& frame, QWidget* parent = nullptr,
                  CTypingGame::RandomSource random = {}, GamePaths paths = {},
                  IFinishedGameSink* sink = nullptr);
    ~CWendrakeView() override;

    // Places the frame at the screen's top-left as an 800 x 370 window (taller by an attached
    // keyboard guide) and sets TIMER_TITLE.
    void OnInitialUpdate();

    // ID_TYPING_START and its update handler.
    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

    const CTypingGame& Game() const { return *m_game; }
    // The game asks it for the next lesson after a pass; it must outlive the view.
    void SetLessonProgress(ILessonProgress* progress) { m_game->SetLessonProgress(progress); }
    // The caption between games: the program's, or the drill's or the current lesson's title.
    void ShowIdleCaption();
    // While the drill is current, the start command asks the frame for ID_COURSE_DRILL in
    // place of a game of the question file or the lesson.
    // Leaving the drill takes its key states off the guide.
    void SetDrillCurrent(bool current);
    bool IsDrillCurrent() const { return m_bDrillCurrent; }
    // Starts a drill's game from its questions, as the start command starts a usual one.
    void OnDrillStart(GameQuestions questions);
    // The drill's keys as the guide shows them, now and under any guide attached later.
    void ShowDrillKeys(GuideKeyStates states);
    // The drill's line below the results of its game, in UTF-8.
    void ShowDrillLine(const std::string& line);
    // Starts a weak-key practice game, as the start command starts a usual one.
    void OnPracticeStart(std::string_view weakKeys);
    // The lesson's best games, drawn beside the results of a timed game while those are on
    // screen, the one at index place (0 to 4) highlighted; at other times there is nowhere to
    // show them, and they are not kept.
    void SetTimedRanking(const TimedRanking& ranking, std::int32_t place = kNoPlace);
    // The picture on screen, in device pixels.
    const QImage& BackBuffer() const;

    // The keyboard guide under the view, which then follows the game and makes the frame taller
    // by its height; nullptr takes it away. It must outlive the view.
    void AttachKeyboardGuide(CKeyboardGuide* guide);

    // For tests: the tone of a refused key (by default the real 100 ms beep), and the time the
    // transition bar takes to grow (by default 250 ms).
    void SetBeepFunction(BeepFunction beep);
    void SetTransitionDuration(std::chrono::milliseconds duration);

  protected:
    // Key presses are judged here, before focus handling or any accelerator sees them.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void OnTimer(unsigned nIDEvent);
    void OnDraw(CDC& dc);
    void JudgeKey(const QKeyEvent& event);
    CRect ClientRect() const;
    // Lights on the guide what the screen on show waits for.
    void FollowGuide(int missedKey = -1);
    // The guide waits for Space once the results are on screen.
    void GuideToStart();

    void DrawTransition() override;
    void DrawQuestion() override;
    void DrawClock() override;
    void DrawTyped(const std::string& typed, bool miss) override;
    void DrawAnswer(const std::string& spelling) override;
    void ShowResult(const ScoreSheet& sheet) override;
    void ShowTimedResult(const ScoreSheet& sheet, const TimedResult& timed) override;
    void ShowLessonResult(const LessonOutcome& outcome) override;
    void DrawRanking(std::int32_t place, const RankingScores& scores) override;
    void ReportRankingNotStored(ProfileWrite why) override;
    int ShowMessageBox(std::string_view text, unsigned style) override;
    void Beep(int frequency, int durationMs) override;
    void SetClockTimer() override;
    void KillClockTimer() override;
    bool IsShiftDown() const override;
    void SendStartCommand() override;

    struct Private;
    std::unique_ptr<Private> d;
    std::unique_ptr<CTypingGame> m_game;
    bool m_bDrillCurrent = false;
};
