// A ranking that cannot be kept is told in a message box of its own, once the ranking is on
// the screen and the game's clock has stopped; a kept ranking says nothing.
#include <QDir>
#include <functional>
#include <memory>

#include "engine/base/atomic_file.h"
#include "platform/message_box.h"
#include "view_fixture.h"

namespace {

struct NotStoredRow {
    const char* name;
    // Puts info.ini in its state after the game has read MAX_Q; what it returns is held until
    // the game is over.
    std::function<std::shared_ptr<void>(const std::filesystem::path& settings)> arrange;
    // The box's text; empty when none may show.
    QString text;
};

struct BoxSeen {
    QString text;
    unsigned style;
    bool rankingOnScreen;
    bool gameOver;
};

class RankingNotStoredView : public ViewFixture,
                             public testing::WithParamInterface<NotStoredRow> {};

TEST_P(RankingNotStoredView, ToldAfterTheRankingIsDrawn) {
    StartView({{"はい", "hai"}}, std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    const auto held = GetParam().arrange(SettingsPath().toStdString());
    std::vector<BoxSeen> boxes;
    SetMessageBoxHandler([this, &boxes](const QString& text, unsigned style) {
        boxes.push_back(
            {text, style, LastTextAt(QPoint(600, 200)).has_value(), Record().m_bPlaying == 0});
        return IDOK;
    });
    PressSpace();
    for (int question = 0; question < 20; ++question) {
        AnswerCurrentQuestion();
    }
    SetMessageBoxHandler({});

    ASSERT_EQ(Record().m_bPlaying, 0);
    if (GetParam().text.isEmpty()) {
        EXPECT_TRUE(boxes.empty());
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, GetParam().text);
    EXPECT_EQ(boxes[0].style, MB_ICONWARNING);
    EXPECT_TRUE(boxes[0].rankingOnScreen);
    EXPECT_TRUE(boxes[0].gameOver);
}

std::shared_ptr<void> Nothing(const std::filesystem::path&) {
    return {};
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RankingNotStoredView,
    testing::Values(NotStoredRow{"Kept", Nothing, QString()},
                    NotStoredRow{"FolderInItsPlace",
                                 [](const std::filesystem::path& settings) {
                                     std::filesystem::create_directory(settings);
                                     return std::shared_ptr<void>();
                                 },
                                 QStringLiteral("ランキングを保存できませんでした。\n"
                                                "info.ini に書き込めません。")},
                    NotStoredRow{"HeldByAnotherProgram",
                                 [](const std::filesystem::path& settings) {
                                     return std::shared_ptr<void>(
                                         std::make_shared<FileLock>(settings, kProfileLockWait));
                                 },
                                 QStringLiteral("ランキングを保存できませんでした。\n"
                                                "info.ini を別のプログラムが使用しています。")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
