// The lesson window over the installed lessons: either judging lists the timed courses after its
// own, each lesson playable and named by its course, and a timed lesson is chosen as any other.
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "dialogs/lessons/lesson_dlg.h"

namespace {

const std::filesystem::path kInstalled = WENDRAKE_LESSONS_DIR;

struct JudgingCase {
    const char* name;
    LessonCourse course;
};

class TimedCoursesWindowTest : public testing::TestWithParam<JudgingCase> {
  protected:
    std::vector<CourseLesson> Listing() const {
        return ReadCourse(kInstalled, GetParam().course, kInstalled / "none");
    }
};

TEST_P(TimedCoursesWindowTest, ListsBothCoursesAfterTheJudgingsOwn) {
    const std::vector<CourseLesson> lessons = Listing();
    CLessonDlg dlg(nullptr, GetParam().course, lessons, {});
    const QTreeWidget* list = dlg.List();
    ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(lessons.size()));
    const auto rowOf = [list](const QString& title) {
        const QList<QTreeWidgetItem*> found = list->findItems(title, Qt::MatchExactly);
        return found.size() == 1 ? list->indexOfTopLevelItem(found.front()) : -1;
    };
    const int first = rowOf(QStringLiteral("タイムアタック 60 秒"));
    ASSERT_GT(first, 0) << "after the judging's own course";
    EXPECT_EQ(rowOf(QStringLiteral("タイムアタック 90 秒")), first + 1);
    EXPECT_EQ(rowOf(QStringLiteral("タイムアタック 120 秒")), first + 2);
    EXPECT_EQ(list->topLevelItem(first)->text(1), QStringLiteral("60 秒・スコア"));
    int exams = 0;
    for (int row = first; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        EXPECT_FALSE(item->isDisabled()) << item->text(0).toStdString();
        if (item->text(0).startsWith(QStringLiteral("検定模擬 "))) {
            EXPECT_GT(row, first + 2);
            EXPECT_EQ(item->text(1), QStringLiteral("600 秒・検定"));
            ++exams;
        }
    }
    EXPECT_GE(exams, 4);
}

TEST_P(TimedCoursesWindowTest, EnterChoosesATimedLesson) {
    CLessonDlg dlg(nullptr, GetParam().course, Listing(), "exam/01-library-hours.txt");
    ASSERT_NE(dlg.List()->currentItem(), nullptr);
    EXPECT_TRUE(dlg.List()->currentItem()->text(0).startsWith(QStringLiteral("検定模擬 1 ")));
    QTest::keyClick(dlg.List(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Chosen(), "exam/01-library-hours.txt");
}

INSTANTIATE_TEST_SUITE_P(Judgings, TimedCoursesWindowTest,
                         testing::Values(JudgingCase{"Romaji", LessonCourse::Romaji},
                                         JudgingCase{"Kana", LessonCourse::Kana}),
                         [](const testing::TestParamInfo<JudgingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
