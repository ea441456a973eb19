// The whole program in one test: the real application, frame and view on files in a temporary
// folder, driven with key events that carry X keycodes as a keyboard would send them.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <Qt>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "app/wendrake_app.h"
#include "engine/game/typing_game.h"
#include "view/wendrake_view.h"

// X keycodes (evdev code + 8) of the keys the tests press.
inline constexpr int kXKeyControlL = 37;
inline constexpr int kXKeyShiftL = 50;
inline constexpr int kXKeySpace = 65;
inline constexpr int kXKeyReturn = 36;
inline constexpr int kXKeyN = 57;

inline const QString kKorivaneCaption = QStringLiteral("Korivane -for your typing skill-");
inline const QString kUntitledCaption = QStringLiteral("タイピングソフト - 無題");

// The X keycode of the key that types c on a Japanese keyboard without Shift.
int XKeycodeFor(char c);

// Pairs of question and answer lines, written as CR LF lines.
std::string QuestionFile(const std::vector<std::pair<std::string, std::string>>& pairs);

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes q.txt and, when maxQ is given, an info.ini holding it; then starts the program.
    // The pairs come in file order, over and over.
    void Launch(const std::string& questions, std::optional<int> maxQ);

    CWendrakeApp& App() { return *m_app; }
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    CWendrakeView& View() { return Frame().View(); }
    const GameRecord& Record() { return View().Game().Record(); }

    // One key press and its release, as the keyboard sends them.
    void PressKey(int xKeycode, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types the current answer line and Enter.
    void AnswerQuestion();
    // Space, then every question answered.
    void PlayWholeGame();
    bool WaitForCaption(const QString& caption);
    std::string SettingsText() const;

    QTemporaryDir m_dir;
    GamePaths m_paths;
    // What Launch hands the program as its command line.
    CCommandLineInfo m_commandLine;
    std::vector<int> m_beeps;
    std::unique_ptr<CWendrakeApp> m_app;

  private:
    std::uint32_t m_nextPair = 0;
};
