// The Course menu in the whole program: the lesson window over the repository's lessons and the
// player's own, a lesson game to its pass line and into the history, the next lesson, free
// practice, and the current lesson kept across a restart.
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "app/history_commands.h"
#include "app/lesson_commands.h"
#include "dialogs/lessons/lesson_dlg.h"
#include "engine/history/history_schema.h"
#include "engine/lessons/lesson_option.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/support/history_files.h"

namespace {

using Rows = std::vector<std::string>;

// One row of the window as the player sees it.
struct ShownRow {
    QString title;
    QString passed;
    QString note;
    bool enabled;
};

class LessonMenu : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        SetMessageBoxHandler([this](const QString& text, unsigned) {
            m_messages << text;
            return IDOK;
        });
        std::filesystem::create_directory(OwnFolder());
        WriteOwn("a-first.txt", "# title: 自分の一\n# kpm: 1\n# accuracy: 50\nfj\nfj\n");
        WriteOwn("b-second.txt", "# title: 自分の二\n# kpm: 1\n# accuracy: 50\ndk\ndk\n");
        WriteOwn("c-kana.txt", "# title: 入力できない\nかな\nかな\n");
    }

    std::filesystem::path HistoryFile() const {
        return m_paths.settings.parent_path() / kHistoryFileName;
    }
    std::filesystem::path OwnFolder() const { return m_paths.settings.parent_path() / "lessons"; }
    void WriteOwn(const char* name, const std::string& text) {
        std::ofstream(OwnFolder() / name, std::ios::binary) << text;
    }

    // Opens the window, hands its rows to look, then presses Enter on the row chosen (or
    // closes the window without a choice when choose is negative).
    void ChooseFromWindow(int choose, std::vector<ShownRow>* rows = nullptr,
                          QString* title = nullptr) {
        Frame().Lessons().SetWindowRunner([=](CLessonDlg& dlg) {
            QTreeWidget* list = dlg.List();
            for (int row = 0; rows != nullptr && row < list->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = list->topLevelItem(row);
                rows->push_back({item->text(0), item->text(3), item->text(4), !item->isDisabled()});
            }
            if (title != nullptr) {
                *title = dlg.windowTitle();
            }
            if (choose < 0) {
                return IDCANCEL;
            }
            list->setCurrentItem(list->topLevelItem(choose));
            QTest::keyClick(list, Qt::Key_Return);
            return dlg.result() == QDialog::Accepted ? IDOK : IDCANCEL;
        });
        Frame().SendCommand(ID_COURSE_CHOOSE);
    }

    // Answers every question with time enough on the clock to reach a target of 1 key a
    // minute; a lesson's clock starts at the first key, so the wait comes after it.
    void PlayLessonGame() {
        ASSERT_TRUE(Record().m_bPlaying);
        for (int question = 0; question < 100 && Record().m_bPlaying; ++question) {
            const std::string answer = View().Game().AnswerLine();
            PressKey(XKeycodeFor(answer[0]));
            QTest::qWait(250);
            for (const char c : answer.substr(1)) {
                PressKey(XKeycodeFor(c));
            }
            PressKey(kXKeyReturn);
        }
        ASSERT_FALSE(Record().m_bPlaying);
    }

    // Starts the program with the lesson already current, as a restart finds it.
    void LaunchWithLesson(const std::string& name) {
        std::ofstream(m_paths.settings, std::ios::binary)
            << "[OPTION]\r\nLESSON=" << name << "\r\n";
        Launch(QuestionFile({{"q", "ab"}}), std::nullopt);
    }

    QStringList m_messages;
};

TEST_F(LessonMenu, WindowListsTheCourseThenTheOwnLessonsAndStartsTheChosenOne) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    std::vector<ShownRow> rows;
    QString title;
    ChooseFromWindow(0, &rows, &title);
    EXPECT_EQ(title, QStringLiteral("レッスンを選ぶ - ローマ字入力"));
    ASSERT_GE(rows.size(), 17u);
    EXPECT_EQ(rows[0].title, QStringLiteral("ホームポジション"));
    const std::size_t own = rows.size() - 3;
    EXPECT_EQ(rows[own].title, QStringLiteral("自分の一"));
    EXPECT_TRUE(rows[own].enabled);
    EXPECT_EQ(rows[own + 2].title, QStringLiteral("入力できない"));
    EXPECT_FALSE(rows[own + 2].enabled);
    EXPECT_EQ(rows[own + 2].note, QStringLiteral("入力できる問題がありません"));
    EXPECT_EQ(ReadCurrentLesson(m_paths.settings), "romaji/01-home-row.txt");
    EXPECT_TRUE(Record().m_bPlaying);
    EXPECT_TRUE(View().Game().IsLesson());
    EXPECT_EQ(View().Game().QuestionLine(), "fff jjj") << "the first lesson asks in file order";
    EXPECT_EQ(Record().m_nMaxQ, 30);
}

