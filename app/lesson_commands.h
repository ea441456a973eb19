// The commands of the Course menu: the lesson window, the next lesson and free practice. It
// keeps the current lesson in the settings and answers the game's question for the next
// lesson from the history. The frame puts it on the command route after itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/game/typing_game.h"
#include "engine/history/history_file_reader.h"
#include "engine/lessons/course.h"
#include "engine/lessons/lesson_progress.h"
#include "platform/command_target.h"

class CLessonDlg;
class CWendrakeView;
class IParentFrame;
class QWidget;

class CLessonCommands : public CCmdTarget, public ILessonProgress {
  public:
    // Runs the lesson window and gives IDOK when a lesson was chosen.
    using WindowRunner = std::function<int(CLessonDlg& dlg)>;

    // The store must outlive these commands; nothing is read here.
    CLessonCommands(QWidget& frame, IParentFrame& commands, GamePaths paths,
                    CHistoryFileReader& store);
    // The game refers to these commands as its lesson progress.
    CLessonCommands(const CLessonCommands&) = delete;
    CLessonCommands& operator=(const CLessonCommands&) = delete;

    // The view whose game plays the lessons; it must outlive these commands.
    void AttachView(CWendrakeView& view);

    bool OnCmdMsg(unsigned id, CCmdUI* pCmdUI) override;

    std::optional<LessonChoice> NextLesson(const std::string& passedLesson) override;
    std::optional<LessonChoice> LessonForJudging(const std::string& lesson) override;

    // After kana input was turned on or off: a current lesson of the other course, or one the
    // new judging cannot play, gives way to a lesson of the course that fits, and a box says so.
    void FollowJudging();

    // The lessons of the course that fits the judging, with the player's figures when the
    // history can be read.
    std::vector<CourseLesson> ReadListing();
    // Replaces the modal run of the window. For tests.
    void SetWindowRunner(WindowRunner runner);

  private:
    void OnCourseChoose();
    void OnCourseNext();
    void OnCourseFree();
    // Stores the lesson as current and, for a lesson, starts its game.
    void UseLesson(const std::string& name);

    QWidget& m_frame;
    IParentFrame& m_commands;
    GamePaths m_paths;
    CHistoryFileReader& m_store;
    CWendrakeView* m_pView = nullptr;
    WindowRunner m_runWindow;
};
