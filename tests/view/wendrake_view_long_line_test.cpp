// A question pair of lines far longer than the window: the game starts and plays as on short
// lines, and every text it draws or puts in the caption is only the beginning that can be shown.
#include "view_fixture.h"

namespace {

const QPoint kQuestionAt(50, 0);
const QPoint kAnswerAt(50, 50);
const QPoint kTypedAt(50, 100);
constexpr int kShown = 256;

class ViewLongLineTest : public ViewFixture {};

TEST_F(ViewLongLineTest, DrawsAndCaptionsOnlyTheBeginningOfEachLine) {
    // A megabyte each: double-byte characters in the question, single bytes in the answer.
    QString question;
    for (int i = 0; i < 512 * 1024; ++i) {
        question += QStringLiteral("問");
    }
    const std::string answer = "ab" + std::string(1 << 20, 'c');
    StartView({{question.toStdString(), answer}}, 1);
    ASSERT_FALSE(HasFatalFailure());

    PressSpace();
    ASSERT_EQ(Record().m_bPlaying, 1);
    EXPECT_EQ(m_frame->windowTitle(), question.left(kShown));
    ASSERT_TRUE(LastTextAt(kQuestionAt));
    EXPECT_EQ(LastTextAt(kQuestionAt)->text, question.left(kShown));
    EXPECT_EQ(LastTextAt(kAnswerAt)->text, QString::fromStdString(answer.substr(0, kShown)));
    EXPECT_TRUE(HasInk(QRect(50, 0, 750, 40), IsGreenInk));

    Type("q");
    EXPECT_EQ(Record().m_nMiss, 1);
    Type(answer.substr(0, kShown + 10));
    EXPECT_EQ(Record().m_nHit, kShown + 10);
    EXPECT_EQ(LastTextAt(kTypedAt)->text, QString::fromStdString(answer.substr(0, kShown)));
    EXPECT_TRUE(HasInk(QRect(50, 100, 750, 45), IsBlueInk));
}

// The caption holds both lines while they are short enough, and is cut as a whole.
TEST_F(ViewLongLineTest, CaptionIsCutAfterTheQuestionAndBlank) {
    const std::string question(kShown - 10, 'q');
    const std::string answer(kShown, 'a');
    StartView({{question, answer}}, 1);
    ASSERT_FALSE(HasFatalFailure());

    PressSpace();
    EXPECT_EQ(m_frame->windowTitle(), QString::fromStdString(question + ' ' + answer.substr(0, 9)));
}

}  // namespace