TEST_F(LessonMenu, ClosingTheWindowChangesNothing) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    const std::string settings = SettingsText();
    ChooseFromWindow(-1);
    EXPECT_EQ(SettingsText(), settings);
    EXPECT_FALSE(Record().m_bPlaying);
}

TEST_F(LessonMenu, KanaInputListsTheKanaCourse) {
    Launch(QuestionFile({{"q", "ab"}}), std::nullopt);
    std::ofstream(m_paths.settings, std::ios::binary) << "[OPTION]\r\nKANA=1\r\n";
    std::vector<ShownRow> rows;
    QString title;
    ChooseFromWindow(-1, &rows, &title);
    EXPECT_EQ(title, QStringLiteral("レッスンを選ぶ - かな入力"));
    ASSERT_GE(rows.size(), 11u);
    EXPECT_EQ(rows[1].title, QStringLiteral("ホームポジションの横"));
    EXPECT_EQ(rows[9].title, QStringLiteral("タイムアタック 60 秒"))
        << "the kana course, then the timed courses";
    EXPECT_TRUE(rows[rows.size() - 4].title.startsWith(QStringLiteral("検定模擬 ")))
        << "then the own lessons";
}

TEST_F(LessonMenu, PassedOwnLessonIsStoredAndMarked) {
    LaunchWithLesson("lessons/a-first.txt");
    PressKey(kXKeySpace);
    PlayLessonGame();
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korivane - 自分の一"));
    // Stored on the writer's thread, a moment after the game end.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QueryRows(HistoryFile(), "SELECT lesson, grade FROM games") ==
                   Rows{"lessons/a-first.txt|NULL"};
        },
        10000));
    std::vector<ShownRow> rows;
    ChooseFromWindow(-1, &rows);
    ASSERT_GE(rows.size(), 3u);
    const std::size_t own = rows.size() - 3;
    EXPECT_EQ(rows[own].passed, QStringLiteral("合格"));
    EXPECT_EQ(rows[own + 1].passed, QString());
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
}

TEST_F(LessonMenu, NextLessonSkipsThePassedAndFreePracticeGoesBackToTheQuestionFile) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    // Every installed lesson passed, as the history says.
    std::vector<ShownRow> rows;
    ChooseFromWindow(-1, &rows);
    CHistoryStore store(HistoryFile());
    for (const CourseLesson& lesson : Frame().Lessons().ReadListing()) {
        if (!lesson.entry.own) {
            FinishedGame game = MakeGame("2026-12-24T10:00:00Z", 1000, 0, 60.0f);
            game.lesson = lesson.entry.name;
            ASSERT_TRUE(store.Store(game));
        }
    }
    Frame().SendCommand(ID_COURSE_NEXT);
    EXPECT_EQ(ReadCurrentLesson(m_paths.settings), "lessons/a-first.txt");
    EXPECT_TRUE(View().Game().IsLesson());
    EXPECT_EQ(View().Game().QuestionLine(), "fj");
    PlayLessonGame();
    Frame().SendCommand(ID_COURSE_FREE);
    EXPECT_EQ(ReadCurrentLesson(m_paths.settings), "");
    EXPECT_TRUE(WaitForCaption(kKorivaneCaption));
    PressKey(kXKeySpace);
    EXPECT_FALSE(View().Game().IsLesson());
    EXPECT_EQ(View().Game().QuestionLine(), "q");
}

// The installed course passed, and the player's own lessons passed or not; the timed courses'
// games reach every default target, which a timed lesson does not have.
struct AfterCourseCase {
    const char* name;
    bool ownPassed;
    // Empty: none is left.
    const char* next;
};

class NextAfterCourse : public LessonMenu, public testing::WithParamInterface<AfterCourseCase> {};

