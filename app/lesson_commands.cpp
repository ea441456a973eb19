#include "app/lesson_commands.h"

#include <algorithm>

#include "dialogs/lessons/lesson_dlg.h"
#include "engine/lessons/lesson_option.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "res/resource.h"
#include "view/parent_frame.h"
#include "view/wendrake_view.h"

CLessonCommands::CLessonCommands(QWidget& frame, IParentFrame& commands, GamePaths paths,
                                 CHistoryFileReader& store)
    : m_frame(frame),
      m_commands(commands),
      m_paths(std::move(paths)),
      m_store(store),
      m_runWindow([](CLessonDlg& dlg) { return dlg.DoModal(); }) {}

void CLessonCommands::SetWindowRunner(WindowRunner runner) {
    m_runWindow = std::move(runner);
}

void CLessonCommands::AttachView(CWendrakeView& view) {
    m_pView = &view;
    view.SetLessonProgress(this);
}

bool CLessonCommands::OnCmdMsg(unsigned id, CCmdUI* pCmdUI) {
    if (id != ID_COURSE_CHOOSE && id != ID_COURSE_NEXT && id != ID_COURSE_FREE) {
        return false;
    }
    if (pCmdUI != nullptr) {
        // A lesson chosen mid-game would only apply to the next game; the menu waits for it.
        pCmdUI->Enable(m_pView != nullptr && m_pView->Game().OnUpdateTypingStart());
        return true;
    }
    if (id == ID_COURSE_CHOOSE) {
        OnCourseChoose();
    } else if (id == ID_COURSE_NEXT) {
        OnCourseNext();
    } else {
        OnCourseFree();
    }
    return true;
}

std::vector<CourseLesson> CLessonCommands::ReadListing() {
    std::vector<CourseLesson> lessons =
        ReadCourse(m_paths.lessons, ReadLessonCourse(m_paths.settings),
                   m_paths.settings.parent_path() / kOwnLessonFolder);
    std::vector<LessonTarget> targets;
    targets.reserve(lessons.size());
    for (const CourseLesson& lesson : lessons) {
        const LessonHeader& header = lesson.file.header;
        targets.push_back({lesson.entry.name, header.accuracy, header.kpm, header.timeLimit > 0});
    }
    // Without a readable history the lessons are listed without figures, none passed.
    const std::optional<std::vector<LessonRecord>> records = m_store.LessonRecords(targets);
    if (records) {
        for (std::size_t i = 0; i < lessons.size(); ++i) {
            lessons[i].games = (*records)[i].games;
            lessons[i].bestAccuracy = (*records)[i].bestAccuracy;
            lessons[i].bestKpm = (*records)[i].bestKpm;
            lessons[i].passed = (*records)[i].passed;
        }
    }
    return lessons;
}

namespace {

LessonChoice ChoiceOf(const CourseLesson& lesson) {
    return {lesson.entry.name,
            DecodeText(lesson.file.header.title, lesson.file.encoding).toStdString()};
}

// The lessons the course goes on to after a pass: a timed lesson is a test against the clock
// rather than a step of a course, and is never passed, so the course never moves into one.
std::vector<CourseLesson> CourseSteps(std::vector<CourseLesson> lessons) {
    std::erase_if(lessons,
                  [](const CourseLesson& lesson) { return lesson.file.header.timeLimit > 0; });
    return lessons;
}

}  // namespace

std::optional<LessonChoice> CLessonCommands::NextLesson(const std::string& passedLesson) {
    const std::vector<CourseLesson> lessons = CourseSteps(ReadListing());
    const CourseLesson* next = FirstNotPassed(lessons, passedLesson);
    if (next == nullptr) {
        return std::nullopt;
    }
    return ChoiceOf(*next);
}

std::optional<LessonChoice> CLessonCommands::LessonForJudging(const std::string& lesson) {
    const std::vector<CourseLesson> lessons = ReadListing();
    const CourseLesson* choice =
        LessonInPlaceOf(lessons, m_paths.lessons, ReadLessonCourse(m_paths.settings), lesson);
    if (choice == nullptr) {
        return std::nullopt;
    }
    return ChoiceOf(*choice);
}

void CLessonCommands::FollowJudging() {
    const std::string current = ReadCurrentLesson(m_paths.settings);
    const LessonCourse course = ReadLessonCourse(m_paths.settings);
    const std::vector<CourseLesson> lessons = ReadListing();
    const auto listed = std::find_if(
        lessons.begin(), lessons.end(),
        [&current](const CourseLesson& lesson) { return lesson.entry.name == current; });
    // A lesson of the other course is never listed in this one; a player's own lesson stays
    // unless the new judging cannot ask it.
    const bool otherCourse = current.starts_with(CourseFolder(OtherCourse(course)) + "/");
    const bool refused = listed != lessons.end() && listed->file.status == LessonStatus::NoKanaPair;
    if (current.empty() || (!otherCourse && !refused)) {
        return;
    }
    const CourseLesson* choice = LessonInPlaceOf(lessons, m_paths.lessons, course, current);
    if (!WriteCurrentLesson(m_paths.settings, choice != nullptr ? choice->entry.name : "")) {
        AfxMessageBox(QStringLiteral("設定ファイルに保存できません。"), MB_ICONWARNING);
        return;
    }
    AfxMessageBox(
        choice != nullptr
            ? QString::fromStdString(CourseSwitchText(course, ChoiceOf(*choice).title))
            : QStringLiteral("このコースには出題できるレッスンがありません。自由練習にします。"),
        MB_ICONINFORMATION);
    // A running game keeps its lesson, and its caption its question.
    if (m_pView->Game().OnUpdateTypingStart()) {
        m_pView->ShowIdleCaption();
    }
}

void CLessonCommands::OnCourseChoose() {
    CLessonDlg dlg(&m_frame, ReadLessonCourse(m_paths.settings), ReadListing(),
                   ReadCurrentLesson(m_paths.settings));
    if (m_runWindow(dlg) == IDOK) {
        UseLesson(dlg.Chosen());
    }
}

void CLessonCommands::OnCourseNext() {
    const std::vector<CourseLesson> lessons = CourseSteps(ReadListing());
    const CourseLesson* next = FirstNotPassed(lessons);
    if (next == nullptr) {
        AfxMessageBox(QStringLiteral("すべてのレッスンに合格しました。"), MB_ICONINFORMATION);
        return;
    }
    UseLesson(next->entry.name);
}

void CLessonCommands::OnCourseFree() {
    UseLesson({});
}

void CLessonCommands::UseLesson(const std::string& name) {
    if (!WriteCurrentLesson(m_paths.settings, name)) {
        AfxMessageBox(QStringLiteral("設定ファイルに保存できません。"), MB_ICONWARNING);
        return;
    }
    // A lesson or free practice is what the start command plays from now on.
    m_pView->SetDrillCurrent(false);
    m_pView->ShowIdleCaption();
    if (!name.empty()) {
        m_commands.SendCommand(ID_TYPING_START);
    }
}
