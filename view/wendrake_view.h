// The game view: the window side of the game. It hosts the game, turns key presses into key
// messages for the judging, runs the two window timers and draws every screen of the game.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "engine/game_front_end.h"
#include "engine/typing_game.h"
#include "platform/command_target.h"
#include "view/parent_frame.h"

inline constexpr int TIMER_CLOCK = 123;
inline constexpr int TIMER_TITLE = 124;

class CWendrakeView : public QWidget, public CCmdTarget, private IGameFrontEnd {
    Q_OBJECT

public:
    // An empty random source seeds one from the time.
    CWendrakeView(IParentFrame& frame, QWidget* parent = nullptr,
                  CTypingGame::RandomSource random = {}, GamePaths paths = {});
    ~CWendrakeView() override;

    // Places the frame at the screen's top-left as an 800 x 370 window and sets TIMER_TITLE.
    void OnInitialUpdate();

    // ID_TYPING_START and its update handler.
    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

    const CTypingGame& Game() const { return *m_game; }
    // The picture on screen, in device pixels.
    const QImage& BackBuffer() const;

protected:
    // Key presses are judged here, before focus handling or any accelerator sees them.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // IGameFrontEnd and the rest of the view's private state are the view's own business.
    struct Private;
    std::unique_ptr<Private> d;
    std::unique_ptr<CTypingGame> m_game;
};
