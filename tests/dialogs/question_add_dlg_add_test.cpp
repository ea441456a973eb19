// The Add button: its refusals, what it writes to q.txt and how the lists follow the file.
#include <QLineEdit>
#include <QPushButton>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/line_list_box.h"
#include "engine/base/message_box_style.h"
#include "tests/dialogs/editor_fixture.h"
#include "tests/support/unprivileged_user.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kEmptyWarning = QStringLiteral("入力されていません。");
const QString kFullMessage = QStringLiteral("問題数の許容量を超えました。追加できません。");
const QString kWriteFailed =
    QStringLiteral("問題ファイルに書き込めませんでした。問題は追加されていません。");

class EditorAdd : public EditorFixture {
  protected:
    void ExpectRefused(const QString& question, const QString& answer, const std::string& file) {
        EXPECT_EQ(ReadQuestions(), file);
        EXPECT_EQ(Edit("IDC_QUESTION_EDIT").text(), question);
        EXPECT_EQ(Edit("IDC_ANSWER_EDIT").text(), answer);
    }
};

struct EmptyCase {
    const char* name;
    const char* question;
    const char* answer;
};

void PrintTo(const EmptyCase& row, std::ostream* out) {
    *out << row.name;
}

class EditorAddEmpty : public EditorAdd, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EditorAddEmpty, WarnsAndKeepsBothTexts) {
    WriteQuestions("q\r\na\r\n");
    Open();
    const QString question = QString::fromUtf8(GetParam().question);
    const QString answer = QString::fromUtf8(GetParam().answer);
    Add(question, answer);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kEmptyWarning);
    EXPECT_EQ(m_messages[0].style, MB_ICONWARNING);
    ExpectRefused(question, answer, "q\r\na\r\n");
    EXPECT_EQ(QuestionList().GetCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, EditorAddEmpty,
                         ::testing::Values(EmptyCase{"NoQuestion", "", "a"},
                                           EmptyCase{"NoAnswer", "q", ""},
                                           EmptyCase{"Neither", "", ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EditorAdd, SpacesAreTextAndGoInUntrimmed) {
    WriteQuestions("q\r\na\r\n");
    Open();
    Add(QStringLiteral(" "), QStringLiteral("  b "));
    // The answer's edge spaces are asked about once and answered Yes.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(ReadQuestions(), "q\r\na\r\n \r\n  b \r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("q", " "));
    EXPECT_THAT(Texts(AnswerList()), ElementsAre("a", "  b "));
}

TEST_F(EditorAdd, MissingFileIsCreatedWithCrLfLines) {
    Open();
    Add(QStringLiteral("東京駅"), QStringLiteral("toukyou eki"));
    EXPECT_THAT(m_messages, IsEmpty());
    EXPECT_EQ(ReadQuestions(), "\x93\x8c\x8b\x9e\x89\x77\r\ntoukyou eki\r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("東京駅"));
    EXPECT_THAT(Texts(AnswerList()), ElementsAre("toukyou eki"));
    EXPECT_EQ(CountText(), QStringLiteral("登録数=1"));
    EXPECT_TRUE(Edit("IDC_QUESTION_EDIT").text().isEmpty());
    EXPECT_TRUE(Edit("IDC_ANSWER_EDIT").text().isEmpty());
}

// The file was read at opening, then another program put a folder in its place: a folder
// cannot be opened as a file, even by root.
TEST_F(EditorAdd, FileThatCannotBeOpenedSaysSoAndKeepsTheTexts) {
    WriteQuestions("q\r\na\r\n");
    Open();
    std::filesystem::remove(Paths().questions);
    std::filesystem::create_directory(Paths().questions);
    Add(QStringLiteral("q2"), QStringLiteral("a2"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kWriteFailed);
    EXPECT_EQ(m_messages[0].style, MB_ICONWARNING);
    EXPECT_EQ(QuestionList().GetCount(), 1);
    EXPECT_EQ(AnswerList().GetCount(), 1);
    EXPECT_EQ(CountText(), QStringLiteral("登録数=1"));
    EXPECT_EQ(Edit("IDC_QUESTION_EDIT").text(), QStringLiteral("q2"));
    EXPECT_EQ(Edit("IDC_ANSWER_EDIT").text(), QStringLiteral("a2"));
}

// Runs one test of this suite again as an unprivileged user, offscreen, and says whether it
// ran and passed. Permissions do not apply to root, so a refused write needs another user.
bool PassesAsUnprivilegedUser(const std::string& test) {
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return false;
    }
    self[length] = '\0';
    std::string command;
    for (const std::string& word : UnprivilegedCommandPrefix()) {
        command += word + ' ';
    }
    command += "env QT_QPA_PLATFORM=offscreen '" + std::string(self) + "' --gtest_filter=" + test +
               " 2>&1";
    std::FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr) {
        return false;
    }
    std::string output;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, child)) {
        output.append(buffer, got);
    }
    const int status = ::pclose(child);
    EXPECT_EQ(status, 0) << output;
    return status == 0 && output.find("[  PASSED  ] 1 test.") != std::string::npos;
}

