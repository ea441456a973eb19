// The course in the whole program over a small installed course of its own: kana input turned
// on or off moves the current lesson into the course that fits, a lesson's clock stops while a
// menu or a dialog is open, and a file whose name the profile cannot keep is listed greyed.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <fstream>
#include <tuple>

#include "app/lesson_commands.h"
#include "dialogs/lessons/lesson_dlg.h"
#include "engine/lessons/lesson_option.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class SmallCourse : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        SetMessageBoxHandler([this](const QString& text, unsigned) {
            m_messages << text;
            return IDOK;
        });
        const std::filesystem::path dir = m_paths.settings.parent_path();
        m_paths.lessons = dir / "installed";
        // Two romaji lessons a step, one kana lesson.
        const std::tuple<const char*, std::string, char> romaji[] = {{"01.txt", "一", '1'},
                                                                     {"02.txt", "二", '1'},
                                                                     {"03.txt", "三", '2'},
                                                                     {"04.txt", "四", '2'}};
        for (const auto& [file, number, step] : romaji) {
            WriteFile(m_paths.lessons / "romaji" / file,
                      "# title: ローマ字" + number + "\n# step: " + step +
                          "\n# order: file\nローマ字" + number + "\nfj\n");
        }
        WriteFile(m_paths.lessons / "kana" / "01.txt", "# title: かな一\n# step: 1\nかな一\nka\n");
        WriteFile(m_paths.lessons / "kana" / "02.txt", "# title: かな二\n# step: 2\nかな二\nki\n");
        WriteFile(dir / "lessons" / "words.txt", "# title: 言葉\n東京\nTokyo\n");
        WriteFile(dir / "lessons" / "kana.txt", "# title: 自分のかな\nくつ\nkutsu\n");
    }

    void LaunchWith(const std::string& options) {
        std::ofstream(m_paths.settings, std::ios::binary) << "[OPTION]\r\n" << options;
        Launch(QuestionFile({{"q", "ab"}}), std::nullopt);
    }

    QStringList m_messages;
};

// Kana input turned on or off, with the lesson current before it and the one current after it.
struct SwitchCase {
    const char* name;
    const char* options;
    const char* before;
    const char* after;
    // The box, empty when the lesson stays.
    const char* message;
    const char* question;
};

class CourseSwitch : public SmallCourse, public testing::WithParamInterface<SwitchCase> {};

TEST_P(CourseSwitch, MovesTheCurrentLessonIntoTheCourseThatFits) {
    const SwitchCase& test = GetParam();
    LaunchWith(std::string(test.options) + "LESSON=" + test.before + "\r\n");
    Frame().SendCommand(ID_SETTING_KANA);
    EXPECT_EQ(ReadCurrentLesson(m_paths.settings), test.after);
    const QStringList expected =
        *test.message == '\0' ? QStringList() : QStringList{QString::fromUtf8(test.message)};
    EXPECT_EQ(m_messages, expected) << "said once, or not at all";
    PressKey(kXKeySpace);
    EXPECT_TRUE(View().Game().IsLesson());
    EXPECT_EQ(View().Game().QuestionLine(), test.question);
    EXPECT_EQ(m_messages, expected) << "Space says nothing more";
}

