// The question count: read from info.ini at opening, stored by Decide.
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/message_box_style.h"
#include "engine/base/settings.h"
#include "tests/dialogs/editor_fixture.h"

namespace {

class EditorDecide : public EditorFixture {};

TEST_F(EditorDecide, ShowsTheStoredCountOrTwentyWhenMissing) {
    Open();
    EXPECT_EQ(Edit("IDC_MAXQ_EDIT").text(), QStringLiteral("20"));
    m_dlg.reset();

    WriteSettings("[QUESTION]\r\nMAX_Q=35\r\n");
    Open();
    EXPECT_EQ(Edit("IDC_MAXQ_EDIT").text(), QStringLiteral("35"));
}

TEST_F(EditorDecide, StoresTheTypedCountAndStaysOpen) {
    Open();
    Edit("IDC_MAXQ_EDIT").setText(QStringLiteral("45"));
    Button("IDC_DECIDE_BUTTON").click();
    EXPECT_EQ(ReadMaxQ(Paths().settings), 45);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, QStringLiteral("設定を有効にするには再起動してください。"));
    EXPECT_EQ(m_messages[0].style, MB_ICONINFORMATION);
    EXPECT_TRUE(m_dlg->isVisible());

    // Pressed again, the last value wins.
    Edit("IDC_MAXQ_EDIT").setText(QStringLiteral("500"));
    Button("IDC_DECIDE_BUTTON").click();
    EXPECT_EQ(ReadMaxQ(Paths().settings), 500);
}

// info.ini a folder: the count cannot be stored, and restarting would not help.
TEST_F(EditorDecide, CountThatCannotBeStoredSaysSoInsteadOfAskingForARestart) {
    std::filesystem::create_directory(Paths().settings);
    Open();
    Edit("IDC_MAXQ_EDIT").setText(QStringLiteral("45"));
    Button("IDC_DECIDE_BUTTON").click();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              QStringLiteral("出題数を保存できませんでした。設定は変わっていません。"));
    EXPECT_EQ(m_messages[0].style, MB_ICONWARNING);
    EXPECT_TRUE(std::filesystem::is_directory(Paths().settings));
}

class EditorDecideInvalid : public EditorFixture,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(EditorDecideInvalid, StoresThePositionTheControlHad) {
    WriteSettings("[QUESTION]\r\nMAX_Q=30\r\n");
    Open();
    Edit("IDC_MAXQ_EDIT").setText(QString::fromUtf8(GetParam()));
    Button("IDC_DECIDE_BUTTON").click();
    EXPECT_EQ(ReadMaxQ(Paths().settings), 30);
}

INSTANTIATE_TEST_SUITE_P(Texts, EditorDecideInvalid,
                         ::testing::Values("0", "501", "abc", "", "1,00", "-5"));

}  // namespace