// A file the user may read but not write: listed at opening, refused at the Add.
TEST_F(EditorAdd, ReadOnlyFileSaysSoAndKeepsTheTexts) {
    if (::geteuid() == 0) {
        EXPECT_TRUE(PassesAsUnprivilegedUser("EditorAdd.ReadOnlyFileSaysSoAndKeepsTheTexts"));
        return;
    }
    WriteQuestions("q\r\na\r\n");
    ASSERT_EQ(::chmod(Paths().questions.c_str(), 0444), 0);
    Open();
    EXPECT_TRUE(Button("IDC_ADD_BUTTON").isEnabled());
    Add(QStringLiteral("q2"), QStringLiteral("a2"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kWriteFailed);
    EXPECT_EQ(ReadQuestions(), "q\r\na\r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("q"));
    EXPECT_EQ(Edit("IDC_QUESTION_EDIT").text(), QStringLiteral("q2"));
    EXPECT_EQ(Edit("IDC_ANSWER_EDIT").text(), QStringLiteral("a2"));
}

// The file opens but the pair does not reach it, as on a full disk (made real with the file
// size limit): nothing is listed, the user is told, and the texts stay for another try.
TEST_F(EditorAdd, WriteThatFailsAfterOpeningListsNothingAndKeepsTheTexts) {
    WriteQuestions("q\r\na\r\n");
    Open();
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Add(QStringLiteral("question"), QStringLiteral("answer"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kWriteFailed);
    EXPECT_EQ(ReadQuestions(), "q\r\na\r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("q"));
    EXPECT_THAT(Texts(AnswerList()), ElementsAre("a"));
    EXPECT_EQ(Edit("IDC_QUESTION_EDIT").text(), QStringLiteral("question"));
    EXPECT_EQ(Edit("IDC_ANSWER_EDIT").text(), QStringLiteral("answer"));

    // With the disk free again the same texts go in.
    Button("IDC_ADD_BUTTON").click();
    EXPECT_EQ(ReadQuestions(), "q\r\na\r\nquestion\r\nanswer\r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("q", "question"));
}

// The lists' line count is trusted while the file's size and time are as the load saw them;
// only its last byte is read. Here a same-sized rewrite with the old time made the file odd
// behind the editor's back, so no empty line is added: proof that the file was not read again.
TEST_F(EditorAdd, PairingRepairUsesTheLoadWhileTheFileIsUnchanged) {
    WriteQuestions("q0\r\na0\r\n");
    Open();
    struct stat before;
    ASSERT_EQ(::stat(Paths().questions.c_str(), &before), 0);
    WriteQuestions("q0\na0\r\n\n");
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, Paths().questions.c_str(), times, 0), 0);
    Add(QStringLiteral("q1"), QStringLiteral("a1"));
    EXPECT_EQ(ReadQuestions(), "q0\na0\r\n\nq1\r\na1\r\n");
}

// Another program appended a line after the editor opened: the file's size changed, so the
// whole file is read again and the new pair still starts on an even line.
TEST_F(EditorAdd, PairingRepairRereadsAFileChangedSinceOpening) {
    WriteQuestions("q0\r\na0\r\n");
    Open();
    WriteQuestions("q0\r\na0\r\nother\r\n");
    Add(QStringLiteral("q1"), QStringLiteral("a1"));
    EXPECT_EQ(ReadQuestions(), "q0\r\na0\r\nother\r\n\r\nq1\r\na1\r\n");
    // A second pair goes on from what the first append saw.
    Add(QStringLiteral("q2"), QStringLiteral("a2"));
    EXPECT_EQ(ReadQuestions(), "q0\r\na0\r\nother\r\n\r\nq1\r\na1\r\nq2\r\na2\r\n");
}

TEST_F(EditorAdd, PairingRepairIsMirroredSoTheListsStayParallel) {
    // An odd file whose last line also lacks its line end.
    WriteQuestions("q0\r\na0\r\nq1");
    Open();
    Add(QStringLiteral("q2"), QStringLiteral("a2"));
    EXPECT_EQ(ReadQuestions(), "q0\r\na0\r\nq1\r\n\r\nq2\r\na2\r\n");
    EXPECT_THAT(Texts(QuestionList()), ElementsAre("q0", "q1", "q2"));
    EXPECT_THAT(Texts(AnswerList()), ElementsAre("a0", "", "a2"));
    ClickRow(QuestionList(), 2);
    EXPECT_EQ(AnswerList().GetText(AnswerList().GetCurSel()), QStringLiteral("a2"));
}

TEST_F(EditorAdd, TextWithoutACodePage932FormIsRefused) {
    WriteQuestions("q\r\na\r\n");
    Open();
    // Hangul has no code page 932 form.
    const QString question = QStringLiteral("한국");
    Add(question, QStringLiteral("kankoku"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].style, MB_ICONWARNING);
    EXPECT_TRUE(m_messages[0].text.contains(QStringLiteral("シフトJIS")));
    ExpectRefused(question, QStringLiteral("kankoku"), "q\r\na\r\n");
    EXPECT_EQ(QuestionList().GetCount(), 1);
}

// Five hundred entries still take one pair; from 501 on every pair is refused.
TEST_F(EditorAdd, FiveHundredEntriesTakeOneMorePairAndNoMore) {
    WriteQuestions(Pairs(500));
    Open();
    Add(QStringLiteral("q500"), QStringLiteral("a500"));
    EXPECT_THAT(m_messages, IsEmpty());
    EXPECT_EQ(CountText(), QStringLiteral("登録数=501"));
    EXPECT_EQ(ReadQuestions(), Pairs(501));

    Add(QStringLiteral("q501"), QStringLiteral("a501"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kFullMessage);
    EXPECT_EQ(m_messages[0].style, MB_OK);
    ExpectRefused(QStringLiteral("q501"), QStringLiteral("a501"), Pairs(501));
}

TEST_F(EditorAdd, EitherListPastFiveHundredRefuses) {
    // 501 questions and 500 answers: only the question list is past the limit.
    WriteQuestions(Pairs(500) + "extra\r\n");
    Open();
    Add(QStringLiteral("q"), QStringLiteral("a"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, kFullMessage);
    EXPECT_EQ(ReadQuestions(), Pairs(500) + "extra\r\n");
}

}  // namespace