INSTANTIATE_TEST_SUITE_P(
    Switches, CourseSwitch,
    testing::Values(
        // The first romaji lesson of a step and the kana lesson of that step, both ways.
        SwitchCase{"RomajiStepToKana", "", "romaji/03.txt", "kana/02.txt",
                   "かな入力に合わせて、レッスン「かな二」を選びました。", "かな二"},
        SwitchCase{"KanaStepToRomaji", "KANA=1\r\n", "kana/02.txt", "romaji/03.txt",
                   "ローマ字入力に合わせて、レッスン「ローマ字三」を選びました。", "ローマ字三"},
        // A player's own lesson kana input cannot ask gives the first kana lesson not passed.
        SwitchCase{"OwnLessonKanaCannotAsk", "", "lessons/words.txt", "kana/01.txt",
                   "かな入力に合わせて、レッスン「かな一」を選びました。", "かな一"},
        SwitchCase{"OwnLessonKanaCanAsk", "", "lessons/kana.txt", "lessons/kana.txt", "", "くつ"},
        SwitchCase{"OwnLessonBackToRomaji", "KANA=1\r\n", "lessons/kana.txt", "lessons/kana.txt",
                   "", "くつ"}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

TEST_F(SmallCourse, FreePracticeStaysWhenKanaInputIsTurnedOn) {
    LaunchWith("");
    Frame().SendCommand(ID_SETTING_KANA);
    EXPECT_EQ(ReadCurrentLesson(m_paths.settings), "");
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(SmallCourse, FileNameTheProfileCannotKeepIsListedGreyedWithTheReason) {
    WriteFile(m_paths.settings.parent_path() / "lessons" / "trailing.txt ",
              "# title: 末尾の空白\nfj\nfj\n");
    LaunchWith("");
    QTreeWidgetItem shown;
    bool found = false;
    Frame().Lessons().SetWindowRunner([&](CLessonDlg& dlg) {
        const QList<QTreeWidgetItem*> items =
            dlg.List()->findItems(QStringLiteral("末尾の空白"), Qt::MatchExactly);
        found = items.size() == 1;
        if (found) {
            shown = *items[0];
        }
        return IDCANCEL;
    });
    Frame().SendCommand(ID_COURSE_CHOOSE);
    ASSERT_TRUE(found);
    EXPECT_TRUE(shown.isDisabled());
    EXPECT_EQ(shown.text(4),
              QStringLiteral("ファイル名の前後の空白や改行などの制御文字は使えません"));
}

// What is open over the game while the clock is watched.
enum class Over { Menu, Dialog };

struct ClockCase {
    const char* name;
    const char* lesson;
    Over over;
    bool stops;
};

class ClockUnderWindows : public SmallCourse, public testing::WithParamInterface<ClockCase> {
  protected:
    // Runs check while the menu or the dialog is open over the game, then closes it.
    void WhileOpen(Over over, const std::function<void()>& check) {
        if (over == Over::Menu) {
            QMenu* menu = Frame().menuBar()->actions().at(0)->menu();
            menu->popup(Frame().mapToGlobal(QPoint(10, 10)));
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 10000));
            check();
            menu->close();
            return;
        }
        bool checked = false;
        QTimer::singleShot(0, [&] {
            if (QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; },
                                10000)) {
                check();
                checked = true;
                QApplication::activeModalWidget()->close();
            }
        });
        // The question editor, a modal dialog run from the menu.
        Frame().SendCommand(ID_SETTING_QUESTION);
        ASSERT_TRUE(checked);
    }
};

TEST_P(ClockUnderWindows, StopsForALessonAndRunsOnForTheUsualGame) {
    const ClockCase& test = GetParam();
    LaunchWith(std::string("LESSON=") + test.lesson + "\r\n");
    PressKey(kXKeySpace);
    ASSERT_TRUE(Record().m_bPlaying);
    PressKey(XKeycodeFor(View().Game().AnswerLine()[0]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Record().m_fTime > 0.0f; }, 10000))
        << "the clock runs once a key is typed";
    float before = 0.0f;
    WhileOpen(test.over, [&] {
        before = Record().m_fTime;
        if (test.stops) {
            QTest::qWait(600);
            EXPECT_EQ(Record().m_fTime, before);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return Record().m_fTime > before + 0.25f; }, 10000));
        }
    });
    const float closed = Record().m_fTime;
    EXPECT_TRUE(QTest::qWaitFor([&] { return Record().m_fTime > closed; }, 10000))
        << "the clock goes on once the window is closed";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClockUnderWindows,
    testing::Values(ClockCase{"MenuOverALesson", "romaji/01.txt", Over::Menu, true},
                    ClockCase{"DialogOverALesson", "romaji/01.txt", Over::Dialog, true},
                    ClockCase{"DialogOverTheUsualGame", "", Over::Dialog, false}),
    [](const testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

}  // namespace
