#include "tests/dialogs/editor_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>
#include <sstream>

#include "dialogs/line_list_box.h"
#include "platform/message_box.h"

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

void EditorFixture::SetUp() {
    m_folder = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_folder->isValid());
    SetMessageBoxHandler([this](const QString& text, unsigned style) {
        m_messages.push_back({text, style});
        return (style & MB_YESNO) != 0 ? m_yesNoReply : IDOK;
    });
}

void EditorFixture::TearDown() {
    m_dlg.reset();
    SetMessageBoxHandler({});
}

GamePaths EditorFixture::Paths() const {
    const std::filesystem::path folder = m_folder->path().toStdString();
    return {folder / "q.txt", folder / "info.ini"};
}

void EditorFixture::WriteQuestions(const std::string& bytes) const {
    WriteBytes(Paths().questions, bytes);
}

std::string EditorFixture::ReadQuestions() const {
    return ReadBytes(Paths().questions);
}

void EditorFixture::WriteSettings(const std::string& bytes) const {
    WriteBytes(Paths().settings, bytes);
}

std::string EditorFixture::ReadSettings() const {
    return ReadBytes(Paths().settings);
}

std::string EditorFixture::Pairs(int count) {
    std::ostringstream out;
    for (int i = 0; i < count; ++i) {
        out << 'q' << i << "\r\na" << i << "\r\n";
    }
    return out.str();
}

CQuestionAddDlg& EditorFixture::Open() {
    m_dlg = std::make_unique<CQuestionAddDlg>(nullptr, Paths());
    m_dlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    return *m_dlg;
}

CLineListBox& EditorFixture::QuestionList() const {
    return *m_dlg->findChild<CLineListBox*>("IDC_QUESTION_LIST");
}

CLineListBox& EditorFixture::AnswerList() const {
    return *m_dlg->findChild<CLineListBox*>("IDC_ANSWER_LIST");
}

QLineEdit& EditorFixture::Edit(const char* name) const {
    return *m_dlg->findChild<QLineEdit*>(name);
}

QPushButton& EditorFixture::Button(const char* name) const {
    return *m_dlg->findChild<QPushButton*>(name);
}

QString EditorFixture::CountText() const {
    return m_dlg->findChild<QLabel*>("IDC_COUNT_LABEL")->text();
}

void EditorFixture::ClickRow(CLineListBox& list, int row) const {
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
}

void EditorFixture::Add(const QString& question, const QString& answer) const {
    Edit("IDC_QUESTION_EDIT").setText(question);
    Edit("IDC_ANSWER_EDIT").setText(answer);
    Button("IDC_ADD_BUTTON").click();
}

std::vector<std::string> Texts(const CLineListBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        texts.push_back(list.GetText(i).toStdString());
    }
    return texts;
}
