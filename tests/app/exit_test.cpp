// Typing > Exit asks first; a direct close does not.
#include <QMenuBar>
#include <QTest>

#include "platform/message_box.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"

namespace {

struct Asked {
    QString text;
    unsigned style;
};

struct ExitCase {
    const char* name;
    int answer;
    bool staysOpen;
};

class ExitTest : public AppTest, public ::testing::WithParamInterface<ExitCase> {};

}  // namespace

TEST_P(ExitTest, ExitClosesOnYesOnly) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    std::vector<Asked> asked;
    SetMessageBoxHandler([&](const QString& text, unsigned style) {
        asked.push_back({text, style});
        return GetParam().answer;
    });
    PressKey(kXKeySpace);
    PressKey(XKeycodeFor('a'));

    QAction* exit = Frame().menuBar()->actions().at(0)->menu()->actions().at(2);
    exit->trigger();

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("終了しますか？"));
    EXPECT_EQ(asked[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(Frame().isVisible(), GetParam().staysOpen);
    if (GetParam().staysOpen) {
        EXPECT_TRUE(Record().m_bPlaying);
        EXPECT_EQ(View().Game().Typed(), "a");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitTest,
                         ::testing::Values(ExitCase{"Yes", IDYES, false},
                                           ExitCase{"No", IDNO, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, DirectCloseInAGameClosesWithoutAsking) {
    Launch(QuestionFile({{"q", "ab"}}), 2);
    int asked = 0;
    SetMessageBoxHandler([&](const QString&, unsigned) {
        ++asked;
        return IDNO;
    });
    PressKey(kXKeySpace);
    ASSERT_TRUE(Record().m_bPlaying);
    EXPECT_TRUE(Frame().close());
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(asked, 0);
}
