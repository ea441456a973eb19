// The lesson window offscreen: what each row says of its lesson, greyed rows that cannot be
// chosen, the selection it opens on, and a choice by Enter.
#include "dialogs/lessons/lesson_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "engine/base/message_box_style.h"

namespace {

CourseLesson Lesson(const char* name, const char* title, LessonStatus status = LessonStatus::Ok) {
    CourseLesson lesson;
    lesson.entry.name = name;
    lesson.file.status = status;
    lesson.file.header.title = title;
    lesson.file.header.accuracy = 97.5;
    lesson.file.header.kpm = 120;
    lesson.file.header.description = std::string(title) + "の説明";
    return lesson;
}

std::vector<CourseLesson> Course() {
    std::vector<CourseLesson> lessons = {
        Lesson("romaji/01.txt", "一"),
        Lesson("romaji/02.txt", "二"),
        Lesson("lessons/gone.txt", "gone", LessonStatus::Missing),
        Lesson("lessons/fifo.txt", "fifo", LessonStatus::NotRegularFile),
        Lesson("lessons/kana.txt", "kana", LessonStatus::NoTypeablePair),
        Lesson("lessons/odd.txt", "odd"),
        Lesson("time-attack/01.txt", "六十秒"),
        Lesson("exam/01.txt", "十分"),
    };
    lessons[0].games = 3;
    lessons[0].bestAccuracy = 98.25;
    lessons[0].bestKpm = 131.6;
    lessons[0].passed = true;
    lessons[5].file.issues = {{"kpm", "5000"}, {"order", "sideways"}};
    lessons[6].file.header.timeLimit = 60;
    lessons[6].file.header.scoring = TimedScoring::Kpm;
    lessons[6].games = 2;
    lessons[6].bestAccuracy = 99.5;
    lessons[6].bestKpm = 300;
    lessons[7].file.header.timeLimit = 600;
    lessons[7].file.header.scoring = TimedScoring::Exam;
    return lessons;
}

struct RowCase {
    const char* name;
    int row;
    QStringList texts;  // title, target, best, passed, note
    bool enabled;
};

class LessonRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(LessonRowTest, SaysWhatTheHistoryAndTheFileSay) {
    CLessonDlg dlg(nullptr, LessonCourse::Romaji, Course(), {});
    const QTreeWidgetItem* item = dlg.List()->topLevelItem(GetParam().row);
    ASSERT_NE(item, nullptr);
    QStringList texts;
    for (int column = 0; column < 5; ++column) {
        texts << item->text(column);
    }
    EXPECT_EQ(texts, GetParam().texts);
    EXPECT_EQ(!item->isDisabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LessonRowTest,
    testing::Values(
        RowCase{"PassedWithBests", 0, {"一", "97.5 %、120", "98.25 %、132", "合格", ""}, true},
        RowCase{"NotPlayedYet", 1, {"二", "97.5 %、120", "", "", ""}, true},
        RowCase{"Missing", 2, {"gone", "", "", "", "ファイルがありません"}, false},
        RowCase{"NotARegularFile", 3, {"fifo", "", "", "", "通常のファイルではありません"}, false},
        RowCase{"NoTypeablePair", 4, {"kana", "", "", "", "入力できる問題がありません"}, false},
        RowCase{"RefusedHeaderValues",
                5,
                {"odd", "97.5 %、120", "", "",
                 "kpm: 5000、order: sideways は使えないため既定値で出題します"},
                true},
        // Its time and scoring in place of the targets it does not have.
        RowCase{"TimedWithBests", 6, {"六十秒", "60 秒・スコア", "99.5 %、300", "", ""}, true},
        RowCase{"TimedExam", 7, {"十分", "600 秒・検定", "", "", ""}, true}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(LessonDlgTest, OpensOnTheCurrentLessonAndEnterChoosesIt) {
    CLessonDlg dlg(nullptr, LessonCourse::Kana, Course(), "romaji/02.txt");
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("レッスンを選ぶ - かな入力"));
    ASSERT_NE(dlg.List()->currentItem(), nullptr);
    EXPECT_EQ(dlg.List()->currentItem()->text(0), QStringLiteral("二"));
    EXPECT_TRUE(dlg.findChild<QLabel*>()->text() == QStringLiteral("二の説明"));
    QTest::keyClick(dlg.List(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Chosen(), "romaji/02.txt");
}

TEST(LessonDlgTest, GreyedLessonCannotBeChosen) {
    CLessonDlg dlg(nullptr, LessonCourse::Romaji, Course(), "lessons/gone.txt");
    // The current lesson is gone, so the window opens on the first one it can play.
    EXPECT_EQ(dlg.List()->currentItem()->text(0), QStringLiteral("一"));
    dlg.List()->setCurrentItem(dlg.List()->topLevelItem(2));
    EXPECT_EQ(dlg.List()->currentItem()->text(0), QStringLiteral("一"));
    // The arrow keys pass over the greyed rows.
    dlg.List()->setCurrentItem(dlg.List()->topLevelItem(1));
    QTest::keyClick(dlg.List(), Qt::Key_Down);
    EXPECT_EQ(dlg.List()->currentItem()->text(0), QStringLiteral("odd"));
}

TEST(LessonDlgTest, NothingToPlayLeavesStartGreyed) {
    std::vector<CourseLesson> lessons = {Lesson("lessons/gone.txt", "gone", LessonStatus::Missing)};
    CLessonDlg dlg(nullptr, LessonCourse::Romaji, lessons, {});
    const QList<QPushButton*> buttons = dlg.findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_FALSE(buttons.front()->isEnabled());
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("開始"));
}

// The teacher's lessons lead the list under 課題 and the rest follow under レッスン; neither
// heading can be chosen, and an assigned lesson says when it is due.
TEST(LessonDlgTest, AssignedLessonsLeadUnderTheirHeading) {
    std::vector<CourseLesson> lessons = {Lesson("class/week1.txt", "第1週"),
                                         Lesson("class/week2.txt", "第2週")};
    lessons[0].file.header.due = "2027-01-20";
    lessons[1].file.header.due = "2027-02-03";
    lessons[1].file.issues = {{"kpm", "5000"}};
    for (CourseLesson& lesson : lessons) {
        lesson.entry.own = lesson.entry.assigned = true;
    }
    std::vector<CourseLesson> rest = Course();
    // An own lesson's due line means nothing outside a class.
    rest[1].file.header.due = "2027-01-20";
    lessons.insert(lessons.end(), rest.begin(), rest.end());
    CLessonDlg dlg(nullptr, LessonCourse::Romaji, lessons, {});
    const QTreeWidget* list = dlg.List();
    ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(lessons.size()) + 2);
    const auto note = [list](int row) { return list->topLevelItem(row)->text(4); };
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("課題"));
    EXPECT_EQ(note(1), QStringLiteral("期限 2027-01-20"));
    EXPECT_EQ(note(2),
              QStringLiteral("期限 2027-02-03、kpm: 5000 は使えないため既定値で出題します"));
    EXPECT_EQ(list->topLevelItem(3)->text(0), QStringLiteral("レッスン"));
    EXPECT_EQ(list->topLevelItem(4)->text(0), QStringLiteral("一"));
    EXPECT_EQ(note(5), QString());
    for (int heading : {0, 3}) {
        EXPECT_FALSE(list->topLevelItem(heading)->flags() & Qt::ItemIsSelectable);
    }
    // The window opens on the first assigned lesson, and the arrow keys pass over the heading.
    ASSERT_EQ(list->currentItem(), list->topLevelItem(1));
    QTest::keyClick(dlg.List(), Qt::Key_Down);
    QTest::keyClick(dlg.List(), Qt::Key_Down);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(4));
    QTest::keyClick(dlg.List(), Qt::Key_Return);
    EXPECT_EQ(dlg.Chosen(), "romaji/01.txt");
}

}  // namespace