TEST_P(NextAfterCourse, NeverGoesIntoATimedCourse) {
    Launch(QuestionFile({{"q", "ab"}}), std::nullopt);
    CHistoryStore store(HistoryFile());
    std::string last;
    for (const CourseLesson& lesson : Frame().Lessons().ReadListing()) {
        const bool timed = lesson.file.header.timeLimit > 0;
        if (!timed && !lesson.entry.own) {
            last = lesson.entry.name;
        }
        if (!lesson.entry.own || GetParam().ownPassed) {
            FinishedGame game = MakeGame("2026-12-24T10:00:00Z", 1000, 0, 60.0f);
            game.lesson = lesson.entry.name;
            ASSERT_TRUE(store.Store(game));
        }
    }
    std::vector<ShownRow> rows;
    ChooseFromWindow(-1, &rows);
    int timedRows = 0;
    for (const ShownRow& row : rows) {
        if (row.title.startsWith(QStringLiteral("タイムアタック ")) ||
            row.title.startsWith(QStringLiteral("検定模擬 "))) {
            ++timedRows;
            EXPECT_EQ(row.passed, QString()) << row.title.toStdString();
        }
    }
    EXPECT_GT(timedRows, 0);

    const std::optional<LessonChoice> afterPass = Frame().Lessons().NextLesson(last);
    EXPECT_EQ(afterPass ? afterPass->name : "", GetParam().next) << "after the last lesson's pass";
    Frame().SendCommand(ID_COURSE_NEXT);
    EXPECT_EQ(ReadCurrentLesson(m_paths.settings), GetParam().next);
    const QStringList told = *GetParam().next == '\0'
                                 ? QStringList{QStringLiteral("すべてのレッスンに合格しました。")}
                                 : QStringList();
    EXPECT_EQ(m_messages, told);
}

INSTANTIATE_TEST_SUITE_P(
    Course, NextAfterCourse,
    testing::Values(AfterCourseCase{"ToTheOwnLessons", false, "lessons/a-first.txt"},
                    AfterCourseCase{"ToNone", true, ""}),
    [](const testing::TestParamInfo<AfterCourseCase>& info) { return info.param.name; });

// A class's pupil finds the teacher's lessons first, under their own heading, with the due day;
// a pass is stored under the assigned lesson's name and marked as any other.
TEST_F(LessonMenu, AssignedLessonsComeFirstWithTheirDueDayAndPass) {
    std::filesystem::create_directories(OwnFolder() / "class");
    std::ofstream(OwnFolder() / "class" / "week1.txt", std::ios::binary)
        << "# title: 第1週\n# kpm: 1\n# accuracy: 50\n# due: 2027-01-20\nfj\nfj\n";
    std::ofstream(OwnFolder() / "class" / "week2.txt", std::ios::binary)
        << "# title: 第2週\n# kpm: 1\n# accuracy: 50\ndk\ndk\n";
    Launch(QuestionFile({{"q", "ab"}}), 2);
    ChooseFromWindow(1);
    EXPECT_EQ(ReadCurrentLesson(m_paths.settings), "class/week1.txt");
    ASSERT_TRUE(View().Game().IsLesson());
    EXPECT_EQ(View().Game().QuestionLine(), "fj");
    PlayLessonGame();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QueryRows(HistoryFile(), "SELECT lesson FROM games") == Rows{"class/week1.txt"};
        },
        10000));
    std::vector<ShownRow> rows;
    ChooseFromWindow(-1, &rows);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0].title, QStringLiteral("課題"));
    EXPECT_FALSE(rows[0].enabled);
    EXPECT_EQ(rows[1].title, QStringLiteral("第1週"));
    EXPECT_EQ(rows[1].passed, QStringLiteral("合格"));
    EXPECT_EQ(rows[1].note, QStringLiteral("期限 2027-01-20"));
    EXPECT_EQ(rows[2].title, QStringLiteral("第2週"));
    EXPECT_EQ(rows[2].passed, QString());
    EXPECT_EQ(rows[2].note, QString());
    EXPECT_EQ(rows[3].title, QStringLiteral("レッスン"));
    EXPECT_FALSE(rows[3].enabled);
    EXPECT_EQ(rows[4].title, QStringLiteral("ホームポジション"));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
}

TEST_F(LessonMenu, CurrentLessonSurvivesARestart) {
    LaunchWithLesson("lessons/b-second.txt");
    EXPECT_TRUE(WaitForCaption(QStringLiteral("Korivane - 自分の二")));
    PressKey(kXKeySpace);
    EXPECT_TRUE(View().Game().IsLesson());
    EXPECT_EQ(View().Game().QuestionLine(), "dk");
}

}  // namespace
